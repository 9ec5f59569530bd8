#pragma once
// What the home window tests share: the program folder as working directory
// (the real skins and pictures), a link of its own connected to a scripted
// server on loopback, the skinned window layer so the dispatch reaches the
// window on top, a shown main window to open windows over, and helpers that
// click picture buttons and act inside modal runs.
#include "FakeServer.h"
#include "LinkFakes.h"
#include "MessageBytes.h"

#include "ClickSound.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "main/SkinnedWindowHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace hometest {

// Table cases print as their name in ctest names and failure messages.
template<typename Case>
    requires requires(const Case &c) { std::string(c.name); }
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// A press and release in the middle of a picture button: a push button
// reports at release, a toggle at press.
inline void click(MyPushButton *button)
{
    ASSERT_NE(button, nullptr);
    const QPoint middle = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(button, Qt::LeftButton, {}, middle);
}

inline MyPushButton *buttonOf(QWidget *window, const char *name)
{
    return window->findChild<MyPushButton *>(QLatin1String(name));
}

// The skinned window the user sees, as W (nullptr when it is another one).
template<class W>
W *windowOnTop()
{
    return dynamic_cast<W *>(MyWidget::topmostOpen());
}

// Runs `inside` once the modal run that `open` starts is under way, then
// returns when that run has ended. `inside` must end the run (close the
// window, answer the box); a last resort closes every modal window left open
// so that a failing test cannot hang.
inline void duringModalRun(const std::function<void()> &open, const std::function<void()> &inside)
{
    bool ran = false;
    QTimer::singleShot(0, qApp, [&] {
        ran = true;
        inside();
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, qApp, [] {
        ADD_FAILURE() << "a modal window stayed open";
        while (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        if (MyWidget *top = MyWidget::topmostOpen(); top && top->objectName() != QLatin1String("maindlg"))
            top->close();
    });
    rescue.start(10000);
    open();
    EXPECT_TRUE(ran) << "nothing was opened modally";
}

// Answers the open message box with `answer`.
inline void answerMessageBox(QMessageBox::StandardButton answer)
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box is open";
    box->button(answer)->click();
}

class HomeWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(HOME_PROGRAM_DIR)));
        home::ui::ClickSound::setSink([] {});
        link = std::make_unique<linktest::LinkFixture>();
        link->link->SetMainWindow(&hooks);
        mainWindow = std::make_unique<MyWidget>(nullptr, QStringLiteral("maindlg"));
        mainWindow->show();
    }

    void TearDown() override
    {
        mainWindow.reset();
        link->link->SetMainWindow(nullptr);
        link.reset();
        home::ui::ClickSound::setSink({});
        QDir::setCurrent(m_previousDir);
    }

    CClient &client() { return *link->link; }
    home::Mirror &mirror() { return client().mirror(); }

    // Connects the link to the scripted server and waits until the log-in
    // traffic has arrived, so that later messages are the window's.
    void connectToServer()
    {
        client().PrepareLogin();
        client().SetServerAddress(QStringLiteral("127.0.0.1"));
        client().SetServerPort(server.port());
        client().ConnectToServer();
        ASSERT_TRUE(server.waitForConnections(1));
        ASSERT_TRUE(QTest::qWaitFor([this] { return client().isConnected(); }, 5000));
        // Login, user table, heartbeat and connection requests.
        ASSERT_TRUE(server.waitForMessages(4));
        m_seen = server.received.size();
    }

    // Messages the window sent since the last call (or the connection).
    QList<linktest::SentMessage> sentByWindow()
    {
        // Everything written before a probe has arrived once the probe has.
        constexpr int probeValue = -4242;
        client().Send(wire::makeNotice(wire::NoticeCode::StartScene, probeValue));
        int probeAt = -1;
        (void)QTest::qWaitFor(
            [&] {
                for (int i = m_seen; i < server.received.size(); ++i) {
                    if (server.received.at(i).type == 3 && server.received.at(i).argument == probeValue) {
                        probeAt = i;
                        return true;
                    }
                }
                return false;
            },
            5000);
        if (probeAt < 0) {
            ADD_FAILURE() << "the server got nothing";
            return {};
        }
        QList<linktest::SentMessage> sent = server.received.mid(m_seen, probeAt - m_seen);
        m_seen = probeAt + 1;
        return sent;
    }

    // Server news, as the dispatch applies it.
    void serverSends(const QByteArray &message)
    {
        client().dispatch().Dispatch(message.constData(), static_cast<int>(message.size()));
    }

    static QByteArray sceneNews(wire::MessageType type, int sceneId, const QString &name = QString())
    {
        wire::SceneRecord record{};
        wire::writeText(record.name, name);
        return linktest::messageBytes(wire::makeSceneMessage(type, record, sceneId));
    }

    void addScenes(int count, int firstId = 0)
    {
        for (int i = 0; i < count; ++i)
            serverSends(sceneNews(wire::MessageType::SceneAdd, firstId + i, QStringLiteral("S%1").arg(firstId + i)));
    }

    linktest::FakeServer server;
    std::unique_ptr<linktest::LinkFixture> link;
    home::SkinnedWindowHooks hooks;
    std::unique_ptr<MyWidget> mainWindow;

private:
    QString m_previousDir;
    int m_seen = 0;
};

} // namespace hometest
