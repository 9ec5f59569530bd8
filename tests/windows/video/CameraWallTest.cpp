// The camera view's wall against recording camera clients: the cells play
// the page's cameras on their sub-streams while the single view keeps the
// quality choice; taps, Back and the wall button switch views without a
// black picture; the grid size is kept; pages turn by hand and by the tour;
// an alarm stops the whole wall until the alarm window hides; the wall
// follows the house's cameras and rooms; and each cell says what its
// camera does.
#include "RealPlayFixture.h"

#include "CameraWall.h"
#include "PlayWidget.h"
#include "security/AlarmShow.h"
#include "wire/Messages.h"

#include <QImage>
#include <QLabel>
#include <QSettings>

#include <algorithm>

using namespace realplaytest;
using CellState = home::ui::CameraWall::CellState;

namespace {

class CameraWallWindow : public RealPlayFixture
{
protected:
    home::ui::CameraWall &wall() const { return *window->Wall(); }

    // The cameras the cells carry, by name ("cam3").
    QStringList cellCameras() const
    {
        QStringList names;
        for (int cell = 0; cell < wall().shownCells(); ++cell)
            names << QStringLiteral("cam%1").arg(wall().cellKey(cell).section(QLatin1Char('.'), 3).toInt() - 10);
        return names;
    }

    // A tap on cell `cell`, as a finger gives it.
    void tapCell(int cell)
    {
        CPlayWidget *view = wall().cellView(cell);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    }

    static QImage filled(const QColor &colour)
    {
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

    static QColor middleOf(const CPlayWidget *view)
    {
        const QImage shown = view->ShownPicture();
        return shown.isNull() ? QColor() : shown.pixelColor(shown.rect().center());
    }

    // A picture of the camera comes into `view` and is shown.
    static void pictureArrives(CPlayWidget *view)
    {
        view->Setup(25, 3);
        view->AcquireSlot();
        view->SetPictureSize(32, 18);
        view->onTimeOut();
    }
};

TEST_F(CameraWallWindow, CellsPlaySubStreamsAndTheSingleViewTheQualityChoice)
{
    link->SetVideoQuality(1);
    addCameras(5);
    mainWindow.show();
    open().show();
    ASSERT_EQ(camera("cam1")->lastStream, 1);

    EXPECT_EQ(journalOf([&] { click("wall"); }),
              (QStringList{"stop cam1", "open cam1", "open cam2", "open cam3", "open cam4"}));
    EXPECT_TRUE(window->WallShown());
    EXPECT_EQ(cellCameras(), (QStringList{"cam1", "cam2", "cam3", "cam4"}));
    for (int cell = 0; cell < 4; ++cell) {
        RecordingCamera *played = camera(cellCameras()[cell]);
        EXPECT_EQ(played->lastStream, 0) << cell;
        EXPECT_EQ(played->lastView, wall().cellView(cell)) << cell;
    }
    // Only the wall's controls show; the pad's place belongs to the wall.
    EXPECT_FALSE(window->View()->isVisible());
    EXPECT_FALSE(button("video1")->isVisible());
    EXPECT_FALSE(button("add")->isVisible());
    EXPECT_TRUE(button("grid3")->isVisible());
    EXPECT_TRUE(wall().isVisible());

    // A tap: every cell stops, then the camera plays alone, on the main stream.
    EXPECT_EQ(journalOf([&] { tapCell(2); }),
              (QStringList{"stop cam1", "stop cam2", "stop cam3", "stop cam4", "open cam3"}));
    EXPECT_FALSE(window->WallShown());
    EXPECT_EQ(camera("cam3")->lastView, window->View());
    EXPECT_EQ(camera("cam3")->lastStream, 1);
    EXPECT_EQ(button("video3")->ImageIndex(), MyPushButton::PressedPicture);

    // Back returns to the wall; "single" shows the camera shown last; from
    // the wall Back closes the window.
    EXPECT_EQ(journalOf([&] { click("reback"); }),
              (QStringList{"stop cam3", "open cam1", "open cam2", "open cam3", "open cam4"}));
    EXPECT_TRUE(window->WallShown());
    EXPECT_EQ(journalOf([&] { click("single"); }),
              (QStringList{"stop cam1", "stop cam2", "stop cam3", "stop cam4", "open cam3"}));
    click("reback");
    EXPECT_TRUE(window->WallShown());
    EXPECT_TRUE(window->isVisible());
    click("reback");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CameraWallWindow, SwitchingShowsTheCamerasLastPictureUntilItsStreamBegins)
{
    addCameras(2);
    mainWindow.show();
    open().show();
    window->View()->ShowStill(filled(Qt::yellow)); // cam1's picture in the single view
    click("wall");
    // cam1's cell starts from the single view's last picture; cam2 was never seen.
    EXPECT_EQ(middleOf(wall().cellView(0)), QColor(Qt::yellow));
    EXPECT_EQ(wall().cellView(1)->CurrentPicture(), nullptr);

    wall().cellView(1)->ShowStill(filled(Qt::red)); // cam2 plays in its cell
    tapCell(1);
    EXPECT_EQ(middleOf(window->View()), QColor(Qt::red));
    window->View()->ShowStill(filled(Qt::green)); // cam2 on its main stream
    click("reback");
    EXPECT_EQ(middleOf(wall().cellView(1)), QColor(Qt::green));
    EXPECT_EQ(middleOf(wall().cellView(0)), QColor(Qt::yellow)); // kept while stopped
}

struct GridCase
{
    const char *button;
    int side;
    QStringList firstPage; // of ten cameras
    int pages;
};

void PrintTo(const GridCase &c, std::ostream *os)
{
    *os << c.button;
}

class CameraWallGrid : public CameraWallWindow, public ::testing::WithParamInterface<GridCase>
{
};

TEST_P(CameraWallGrid, SizeIsChosenAndKeptInTheSettings)
{
    const GridCase &c = GetParam();
    addCameras(10);
    open();
    click("wall");
    click(c.button);
    EXPECT_EQ(wall().side(), c.side);
    EXPECT_EQ(cellCameras(), c.firstPage);
    EXPECT_EQ(wall().pageCount(), c.pages);
    EXPECT_EQ(button("grid2")->ImageIndex(), c.side == 2 ? 1 : 0);
    EXPECT_EQ(button("grid3")->ImageIndex(), c.side == 3 ? 1 : 0);
    EXPECT_EQ(QSettings(settingsPath(), QSettings::IniFormat).value("wallsize").toInt(), c.side);

    window.reset();
    open();
    EXPECT_EQ(wall().side(), c.side); // the next opening remembers
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraWallGrid,
                         ::testing::Values(GridCase{"grid2", 2, {"cam1", "cam2", "cam3", "cam4"}, 3},
                                           GridCase{"grid3", 3,
                                                    {"cam1", "cam2", "cam3", "cam4", "cam5", "cam6", "cam7", "cam8",
                                                     "cam9"},
                                                    2}),
                         [](const ::testing::TestParamInfo<GridCase> &info) {
                             return std::string(info.param.button);
                         });

TEST_F(CameraWallWindow, AnUnusableStoredSizeOrTourReadsAsTheDefault)
{
    QSettings(settingsPath(), QSettings::IniFormat).setValue("wallsize", 5);
    QSettings(settingsPath(), QSettings::IniFormat).setValue("walltour", 1);
    addCameras(1);
    open();
    EXPECT_EQ(wall().side(), 2);
    EXPECT_EQ(window->TourTimer().interval(), 10000);
}

TEST_F(CameraWallWindow, PagesTurnByHandAndTheTourGoesRoundEveryFewSeconds)
{
    QSettings(settingsPath(), QSettings::IniFormat).setValue("walltour", 7);
    addCameras(10);
    mainWindow.show();
    open().show();
    click("wall");
    auto *pageLabel = window->findChild<QLabel *>(QStringLiteral("wallpage"));
    EXPECT_EQ(pageLabel->text(), QStringLiteral("Page 1 / 3"));
    EXPECT_FALSE(button("wallleft")->IsEnable());

    EXPECT_EQ(journalOf([&] { click("wallright"); }),
              (QStringList{"stop cam1", "stop cam2", "stop cam3", "stop cam4", "open cam5", "open cam6", "open cam7",
                           "open cam8"}));
    EXPECT_EQ(pageLabel->text(), QStringLiteral("Page 2 / 3"));
    click("wallright");
    EXPECT_EQ(cellCameras(), (QStringList{"cam9", "cam10"})); // the last page is partly filled
    EXPECT_FALSE(button("wallright")->IsEnable());
    EXPECT_TRUE(journalOf([&] { click("wallright"); }).isEmpty());

    click("tour");
    EXPECT_TRUE(window->Touring());
    EXPECT_TRUE(window->TourTimer().isActive());
    EXPECT_EQ(window->TourTimer().interval(), 7000);
    window->TourStep(); // from the last page round to the first
    EXPECT_EQ(wall().page(), 0);
    window->TourStep();
    EXPECT_EQ(wall().page(), 1);
    // The single view pauses the tour; back on the wall it goes on.
    tapCell(0);
    EXPECT_FALSE(window->TourTimer().isActive());
    click("reback");
    EXPECT_TRUE(window->TourTimer().isActive());
    click("tour");
    EXPECT_FALSE(window->TourTimer().isActive());
    EXPECT_EQ(button("tour")->ImageIndex(), 0);
}

TEST_F(CameraWallWindow, AnAlarmStopsTheWholeWallUntilTheAlarmWindowHides)
{
    addCameras(3);
    CAlarmShow alarmWindow(&mainWindow, *link); // the home screen's, made first
    QObject watch;
    QObject::connect(&link->house(), &home::House::alarmRaised, &watch,
                     [this] { journal << QStringLiteral("alarm window"); });
    mainWindow.show();
    open().show();
    click("wall");
    click("tour");

    EXPECT_EQ(journalOf([&] { emit link->house().alarmRaising(3); emit link->house().alarmRaised(3, "2026-01-02 03:04:05"); }),
              (QStringList{"stop cam1", "stop cam2", "stop cam3", "alarm window"}));
    EXPECT_TRUE(alarmWindow.isVisible());
    EXPECT_TRUE(window->HeldForAlarm());
    EXPECT_FALSE(window->TourTimer().isActive());

    // The last alarm goes: the alarm window hides, the wall plays again.
    EXPECT_EQ(journalOf([&] { alarmWindow.RemoveAlarm(wire::kAllZones); }),
              (QStringList{"open cam1", "open cam2", "open cam3"}));
    EXPECT_FALSE(alarmWindow.isVisible());
    EXPECT_FALSE(window->HeldForAlarm());
    EXPECT_TRUE(window->TourTimer().isActive());
}

TEST_F(CameraWallWindow, AnAlarmInTheSingleViewLeavesTheWallToBack)
{
    addCameras(2);
    CAlarmShow alarmWindow(&mainWindow, *link);
    mainWindow.show();
    open().show();
    click("wall");
    tapCell(1);
    EXPECT_EQ(journalOf([&] { emit link->house().alarmRaising(3); emit link->house().alarmRaised(3, "2026-01-02 03:04:05"); }),
              QStringList{"stop cam2"});
    // The single view's rule: the camera stays stopped when the alarm is over.
    EXPECT_TRUE(journalOf([&] { alarmWindow.RemoveAlarm(wire::kAllZones); }).isEmpty());
    EXPECT_EQ(journalOf([&] { click("reback"); }), (QStringList{"stop cam2", "open cam1", "open cam2"}));
}

TEST_F(CameraWallWindow, CamerasLeaveAndJoinAsTheHouseChanges)
{
    addCameras(4);
    open();
    click("wall");

    // cam2's terminal is deleted: it stops, cam3 and cam4 move up a cell.
    link->mirror().terminals.remove(QStringLiteral("10.0.0.12"));
    EXPECT_EQ(journalOf([&] { emit link->house().terminalRemoved(QStringLiteral("10.0.0.12")); }),
              (QStringList{"stop cam2", "stop cam3", "stop cam4", "open cam3", "open cam4"}));
    EXPECT_EQ(cellCameras(), (QStringList{"cam1", "cam3", "cam4"}));
    EXPECT_EQ(camera("cam3")->lastView, wall().cellView(1));

    // A camera added at the server joins in the free cell.
    home::TerminalRecord added;
    added.kind = home::TerminalRecord::kIpCamera;
    added.port = kFirstCameraPort + 6; // cam7
    link->mirror().terminals.insertOrReplace(QStringLiteral("10.0.0.17"), added);
    EXPECT_EQ(journalOf([&] { emit link->house().terminalAdded(QStringLiteral("10.0.0.17")); }),
              QStringList{"open cam7"});
    EXPECT_EQ(cellCameras(), (QStringList{"cam1", "cam3", "cam4", "cam7"}));
    EXPECT_EQ(window->Cameras().size(), 4u); // the single view's list follows too
}

TEST_F(CameraWallWindow, TheSingleViewsCameraGoingPlaysTheFirstOfItsPage)
{
    addCameras(3);
    open();
    click("video2");
    link->mirror().terminals.remove(QStringLiteral("10.0.0.12"));
    EXPECT_EQ(journalOf([&] { emit link->house().terminalRemoved(QStringLiteral("10.0.0.12")); }),
              (QStringList{"stop cam2", "open cam1"}));
    // Another camera going leaves the one shown playing.
    link->mirror().terminals.remove(QStringLiteral("10.0.0.13"));
    EXPECT_TRUE(journalOf([&] { emit link->house().terminalRemoved(QStringLiteral("10.0.0.13")); }).isEmpty());
    EXPECT_EQ(window->CurrentCamera(), 0);
}

TEST_F(CameraWallWindow, CellsAreNamedByTheirRoomsElseByTheirAddress)
{
    addCameras(2);
    home::Room hall;
    hall.setName(QStringLiteral("Hall"));
    hall.setCameraKey(QStringLiteral("10.0.0.12"));
    link->mirror().rooms.insertOrReplace(4, hall);
    open();
    click("wall");
    EXPECT_EQ(wall().cellName(0), QStringLiteral("10.0.0.11:3001"));
    EXPECT_EQ(wall().cellName(1), QStringLiteral("Hall"));

    hall.setName(QStringLiteral("Entrance"));
    link->mirror().rooms.insertOrReplace(4, hall);
    emit link->house().roomChanged(4);
    EXPECT_EQ(wall().cellName(1), QStringLiteral("Entrance"));
}

// ---- what a cell says ------------------------------------------------------------------

struct CellCase
{
    const char *label;
    int soughtTicks; // ticks while the client looked for its camera first
    CameraState clientSays;
    bool pictureCame; // a picture came before the quiet ticks
    int quietTicks;
    CellState expected;
};

void PrintTo(const CellCase &c, std::ostream *os)
{
    *os << c.label;
}

class CameraWallCell : public CameraWallWindow, public ::testing::WithParamInterface<CellCase>
{
};

TEST_P(CameraWallCell, SaysWhatItsCameraDoes)
{
    const CellCase &c = GetParam();
    addCameras(1);
    open();
    click("wall");
    wall().tickTimer().stop(); // the test gives the ticks
    CPlayWidget *view = wall().cellView(0);
    view->SetCameraState(CameraState::Connecting);
    for (int tick = 0; tick < c.soughtTicks; ++tick)
        wall().tick();
    view->SetCameraState(c.clientSays);
    if (c.pictureCame) {
        pictureArrives(view);
        wall().tick();
    }
    for (int tick = 0; tick < c.quietTicks; ++tick)
        wall().tick();

    EXPECT_EQ(wall().cellState(0), c.expected);
    // What the view draws over the picture besides its own "Connecting..." and
    // "Camera unreachable" while the camera is sought.
    const bool answered = c.clientSays == CameraState::LoggingIn || c.clientSays == CameraState::Playing;
    EXPECT_EQ(view->Note(), c.expected == CellState::NoSignal                 ? QStringLiteral("No signal")
                            : c.expected == CellState::Connecting && answered ? QStringLiteral("Connecting...")
                                                                              : QString());
    // The time of the last picture, once there was one.
    EXPECT_EQ(wall().cellTime(0).isEmpty(), !c.pictureCame);
    if (c.pictureCame)
        EXPECT_TRUE(QTime::fromString(wall().cellTime(0), QStringLiteral("hh:mm:ss")).isValid());
}

constexpr int kQuiet = home::ui::CameraWall::kNoSignalTicks;

INSTANTIATE_TEST_SUITE_P(
    States, CameraWallCell,
    ::testing::Values(CellCase{"Connecting", 0, CameraState::Connecting, false, kQuiet, CellState::Connecting},
                      CellCase{"Unreachable", 0, CameraState::Unreachable, false, kQuiet, CellState::Unreachable},
                      CellCase{"AnsweredNoPictureYet", 0, CameraState::LoggingIn, false, kQuiet - 1,
                               CellState::Connecting},
                      CellCase{"AnsweredLateNoPictureYet", 3 * kQuiet, CameraState::LoggingIn, false, kQuiet - 1,
                               CellState::Connecting},
                      CellCase{"AnsweredNeverSentAPicture", 0, CameraState::LoggingIn, false, kQuiet,
                               CellState::NoSignal},
                      CellCase{"Playing", 0, CameraState::Playing, true, kQuiet - 1, CellState::Playing},
                      CellCase{"PicturesStopped", 0, CameraState::Playing, true, kQuiet, CellState::NoSignal},
                      CellCase{"StoppedByAnotherView", 0, CameraState::Stopped, false, 0, CellState::Idle}),
    [](const ::testing::TestParamInfo<CellCase> &info) { return std::string(info.param.label); });

TEST_F(CameraWallWindow, APictureAfterTheSilenceBringsTheSignalBack)
{
    addCameras(1);
    open();
    click("wall");
    wall().tickTimer().stop();
    CPlayWidget *view = wall().cellView(0);
    view->SetCameraState(CameraState::Playing);
    for (int tick = 0; tick < kQuiet; ++tick)
        wall().tick();
    ASSERT_EQ(wall().cellState(0), CellState::NoSignal);
    pictureArrives(view);
    wall().tick();
    EXPECT_EQ(wall().cellState(0), CellState::Playing);
    EXPECT_TRUE(view->Note().isEmpty());
}

// ---- the registry behind the wall ------------------------------------------------------

TEST_F(CameraWallWindow, SeveralCamerasPlayAtOnceButOneAView)
{
    addCameras(3);
    CPlayWidget first, second;
    EXPECT_EQ(journalOf([&] {
                  link->OpenCamera(QStringLiteral("10.0.0.11"), &first);
                  link->OpenCamera(QStringLiteral("10.0.0.12"), &second);
              }),
              (QStringList{"open cam1", "open cam2"}));
    // A third camera into the first view: the camera there gives way.
    EXPECT_EQ(journalOf([&] { link->OpenCamera(QStringLiteral("10.0.0.13"), &first); }),
              (QStringList{"stop cam1", "open cam3"}));
    // The same camera again into its own view only restarts it.
    EXPECT_EQ(journalOf([&] { link->OpenCamera(QStringLiteral("10.0.0.13"), &first); }), QStringList{"open cam3"});
    // A view that asks for the sub-stream gets it whatever the quality.
    link->SetVideoQuality(1);
    second.SetSubStreamOnly(true);
    link->OpenCamera(QStringLiteral("10.0.0.12"), &second);
    EXPECT_EQ(camera("cam2")->lastStream, 0);
    link->OpenCamera(QStringLiteral("10.0.0.13"), &first);
    EXPECT_EQ(camera("cam3")->lastStream, 1);
}

} // namespace
