// The camera view playing a real stream: camsim's test pattern travels
// through CLcIPC, the decoder and the view, and shows in the window over the
// skin's video area.
#include "LiveCamera.h"

#include "ClickSound.h"
#include "LcIPC.h"
#include "PlayWidget.h"
#include "TestPattern.h"
#include "video/RealPlay.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kWaitMs = 30000; // upper bound only
constexpr QSize kCamsimPicture(640, 360);

bool near(QColor seen, camsim::Rgb expected, int tolerance = 48)
{
    return std::abs(seen.red() - expected.r) <= tolerance && std::abs(seen.green() - expected.g) <= tolerance
           && std::abs(seen.blue() - expected.b) <= tolerance;
}

std::string describe(QColor c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()).toStdString();
}

TEST(LiveCameraView, ShowsTheCamerasTestPatternOverTheVideoArea)
{
    LiveCamera live;
    ASSERT_TRUE(live.Start());
    home::ui::ClickSound::setSink([] {});

    MyWidget mainWindow(nullptr, QStringLiteral("maindlg"));
    auto window = std::make_unique<CRealPlay>(&mainWindow, *live.link);
    window->tickTimer()->stop();
    window->show();
    CPlayWidget *view = window->View();

    ASSERT_TRUE(QTest::qWaitFor([view] { return view->CurrentPicture() != nullptr; }, kWaitMs))
        << "no picture; status: " << view->StatusLabel()->text().toStdString();
    ASSERT_EQ(QSize(view->PictureWidth(), view->PictureHeight()), kCamsimPicture);
    EXPECT_FALSE(view->StatusLabel()->isVisible()); // the connection texts are gone

    // Each colour bar shows in the window where the view lays it over the video area.
    const QImage shown = window->grab().toImage();
    const QRect area = window->findChild<QLabel *>(QStringLiteral("video"))->geometry();
    for (int bar = 0; bar < 4; ++bar) {
        const QPoint inPicture = camsim::BarCentre(bar, kCamsimPicture);
        const QPoint inWindow(area.left() + inPicture.x() * area.width() / kCamsimPicture.width(),
                              area.top() + inPicture.y() * area.height() / kCamsimPicture.height());
        const QColor seen = shown.pixelColor(inWindow);
        EXPECT_TRUE(near(seen, camsim::kBarColours[bar])) << "bar " << bar << ": " << describe(seen);
    }

    // Closing the window stops the camera; the view it played into goes with it.
    window.reset();
    auto *client = dynamic_cast<home::LcIPCCameraClient *>(live.link->cameraClient(QString::fromLatin1(LiveCamera::kKey)));
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->camera().IsRunning());
    home::ui::ClickSound::setSink({});
}

} // namespace
