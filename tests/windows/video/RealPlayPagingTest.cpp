// Listing and choosing cameras: eight a page, page changes that stop the
// playing camera and start the first one of the new page, the selected
// button, and an alarm stopping the camera.
#include "RealPlayFixture.h"

#include "PlayWidget.h"
#include "main/MainDlg.h"
#include "SkinnedWindowHooks.h"
#include "wire/Messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QTranslator>

using namespace realplaytest;

namespace {

class CameraPaging : public RealPlayFixture
{
protected:
    // The picture index of video1..video8, and which of them are active.
    QList<int> pictures() const
    {
        QList<int> indexes;
        for (int n = 1; n <= 8; ++n)
            indexes << button(QStringLiteral("video%1").arg(n))->ImageIndex();
        return indexes;
    }
    int activeButtons() const
    {
        int active = 0;
        for (int n = 1; n <= 8; ++n)
            active += button(QStringLiteral("video%1").arg(n))->IsEnable() ? 1 : 0;
        return active;
    }
};

TEST_F(CameraPaging, FirstPageListsEightCamerasAndPlaysTheFirstInTheView)
{
    addCameras(9);
    CRealPlay &w = open();

    EXPECT_EQ(journal, QStringList{"open cam1"});
    EXPECT_EQ(w.Cameras().size(), 9u); // the transceiver is not a camera
    EXPECT_EQ(w.Page(), 0);
    EXPECT_EQ(w.CurrentCamera(), 0);
    EXPECT_EQ(activeButtons(), 8);
    EXPECT_EQ(pictures(), (QList<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w.PageButtons().first()->userText, QStringLiteral("10.0.0.11"));

    // The view lies exactly on the skin's video area and is the one played into.
    auto *area = w.findChild<QLabel *>(QStringLiteral("video"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(w.View()->geometry(), area->geometry());
    auto *camera = dynamic_cast<RecordingCamera *>(link->cameraClient(QStringLiteral("10.0.0.11")));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->lastView, w.View());
}

TEST_F(CameraPaging, PagesForwardToTheNinthCameraAndBack)
{
    addCameras(9);
    open();

    EXPECT_EQ(journalOf([&] { click("rightpage"); }), (QStringList{"stop cam1", "open cam9"}));
    EXPECT_EQ(window->Page(), 1);
    EXPECT_EQ(window->CurrentCamera(), 0);
    EXPECT_EQ(activeButtons(), 1);
    EXPECT_EQ(pictures(), (QList<int>{1, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(button("video2")->ImagePath(0), QStringLiteral("./image/cam2.png"));
    EXPECT_TRUE(button("video2")->HasImage(3));

    // Nothing lies beyond the last page; buttons without a camera stay dead.
    EXPECT_TRUE(journalOf([&] { click("rightpage"); }).isEmpty());
    EXPECT_TRUE(journalOf([&] { click("video2"); }).isEmpty());
    EXPECT_EQ(button("video2")->ImageIndex(), 3);
    EXPECT_EQ(window->Page(), 1);

    EXPECT_EQ(journalOf([&] { click("leftpage"); }), (QStringList{"stop cam9", "open cam1"}));
    EXPECT_EQ(window->Page(), 0);
    EXPECT_EQ(activeButtons(), 8);
    EXPECT_EQ(pictures(), (QList<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(journalOf([&] { click("leftpage"); }).isEmpty());

    // Buttons brought back to life choose their camera again.
    EXPECT_EQ(journalOf([&] { click("video5"); }), (QStringList{"stop cam1", "open cam5"}));
    EXPECT_EQ(pictures(), (QList<int>{0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(CameraPaging, ExactlyEightCamerasMakeOnePage)
{
    addCameras(8);
    open();
    EXPECT_TRUE(journalOf([&] { click("rightpage"); }).isEmpty());
    EXPECT_EQ(window->Page(), 0);
    EXPECT_EQ(activeButtons(), 8);
}

TEST_F(CameraPaging, AnotherButtonSwitchesCamerasTheSameButtonDoesNotRestart)
{
    addCameras(3);
    open();

    EXPECT_EQ(journalOf([&] { click("video3"); }), (QStringList{"stop cam1", "open cam3"}));
    EXPECT_EQ(window->CurrentCamera(), 2);
    EXPECT_EQ(pictures(), (QList<int>{0, 0, 1, 3, 3, 3, 3, 3}));

    EXPECT_TRUE(journalOf([&] { click("video3"); }).isEmpty());
    EXPECT_EQ(button("video3")->ImageIndex(), 1); // still shown as selected after the release
}

TEST_F(CameraPaging, ClosingTheWindowStopsThePlayingCamera)
{
    addCameras(2);
    open();
    click("video2");
    EXPECT_EQ(journalOf([&] { window.reset(); }), QStringList{"stop cam2"});
}

TEST_F(CameraPaging, BackClosesTheWindow)
{
    addCameras(1);
    open().show();
    ASSERT_FALSE(window->isHidden());
    click("reback");
    EXPECT_TRUE(window->isHidden());
}

TEST_F(CameraPaging, WithoutCamerasNothingPlaysAndNothingMoves)
{
    addCameras(0);
    CRealPlay &w = open();

    EXPECT_EQ(activeButtons(), 0);
    EXPECT_EQ(w.CurrentCamera(), -1);
    EXPECT_FALSE(w.View()->StatusLabel()->text().isEmpty()); // says there is no camera
    const QStringList sent = journalOf([&] {
        click("rightpage");
        click("leftpage");
        click("video1");
        click("add");
        QTest::mouseClick(&w, Qt::LeftButton, {}, w.Pad().centre() + QPoint(0, -80));
        QTest::mouseClick(&w, Qt::LeftButton, {}, w.Pad().centre());
    });
    EXPECT_TRUE(sent.isEmpty()) << sent.join(", ").toStdString();
    EXPECT_EQ(journalOf([&] { window.reset(); }), QStringList{});
}

TEST_F(CameraPaging, OutlivingTheLinkIsHarmless)
{
    addCameras(3);
    open();
    CClient::DestroyInstance(); // the end of the program takes the link first
    link = nullptr;
    // The link stopped its cameras as it went; after that no camera is
    // opened, steered or stopped again.
    const QStringList whenTheLinkWent = journal;
    click("video2");
    click("rightpage");
    click("add");
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, window->Pad().centre());
    window->StopCurrentCamera();
    window.reset();
    EXPECT_EQ(journal, whenTheLinkWent);
}

// The home screen's camera tile opens the window over itself, modally.
TEST_F(CameraPaging, HomeScreenCameraTileOpensIt)
{
    addCameras(2);
    CMainDlg home(*link);
    home.tickTimer()->stop();
    home.show();
    QString opened;
    QTimer::singleShot(0, [&] {
        auto *view = home.findChild<CRealPlay *>();
        if (!view)
            return;
        opened = view->objectName();
        view->OnCommand(QStringLiteral("reback"), 0);
    });
    home.OnCommand(QStringLiteral("video"), 0);
    EXPECT_EQ(opened, QStringLiteral("realpaly"));
    EXPECT_EQ(journal, (QStringList{"open cam1", "stop cam1"})); // closed and gone
    EXPECT_EQ(home.findChild<CRealPlay *>(), nullptr);
}

// An alarm from the server stops the playing camera.
TEST_F(CameraPaging, AlarmStopsTheCameraWhichOnlyAnotherChoiceRestarts)
{
    home::SkinnedWindowHooks hooks;
    link->SetMainWindow(&hooks);
    addCameras(9);
    mainWindow.show();
    open().show();
    ASSERT_EQ(window->objectName(), QStringLiteral("realpaly"));

    const wire::Notice alarm = wire::makeNotice(wire::NoticeCode::AlarmRaised, 3, QStringLiteral("2026-01-02 03:04:05"));
    EXPECT_EQ(journalOf([&] { link->dispatch().Dispatch(wire::bytesOf(alarm), wire::lengthOf(alarm)); }),
              QStringList{"stop cam1"});
    EXPECT_EQ(window->CurrentCamera(), 0);
    EXPECT_EQ(button("video1")->ImageIndex(), 1);

    EXPECT_TRUE(journalOf([&] { click("video1"); }).isEmpty());
    EXPECT_EQ(journalOf([&] { click("video2"); }), (QStringList{"stop cam1", "open cam2"}));
    link->dispatch().Dispatch(wire::bytesOf(alarm), wire::lengthOf(alarm));
    EXPECT_EQ(journalOf([&] { click("rightpage"); }), (QStringList{"stop cam2", "open cam9"}));

    window->close();
    link->SetMainWindow(nullptr);
}

// Notes in the journal when the house brings the alarm window up (the
// program's alarm window was made first, so it hears the alarm first).
void watchForTheAlarmWindow(CClient &link, QStringList &journal, QObject *context)
{
    QObject::connect(&link.house(), &home::House::alarmRaised, context,
                     [&journal] { journal << QStringLiteral("alarm window"); });
}

// Under another window too, the alarm stops the camera, and before the alarm
// window comes up to play the zone's camera.
TEST_F(CameraPaging, AnAlarmStopsTheCameraUnderAnotherWindowBeforeTheAlarmWindowComes)
{
    QObject watch;
    watchForTheAlarmWindow(*link, journal, &watch);
    addCameras(3);
    mainWindow.show();
    open().show();
    MyWidget cover(window.get(), QStringLiteral("cover"));
    cover.show();
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);

    const wire::Notice alarm = wire::makeNotice(wire::NoticeCode::AlarmRaised, 3, QStringLiteral("2026-01-02 03:04:05"));
    EXPECT_EQ(journalOf([&] { link->dispatch().Dispatch(wire::bytesOf(alarm), wire::lengthOf(alarm)); }),
              (QStringList{"stop cam1", "alarm window"}));
    // No zone, no alarm: the camera plays on.
    click("video2");
    const wire::Notice noZone = wire::makeNotice(wire::NoticeCode::AlarmRaised, 64, QStringLiteral("2026-01-02 03:04:05"));
    EXPECT_EQ(journalOf([&] { link->dispatch().Dispatch(wire::bytesOf(noZone), wire::lengthOf(noZone)); }),
              QStringList{});

    cover.close();
    window->close();
    link->SetMainWindow(nullptr);
}

} // namespace

// ---- texts --------------------------------------------------------------------------------

namespace {

struct LanguageTexts
{
    const char *name; // language file suffix
    const char *back;
    const char *title;
    const char *wall;
    const char *single;
    const char *tour;
};

class CameraWindowTexts : public RealPlayFixture, public ::testing::WithParamInterface<LanguageTexts>
{
};

TEST_P(CameraWindowTexts, ComeFromTheLanguageFile)
{
    const LanguageTexts &c = GetParam();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("language/language_%1.qm").arg(QLatin1String(c.name))));
    QCoreApplication::installTranslator(&translator);
    addCameras(1);
    open();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(button("reback")->Text(), QString::fromUtf8(c.back));
    EXPECT_EQ(button("reback")->TextColor(), QColor(200, 200, 200));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("title"))->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(button("wall")->Text(), QString::fromUtf8(c.wall));
    EXPECT_EQ(button("single")->Text(), QString::fromUtf8(c.single));
    EXPECT_EQ(button("tour")->Text(), QString::fromUtf8(c.tour));
}

INSTANTIATE_TEST_SUITE_P(Languages, CameraWindowTexts,
                         ::testing::Values(LanguageTexts{"english", "Back", "Cameras", "Camera wall", "Single view", "Tour"},
                                           LanguageTexts{"zh", "返回", "摄像头", "多画面", "单画面", "轮巡"},
                                           LanguageTexts{"russian", "Назад", "Камеры", "Стена камер", "Одна камера", "Обход"},
                                           LanguageTexts{"tu", "Geri", "Kameralar", "Kamera duvarı", "Tek kamera", "Tur"}),
                         [](const ::testing::TestParamInfo<LanguageTexts> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
