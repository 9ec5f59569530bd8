#pragma once
// The driver of the window tests: it opens a window the way the program
// does, against a scripted server on loopback, clicks its controls by their
// skin names, answers the boxes it raises, reads what it sent, and grabs it
// to a picture.
//
//   class SceneWindow : public windowtest::WindowDriver { ... };
//   auto window = openWindow<CSceneMa>();      // over the main window, on the link
//   click(window.get(), "start");
//   duringModalRun([&] { click(window.get(), "delete"); },
//                  [] { answerMessageBox(QMessageBox::Yes); });
//   EXPECT_EQ(typesOf(sentByWindow()), ...);
//
// The working directory is the built program folder, so windows find their
// real skins, pictures and translations. Click sounds are silenced.
#include "QtPrinters.h"
#include "TestCases.h"

#include "FakeServer.h"
#include "LinkFakes.h"
#include "MessageBytes.h"

#include "ClickSound.h"
#include "MyPushButton.h"
#include "MyWidget.h"
#include "SkinnedWindowHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace windowtest {

using testcases::PrintTo;
using testcases::CaseName;



// The picture button `name` of `window`, nullptr when it has none.
inline MyPushButton *button(const QWidget *window, const QString &name)
{
    return window->findChild<MyPushButton *>(name);
}
inline MyPushButton *button(const QWidget *window, const char *name)
{
    return button(window, QLatin1String(name));
}

// A press and release on the left half of a picture button (the "on" half of
// a split button): a push button reports at release, a toggle at press.
inline void click(MyPushButton *target)
{
    ASSERT_NE(target, nullptr);
    const QPoint at(target->width() / 4, target->height() / 2);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

// The same on the control the skin names `name`.
inline void click(const QWidget *window, const char *name)
{
    MyPushButton *target = button(window, name);
    ASSERT_NE(target, nullptr) << "no button " << name;
    click(target);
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

// The window as the user sees it.
inline QImage grab(QWidget *window)
{
    return window->grab().toImage();
}

// Message types of `sent`, in order.
inline QList<int> typesOf(const QList<linktest::SentMessage> &sent)
{
    QList<int> types;
    for (const linktest::SentMessage &message : sent)
        types << message.type;
    return types;
}

class WindowDriver : public ::testing::Test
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

    // Window W as its opener makes it: over the main window, on the link,
    // with `args` after those two; shown, so it is the window on top.
    template<class W, class... Args>
    std::unique_ptr<W> openWindow(Args &&...args)
    {
        auto window = std::make_unique<W>(mainWindow.get(), client(), std::forward<Args>(args)...);
        window->show();
        return window;
    }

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

    // Starts the link's login to a demo home server on this machine, as its
    // administrator anna unless told otherwise; the answer and the tables
    // come in through the event loop.
    void signInToDemoServer(quint16 port, const char *user = "anna", const char *password = "anna2014")
    {
        client().PrepareLogin();
        client().SetUserName(QLatin1String(user));
        client().SetPassword(QLatin1String(password));
        client().SetServerAddress(QStringLiteral("127.0.0.1"));
        client().SetServerPort(port);
        client().ConnectToServer();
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

    linktest::FakeServer server;
    std::unique_ptr<linktest::LinkFixture> link;
    home::SkinnedWindowHooks hooks;
    std::unique_ptr<MyWidget> mainWindow;

private:
    QString m_previousDir;
    int m_seen = 0;
};

} // namespace windowtest
