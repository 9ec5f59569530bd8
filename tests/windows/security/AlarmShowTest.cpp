// The alarm window as the link's dispatch drives it: alarms from the server,
// snapshots on disk and arriving, the zone's camera, disarming with the
// operator's login, and more alarms than one row of zone buttons holds.
#include "AlarmWindowFixture.h"

#include "ClipControls.h"
#include "ClipFiles.h"
#include "ClipPanel.h"
#include "ClipPlayer.h"
#include "PlayWidget.h"
#include "clips/AlarmClips.h"
#include "login/LoginDlg.h"

#include <QFile>

namespace {

using namespace alarmtest;

constexpr char kTime1[] = "2014-06-27 12:34:56";
constexpr char kTime2[] = "2014-06-28 02:10:05";

// ---- showing -----------------------------------------------------------------------------

TEST_F(AlarmWindowTest, AlarmsAreListedInZoneOrderAndTheFirstIsShown)
{
    addZone(3, QStringLiteral("Garage window"), 2);
    addZone(7, QStringLiteral("Kitchen gas"), 1);
    EXPECT_FALSE(alarm->isVisible());

    // Zone 7 comes first and with the earlier time, so neither the order of arrival nor the time
    // can put zone 3 in front. Its later arrival also moves the window from zone 7 to zone 3.
    raise(7, QLatin1String(kTime1));
    raise(3, QLatin1String(kTime2));

    EXPECT_TRUE(alarm->isVisible());
    EXPECT_TRUE(alarm->IsAlarmShown());
    // The text shows the zone plus one, so zone 3 reads 4, while the button's object name keeps
    // the number counted from 0.
    EXPECT_EQ(zoneButtonTexts(), (QStringList{QStringLiteral("Defense\r\n4"), QStringLiteral("Defense\r\n8")}));
    EXPECT_EQ(alarm->zoneButton(0)->objectName(), QStringLiteral("3"));
    EXPECT_EQ(alarm->shownZone(), 3);
    EXPECT_EQ(alarm->zoneButton(0)->ImageIndex(), MyPushButton::PressedPicture);
    EXPECT_EQ(alarm->zoneButton(1)->ImageIndex(), MyPushButton::NormalPicture);
    EXPECT_EQ(label("labelname"), QStringLiteral("Garage window"));
    EXPECT_EQ(label("labeltype"), QStringLiteral("Door magnetic"));
    EXPECT_EQ(label("labeltime"), QLatin1String(kTime2));
    EXPECT_EQ(label("labelcount"), QStringLiteral("Alarms: 2"));
    // The popup is a window of its own that stays above everything.
    EXPECT_TRUE(alarm->isWindow());
    EXPECT_TRUE(alarm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(AlarmWindowTest, ARepeatedAlarmReplacesItsTimeAndAZoneMissingFromTheTableReadsEmpty)
{
    raise(9, QLatin1String(kTime1));
    raise(9, QLatin1String(kTime2));
    // Alarms are kept by zone, so a second alarm in zone 9 replaces the time instead of adding a
    // button.
    EXPECT_EQ(alarm->alarms().size(), 1u);
    EXPECT_EQ(alarm->alarms().at(9), QLatin1String(kTime2));
    EXPECT_EQ(label("labeltime"), QLatin1String(kTime2));
    EXPECT_EQ(label("labelname"), QString());
    // A zone without a record reads as type 0, the first entry of the type names, and the lookup
    // must not add it to the table.
    EXPECT_EQ(label("labeltype"), QStringLiteral("Infrared sensor"));
    EXPECT_FALSE(mirror().zones.contains(9));
}

TEST_F(AlarmWindowTest, SnapshotsOnDiskShowAndTheSelectedOneIsEnlarged)
{
    addZone(5, QStringLiteral("Living motion"));
    // Four distinct colours, one for each place, so that two thumbnails changed round would show.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int n = 0; n < 4; ++n)
        writeSnapshot(QLatin1String(kTime1), 5, n, colours[n]);

    raise(5, QLatin1String(kTime1));

    const home::ui::SnapshotStrip &strip = alarm->snapshots();
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(near(middleOf(strip.thumbnail(n)), colours[n])) << n;
    EXPECT_TRUE(near(middleOf(strip.enlarged()), Qt::red));

    // A press on the third thumbnail enlarges it and frames it in green.
    QTest::mousePress(alarm.get(), Qt::LeftButton, {}, strip.thumbnail(2)->geometry().center());
    EXPECT_EQ(strip.selected(), 2);
    EXPECT_TRUE(near(middleOf(strip.enlarged()), Qt::blue));
    const QImage shown = grab(alarm.get());
    // The frame is given in the window's coordinates and is drawn by the window, so the pixels are
    // read from a grab of the whole window: one at the corner and one halfway down the left side.
    const QRect frame = strip.frameRect();
    EXPECT_EQ(shown.pixelColor(frame.topLeft()), home::ui::SnapshotStrip::FrameColour);
    EXPECT_EQ(shown.pixelColor(frame.left(), frame.center().y()), home::ui::SnapshotStrip::FrameColour);

    // The selection is kept for the next alarm.
    raise(5, QLatin1String(kTime2));
    // The same zone raises again with a time that has no pictures, and the third place stays
    // chosen.
    EXPECT_EQ(strip.selected(), 2);
}

TEST_F(AlarmWindowTest, SnapshotsOfAZoneNotShownWaitOnDiskUntilItIsShown)
{
    addZone(3, QStringLiteral("Garage window"));
    addZone(7, QStringLiteral("Kitchen gas"));
    raise(3, QLatin1String(kTime1));
    raise(7, QLatin1String(kTime2));
    ASSERT_EQ(alarm->shownZone(), 3);

    // writeSnapshot() returns the path relative to the program directory, the form in which
    // PictureArrived() takes it.
    const QString arrived = writeSnapshot(QLatin1String(kTime2), 7, 1, Qt::green);
    alarm->PictureArrived(arrived);
    // Zone 3 is shown, so the green picture of zone 7 must not appear in its place 1, although the
    // file is on disk.
    EXPECT_FALSE(near(middleOf(alarm->snapshots().thumbnail(1)), Qt::green));

    // The zone shown gets its own snapshot as it arrives.
    alarm->PictureArrived(writeSnapshot(QLatin1String(kTime1), 3, 1, Qt::blue));
    EXPECT_TRUE(near(middleOf(alarm->snapshots().thumbnail(1)), Qt::blue));

    // Choosing zone 7 reads the folder again, so the arrival that was passed over earlier need not
    // have been remembered.
    click(alarm->zoneButton(1));
    EXPECT_EQ(alarm->shownZone(), 7);
    EXPECT_TRUE(near(middleOf(alarm->snapshots().thumbnail(1)), Qt::green));
    EXPECT_EQ(alarm->zoneButton(0)->ImageIndex(), MyPushButton::NormalPicture);
    EXPECT_EQ(alarm->zoneButton(1)->ImageIndex(), MyPushButton::PressedPicture);

    // Clicking the zone shown keeps it lit and its pictures.
    click(alarm->zoneButton(1));
    EXPECT_EQ(alarm->zoneButton(1)->ImageIndex(), MyPushButton::PressedPicture);
    EXPECT_TRUE(near(middleOf(alarm->snapshots().thumbnail(1)), Qt::green));
}

TEST_F(AlarmWindowTest, HostileTimesAndPictureNamesReadNothing)
{
    addZone(4, QStringLiteral("Hall"));
    // Written where a careless name would lead.
    QDir(client().programDirectory()).mkpath(QStringLiteral("clientalarm"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The green picture lies in the program directory, one level above the snapshot folder. Green
    // in a thumbnail would mean that a time or a name had led out of that folder.
    ASSERT_TRUE(picture.save(client().programDirectory() + QStringLiteral("p..04_0.jpg"), "JPG"));

    raise(4, QStringLiteral("../../etc 12:00:00"));
    EXPECT_EQ(alarm->shownZone(), 4);
    // The time is shown as it came; only its use as a file name is refused.
    EXPECT_EQ(label("labeltime"), QStringLiteral("../../etc 12:00:00"));
    // Besides names that climb out of the folder, these include a snapshot number beyond the four
    // places, a missing number and an empty name. Each has to be ignored without a crash.
    for (const char *name : {"../p..04_0.jpg", "clientalarm/../../p..04_0.jpg", "x_9.jpg", "_", "p04_", ""})
        alarm->PictureArrived(QLatin1String(name));
    EXPECT_FALSE(near(middleOf(alarm->snapshots().thumbnail(0)), Qt::green));
}

TEST_F(AlarmWindowTest, TheZoneCameraPlaysAndAZoneWithoutOneStopsIt)
{
    addZone(1, QStringLiteral("Back door"), 2, QStringLiteral("192.168.1.66"));
    addZone(2, QStringLiteral("Garden"), 5);
    raise(1, QLatin1String(kTime1));
    EXPECT_EQ(alarm->currentCamera(), QStringLiteral("192.168.1.66"));
    // Exactly one start: showing the zone must not open the same camera twice.
    EXPECT_EQ(link->cameraJournal.filter(QStringLiteral("start")).size(), 1);

    // Cleared so that the stop looked for below comes from what follows and not from the first
    // showing.
    link->cameraJournal.clear();
    raise(2, QLatin1String(kTime2));
    // Zone 2 does not push out the lower zone 1 when it is raised, so it has to be chosen. It has
    // no camera, and the running one must stop rather than go on under the wrong zone.
    click(alarm->zoneButton(1));
    EXPECT_EQ(alarm->shownZone(), 2);
    EXPECT_EQ(alarm->currentCamera(), QString());
    EXPECT_TRUE(link->cameraJournal.contains(QStringLiteral("stop")));
}

// ---- more alarms than buttons ------------------------------------------------------------

TEST_F(AlarmWindowTest, TwentyAlarmsAreAllReachableAndCounted)
{
    // The zones are 0, 3, 6 and on to 57, so a button's place can never be mistaken for its zone
    // number except at 0.
    for (int zone = 0; zone < 20; ++zone)
        raise(zone * 3, QLatin1String(kTime1));

    EXPECT_EQ(label("labelcount"), QStringLiteral("Alarms: 20"));
    MyPushButton *next = button(alarm.get(), "rightpage");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());

    QStringList seen;
    // Nine buttons make pages of 9, 9 and 2. The fourth turn finds the last page again, which
    // shows that the arrow stops there; removeDuplicates() drops the zones seen twice.
    for (int turn = 0; turn < 4; ++turn) {
        for (int slot = 0; slot < CAlarmShow::ZoneButtons; ++slot) {
            // The last page fills only two buttons. The other seven are hidden and may still carry
            // old names, so they are passed over.
            if (alarm->zoneButton(slot)->isVisible())
                seen << alarm->zoneButton(slot)->objectName();
        }
        click(alarm.get(), "rightpage");
    }
    seen.removeDuplicates();
    QStringList expected;
    for (int zone = 0; zone < 20; ++zone)
        expected << QString::number(zone * 3);
    EXPECT_EQ(seen, expected);
    // Pages count from 0, so this is the third. It begins with the alarm at index 18, and 18 times
    // 3 is zone 54.
    EXPECT_EQ(alarm->page(), 2);
    // Each page shows its first alarm; every zone can be picked.
    EXPECT_EQ(alarm->shownZone(), 54);
    click(alarm->zoneButton(1));
    EXPECT_EQ(alarm->shownZone(), 57);

    // A new alarm brings the first page back.
    raise(62, QLatin1String(kTime2));
    // Zone 62 sorts to the end, on the third page, and still the first page comes back with zone 0
    // shown.
    EXPECT_EQ(alarm->page(), 0);
    EXPECT_EQ(alarm->shownZone(), 0);
    EXPECT_EQ(label("labelcount"), QStringLiteral("Alarms: 21"));
    click(alarm.get(), "leftpage");
    EXPECT_EQ(alarm->page(), 0);
}

TEST_F(AlarmWindowTest, NineAlarmsNeedNoArrowsAndAnEndedAlarmLeavesTheRest)
{
    // Nine alarms, zones 10 to 18, fill the row exactly, which is the largest number that needs no
    // arrows.
    for (int zone = 10; zone < 19; ++zone)
        raise(zone, QLatin1String(kTime1));
    EXPECT_FALSE(button(alarm.get(), "rightpage")->isVisible());
    EXPECT_FALSE(button(alarm.get(), "leftpage")->isVisible());

    // Emptied so that the ended alarm accounts for the one entry expected below. The notice for
    // zone 40, which has no alarm, must not add another.
    link->player.calls.clear();
    serverSends(linktest::notice(NoticeCode::AlarmEnded, 10));
    serverSends(linktest::notice(NoticeCode::AlarmEnded, 40));
    EXPECT_EQ(zoneButtonTexts().size(), 8);
    // Zone 10 was the one shown, so the window moves on to the lowest zone that is left.
    EXPECT_EQ(alarm->shownZone(), 11);
    EXPECT_TRUE(alarm->isVisible());
    // The sound stops with every removal.
    EXPECT_EQ(link->player.calls, QStringList{QStringLiteral("50:0")});
}

// ---- disarming ---------------------------------------------------------------------------

struct DisarmCase
{
    const char *name;
    const char *command;
    int alarmCount;
    int sentZone;
    bool staysOpen;
};

class AlarmDisarm : public AlarmWindowTest, public ::testing::WithParamInterface<DisarmCase>
{
};

TEST_P(AlarmDisarm, SendsTheDisarmAndTheLogEntry)
{
    const DisarmCase &c = GetParam();
    connectToServer();
    // Zones begin at 6, so zone 6 is the one shown and the one that "alarmcancel" disarms. No user
    // is added here, so the click goes through without a login dialog.
    for (int i = 0; i < c.alarmCount; ++i)
        raise(6 + i, QLatin1String(kTime1));
    const QString kept = writeSnapshot(QLatin1String(kTime1), 6, 0, Qt::red);

    click(alarm.get(), c.command);

    const QList<linktest::SentMessage> sent = sentByWindow();
    // The disarm goes out first and the log entry second. The fatal check keeps the indexing below
    // within the list.
    ASSERT_EQ(typesOf(sent), (QList<int>{3, 24}));
    EXPECT_EQ(sent.at(0).subcode, 8);
    EXPECT_EQ(sent.at(0).argument, c.sentZone);
    const auto entry =
        wire::readMessage<wire::LogRecord>(sent.at(1).bytes.constData(), static_cast<int>(sent.at(1).bytes.size()));
    ASSERT_TRUE(entry.has_value());
    // The text is the same whether one zone or all of them were disarmed.
    EXPECT_EQ(wire::readText(entry->text), QStringLiteral("The user disarm all defense zones!"));
    EXPECT_EQ(entry->kind, 0);

    EXPECT_EQ(alarm->isVisible(), c.staysOpen);
    EXPECT_EQ(alarm->IsAlarmShown(), c.staysOpen);
    // With two alarms and one disarmed, one is left; in the other cases the window closes with
    // none.
    EXPECT_EQ(alarm->alarms().size(), c.staysOpen ? std::size_t(c.alarmCount - 1) : 0u);
    // Downloads go with the last alarm.
    EXPECT_EQ(QFile::exists(client().programDirectory() + kept), c.staysOpen);
    EXPECT_TRUE(link->player.calls.contains(QStringLiteral("50:0")));
}

// "reback" sends -1 even with a single alarm, while "alarmcancel" sends the zone itself, 6, in the
// same situation.
INSTANTIATE_TEST_SUITE_P(
    AlarmWindow, AlarmDisarm,
    ::testing::Values(DisarmCase{"DisarmTheOnlyAlarm", "alarmcancel", 1, 6, false},
                      DisarmCase{"DisarmOneOfTwo", "alarmcancel", 2, 6, true},
                      DisarmCase{"AllLift", "allcancel", 2, -1, false},
                      DisarmCase{"BackDisarmsAllEvenForOne", "reback", 1, -1, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AlarmWindowTest, CancellingTheOperatorLoginChangesNothing)
{
    connectToServer();
    home::UserRecord user;
    user.password = QStringLiteral("secret");
    // An enabled user in the mirror is what makes the window ask for a login before it disarms.
    user.enabled = true;
    user.level = 1;
    mirror().users.insertOrReplace(QStringLiteral("anna"), user);
    raise(6, QLatin1String(kTime1));

    for (const char *command : {"alarmcancel", "allcancel", "reback"}) {
        bool asked = false;
        // The click does not return while the login dialog is open, so the second function runs
        // inside that time to find the dialog and close it, which counts as cancelling.
        duringModalRun([&] { click(alarm.get(), command); },
                       [&] {
                           auto *login = alarm->findChild<CLoginDlg *>();
                           asked = login && login->isVisible();
                           if (login)
                               login->close();
                       });
        // Without this a command that never asked for a login would look the same as one that was
        // cancelled.
        EXPECT_TRUE(asked) << command;
    }
    // Checked after all three commands, so none of them may have sent anything.
    EXPECT_TRUE(typesOf(sentByWindow()).isEmpty());
    EXPECT_TRUE(alarm->isVisible());
    EXPECT_EQ(alarm->alarms().size(), 1u);

    // A user who names themselves disarms.
    alarm->setOperatorCheck([](QWidget *) { return true; });
    // The replaced check says yes without a dialog, and the same command now disarms and logs.
    click(alarm.get(), "alarmcancel");
    EXPECT_EQ(typesOf(sentByWindow()), (QList<int>{3, 24}));
    EXPECT_FALSE(alarm->isVisible());
}

TEST_F(AlarmWindowTest, WithoutTheServerTheAlarmIsRemovedLocallyWithoutALogin)
{
    home::UserRecord user;
    user.enabled = true;
    mirror().users.insertOrReplace(QStringLiteral("anna"), user);
    // The check fails the test if it is called at all, so being offline has to skip the login and
    // not merely ignore its answer.
    alarm->setOperatorCheck([](QWidget *) {
        ADD_FAILURE() << "no login without the server";
        return false;
    });
    raise(6, QLatin1String(kTime1));
    click(alarm.get(), "alarmcancel");
    EXPECT_FALSE(alarm->isVisible());
    EXPECT_TRUE(alarm->alarms().empty());
}

// ---- the alarm's clip --------------------------------------------------------------------

TEST_F(AlarmWindowTest, PlayClipIsOfferedOnlyWhileTheShownZoneHasAClip)
{
    addZone(1, QStringLiteral("Back door"), 2, QStringLiteral("192.168.1.66"));
    addZone(2, QStringLiteral("Garden"), 5);
    home::AlarmClips &clips = client().clips();
    raise(1, QLatin1String(kTime1));
    raise(2, QLatin1String(kTime2));
    ASSERT_EQ(alarm->shownZone(), 1);
    // Neither alarm has a clip on disk or a recording under way yet.
    EXPECT_TRUE(alarm->clipButton()->isHidden());

    // Another zone's recording changes nothing here.
    clips.recordingStarted(QLatin1String(kTime2), 2);
    EXPECT_TRUE(alarm->clipButton()->isHidden());
    // The zone shown starts recording: its clip can be played at once.
    clips.recordingStarted(QLatin1String(kTime1), 1);
    EXPECT_FALSE(alarm->clipButton()->isHidden());
    EXPECT_EQ(alarm->clipButton()->Text(), QStringLiteral("Play clip"));
    // A recording that failed before it wrote anything leaves no clip.
    clips.recordingFailed(QLatin1String(kTime1), 1, QStringLiteral("camera gone"));
    EXPECT_TRUE(alarm->clipButton()->isHidden());

    // A finished clip on disk is offered, also after showing another zone.
    const QString path = clips.pathOf(QLatin1String(kTime1), 1);
    ASSERT_TRUE(cliptest::makeClip(path, 2));
    // The file was written without any signal, so the pair of signals is what tells the window
    // that a clip is there now.
    clips.recordingStarted(QLatin1String(kTime1), 1);
    clips.recordingFinished(QLatin1String(kTime1), 1);
    EXPECT_FALSE(alarm->clipButton()->isHidden());
    click(alarm->zoneButton(1));
    EXPECT_EQ(alarm->shownZone(), 2);
    EXPECT_FALSE(alarm->clipButton()->isHidden()) << "zone 2 is still being recorded";
    // Zone 2 never had a file, so once its recording fails there is nothing left to play and the
    // button goes.
    clips.recordingFailed(QLatin1String(kTime2), 2, QString());
    EXPECT_TRUE(alarm->clipButton()->isHidden());
    click(alarm->zoneButton(0));
    // Back at zone 1 the finished clip is found again by its file, with no recording running.
    EXPECT_FALSE(alarm->clipButton()->isHidden());

    // The budget removed it.
    ASSERT_TRUE(QFile::remove(path));
    // The signal carries the bare file name, from which the window has to see that it is the clip
    // of the zone shown.
    clips.clipRemoved(QFileInfo(path).fileName());
    EXPECT_TRUE(alarm->clipButton()->isHidden());
}

TEST_F(AlarmWindowTest, TheClipPlaysInTheCameraPlaceAndLiveBringsTheCameraBack)
{
    addZone(1, QStringLiteral("Back door"), 2, QStringLiteral("192.168.1.66"));
    home::AlarmClips &clips = client().clips();
    // A clip two seconds long whose alarm comes 1.5 seconds in; both numbers are read back from
    // the controls below.
    ASSERT_TRUE(cliptest::makeClip(clips.pathOf(QLatin1String(kTime1), 1), 2, 1.5));
    raise(1, QLatin1String(kTime1));
    ASSERT_EQ(alarm->currentCamera(), QStringLiteral("192.168.1.66"));
    link->cameraJournal.clear();

    click(alarm.get(), "playclip");
    home::ui::ClipPanel *panel = alarm->clipPanel();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->geometry(), alarm->videoView()->geometry());
    EXPECT_EQ(panel->player().state(), CClipPlayer::State::Playing);
    // The camera is really stopped and not just covered by the panel, so live video and clip do
    // not run side by side.
    EXPECT_EQ(alarm->currentCamera(), QString());
    EXPECT_TRUE(alarm->videoView()->isHidden());
    EXPECT_TRUE(link->cameraJournal.contains(QStringLiteral("stop")));
    EXPECT_EQ(alarm->clipButton()->Text(), QStringLiteral("Live"));
    // The slider knows the clip and where its alarm came.
    home::ui::ClipControls *controls = panel->controls();
    EXPECT_NEAR(controls->duration(), 2, 0.05);
    ASSERT_TRUE(controls->alarmMark().has_value());
    EXPECT_DOUBLE_EQ(*controls->alarmMark(), 1.5);
    // Playback runs in real time, so the test lets the event loop turn until three frames are
    // shown, for at most ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->player().FramesShown() >= 3; }, 10000));

    // The controls' button pauses, the slider seeks.
    QTest::mouseClick(controls, Qt::LeftButton, {}, controls->buttonRect().center());
    EXPECT_EQ(panel->player().state(), CClipPlayer::State::Paused);
    EXPECT_FALSE(controls->playing());
    // xOf() turns seconds into a position on the slider, so the test does not depend on its width.
    const QPoint onePointFive(controls->xOf(1.5), controls->height() / 2);
    QTest::mousePress(controls, Qt::LeftButton, {}, onePointFive);
    QTest::mouseRelease(controls, Qt::LeftButton, {}, onePointFive);
    // Seeking while paused moves the position at once. The tolerance allows for landing on a
    // nearby frame.
    EXPECT_NEAR(panel->player().Position(), 1.5, 0.1);
    // Seconds are cut off and not rounded: 1.5 reads 0:01.
    EXPECT_EQ(controls->timeText(), QStringLiteral("0:01 / 0:02"));

    link->cameraJournal.clear();
    click(alarm.get(), "playclip");
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->player().state(), CClipPlayer::State::Closed);
    EXPECT_EQ(alarm->currentCamera(), QStringLiteral("192.168.1.66"));
    EXPECT_FALSE(alarm->videoView()->isHidden());
    // Cleared before the click, the journal has to show that leaving the clip starts the camera
    // once.
    EXPECT_EQ(link->cameraJournal.filter(QStringLiteral("start")).size(), 1);
    EXPECT_EQ(alarm->clipButton()->Text(), QStringLiteral("Play clip"));
}

TEST_F(AlarmWindowTest, AClipOfAnotherZoneStopsWhenThatZoneIsShownAndAnUnplayableOneSaysSo)
{
    addZone(1, QStringLiteral("Back door"), 2);
    addZone(2, QStringLiteral("Garden"), 5, QStringLiteral("192.168.1.67"));
    home::AlarmClips &clips = client().clips();
    const QString path = clips.pathOf(QLatin1String(kTime1), 1);
    // QFile::open() does not create folders, and no clip has been recorded here that would have
    // made this one.
    QDir().mkpath(clips.folder());
    QFile spoilt(path);
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly));
    spoilt.write("not a clip, only its name");
    // Closed by hand because the file object lives to the end of the test, and the text has to be
    // on disk before the player opens it.
    spoilt.close();
    raise(1, QLatin1String(kTime1));
    raise(2, QLatin1String(kTime2));
    click(alarm->zoneButton(0));
    ASSERT_EQ(alarm->shownZone(), 1);

    click(alarm.get(), "playclip");
    home::ui::ClipPanel *panel = alarm->clipPanel();
    // The clip is offered because its file exists; that it cannot be played shows only once it is
    // opened. The panel then stays open to carry the note.
    EXPECT_EQ(panel->player().state(), CClipPlayer::State::CannotPlay);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->view()->Note(), home::ui::ClipPanel::cannotPlayText());

    link->cameraJournal.clear();
    click(alarm->zoneButton(1));
    // The panel belongs to the zone it was opened for, so showing another zone closes it and
    // starts that zone's camera.
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(alarm->currentCamera(), QStringLiteral("192.168.1.67"));
    EXPECT_TRUE(alarm->clipButton()->isHidden());
}

TEST_F(AlarmWindowTest, AClipBeingRecordedPlaysToWhatIsWrittenAndEndsWithItsRecording)
{
    addZone(1, QStringLiteral("Back door"), 2, QStringLiteral("192.168.1.66"));
    home::AlarmClips &clips = client().clips();
    // The finished one-second file stands for what a running recording has written so far.
    ASSERT_TRUE(cliptest::makeClip(clips.pathOf(QLatin1String(kTime1), 1), 1));
    raise(1, QLatin1String(kTime1));
    clips.recordingStarted(QLatin1String(kTime1), 1);
    click(alarm.get(), "playclip");
    home::ui::ClipPanel *panel = alarm->clipPanel();
    CClipPlayer &player = panel->player();
    EXPECT_TRUE(panel->controls()->recording());

    // At the end of what is written the clip waits for more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.state() == CClipPlayer::State::Waiting; }, 10000));
    // One second of clip has kClipFps frames, and every one of them must have been shown before
    // the wait began.
    EXPECT_EQ(player.FramesShown(), std::uint64_t(cliptest::kClipFps));
    EXPECT_TRUE(panel->controls()->playing());
    // The file did not in fact grow, so the player finds no new frame and has to go on waiting
    // instead of ending.
    clips.recordingGrew(QLatin1String(kTime1), 1);
    EXPECT_EQ(player.state(), CClipPlayer::State::Waiting);

    // Its recording ends: so does the clip, and the dot goes.
    clips.recordingFinished(QLatin1String(kTime1), 1);
    EXPECT_EQ(player.state(), CClipPlayer::State::Ended);
    EXPECT_FALSE(panel->controls()->recording());
    EXPECT_FALSE(panel->controls()->playing());
    // An ended clip stays in its panel with the button on "Live"; the camera comes back only when
    // the button is clicked or another zone is shown.
    EXPECT_FALSE(alarm->clipButton()->isHidden());
    EXPECT_EQ(alarm->clipButton()->Text(), QStringLiteral("Live"));
}

} // namespace
