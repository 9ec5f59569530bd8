// The link's window layer with real skinned windows: the taken-code warning
// comes up as the modal box, and the program's services reach CLcIPC and the
// media-player library.
#include "LinkFakes.h"
#include "MessageBytes.h"

#include "LcIPC.h"
#include "LinkServices.h"
#include "MyWidget.h"
#include "PlayWidget.h"
#include "SkinnedWindowHooks.h"
#include "mediaplayer/AlarmSoundPlayer.h"
#include "mediaplayer/MediaPlayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace linktest;
using wire::MessageType;

namespace {

// Joins a link to the real window hooks, with a main window that the tests open when they need it.
// Messages go straight to the dispatch, without a socket.
class SkinnedWindows : public ::testing::Test
{
protected:
    SkinnedWindows() { f.link->SetMainWindow(&hooks); }
    // The hooks are declared after the link's fixture and so are destroyed before it. Clearing the
    // pointer here keeps the link from holding a dead one while it is torn down.
    ~SkinnedWindows() override { f.link->SetMainWindow(nullptr); }

    bool dispatch(const QByteArray &message)
    {
        return f.link->dispatch().Dispatch(message.constData(), static_cast<int>(message.size()));
    }

    LinkFixture f;
    home::SkinnedWindowHooks hooks;
    MyWidget mainWindow{nullptr, QStringLiteral("maindlg")};
};

// The box has its own event loop, so the test cannot simply call and then look. It checks that the
// dispatch returns with no box open, starts a timer that reads and closes the box from inside, and
// then waits for the result.
TEST_F(SkinnedWindows, TakenCodeWarningIsAModalBoxShownAfterTheDispatch)
{
    // Holds copies of what the box showed, because the box is not kept once its button is pressed.
    // The seen flag is what the wait below watches.
    struct SeenBox
    {
        QString title, text, styleSheet;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        bool seen = false;
    } seen;

    dispatch(notice(wire::NoticeCode::CodeAlreadyUsed, 7003));
    // Nothing is shown while the message is being handled.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox *>(w) && w->isVisible());

    // Runs inside the box's own event loop: look at it, then press Yes.
    QTimer::singleShot(0, [&seen] {
        // Runs a single time, so it finds the box only if that is open by then; the timer is
        // therefore started after the dispatch.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            seen = {box->windowTitle(), box->text(), box->styleSheet(), box->icon(),
                    static_cast<int>(box->buttons().size()), true};
            // All values are read before this click, which ends the box's event loop. Without the
            // click that loop would keep running and the wait below could not return.
            box->button(QMessageBox::Yes)->click();
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&seen] { return seen.seen; }, 5000));
    EXPECT_EQ(seen.title, QStringLiteral("Note"));
    EXPECT_EQ(seen.text, QStringLiteral("Wireless code has been occupied by4-button 4remote!"));
    EXPECT_EQ(seen.styleSheet, QStringLiteral("font:Arail 9pt"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, 1);
}

// Checks that the program's own configuration makes CLcIPC the camera player, and that the
// camera's address, port and user arrive there.
TEST(ProgramServices, CamerasArePlayedByCLcIPC)
{
    home::LinkConfig config = home::programLinkConfig();
    // Leaves the media-player library out, since this test needs just the camera service.
    config.openMediaPlayer = {};
    LinkFixture f(config);
    // Differs from the camera's address on purpose: the host found below must come from the
    // terminal's entry, not from the server.
    f.link->SetServerAddress(QStringLiteral("127.0.0.9"));
    home::TerminalRecord camera;
    camera.kind = home::TerminalRecord::kIpCamera;
    camera.port = 1; // nothing listens there
    camera.user = QStringLiteral("viewer");
    camera.password = QStringLiteral("pw");
    f.link->mirror().terminals.insertOrReplace(QStringLiteral("127.0.0.1"), camera);

    f.link->OpenCamera(QStringLiteral("127.0.0.1"), nullptr);

    auto *client = dynamic_cast<home::LcIPCCameraClient *>(f.link->cameraClient(QStringLiteral("127.0.0.1")));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->camera().Host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(client->camera().Port(), 1);
    EXPECT_EQ(client->camera().User(), QStringLiteral("viewer"));
    f.link->StopCamera(QStringLiteral("127.0.0.1"));
    // The client is still used after StopCamera, so stopping must not delete it.
    EXPECT_FALSE(client->camera().IsRunning());
}

// A wrong surface is turned down before the camera takes over the view or the stream number, so
// both keep their initial values.
TEST(ProgramServices, CLcIPCPlaysOnlyIntoTheVideoView)
{
    home::LcIPCCameraClient client;
    client.SetHost(QStringLiteral("127.0.0.1"));
    client.SetPort(1); // nothing listens there

    // A surface of another kind: the camera does not start at all.
    home::VideoSurface elsewhere;
    EXPECT_FALSE(client.StartVideo(1, &elsewhere));
    EXPECT_EQ(client.camera().View(), nullptr);
    EXPECT_EQ(client.camera().StreamSelector(), 0);

    CPlayWidget view;
    // The result is not checked, as no camera answers on this port. The view and the stream number
    // must be set all the same.
    client.StartVideo(1, &view);
    EXPECT_EQ(client.camera().View(), &view);
    EXPECT_EQ(client.camera().StreamSelector(), 1);
    // The view is declared after the client and so is destroyed first; stopping here ends the
    // playing before that.
    client.StopVideo();
}

// The commands go in through the port and are checked on the player object behind the library's
// context, so the test covers the path between the two. The entry is compared by its end because a
// folder may stand before it.
TEST(ProgramServices, AlarmSoundGoesToTheLibraryPlayer)
{
    home::MediaPlayerPort *port = home::openMediaPlayerLibrary();
    ASSERT_NE(port, nullptr);
    home::mediaplayer::AlarmSoundPlayer *sound =
        home::mediaplayer::soundPlayerOf(home::mediaplayer::Context()->player);
    ASSERT_NE(sound, nullptr);
    port->Control(home::MediaPlayerPort::Volume, 30);
    port->Control(home::MediaPlayerPort::PlayOnce, 1);
    port->Add("sound/alarm1.mp3");
    EXPECT_EQ(sound->volume(), 30);
    ASSERT_EQ(sound->list().size(), 1);
    EXPECT_TRUE(sound->list().first().endsWith(QStringLiteral("sound/alarm1.mp3")));
    // Closes the shared context. The sound pointer was taken from it and is not used after this.
    home::mediaplayer::Context_Done();
}

} // namespace
