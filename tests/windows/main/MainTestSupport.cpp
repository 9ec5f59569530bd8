/*
 * Runs the main window in a temporary program folder and drives it and its link for the tests. The
 * folder is made first and becomes the working directory, then the link configuration is pointed
 * at it, and only then may window() or link() be used, since they build on both. The working
 * directory, the link configuration and the link instance are shared by the whole process, so the
 * destructors reset them in the opposite order. The remaining helpers act on that one link and
 * window.
 */
#include "MainTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace maintest {

ProgramFolder::ProgramFolder(const QByteArray &mainSkin)
    : m_previous(QDir::currentPath())
{
    const QDir program(QStringLiteral(HOME_PROGRAM_DIR));
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(QFile::link(program.filePath(QStringLiteral("image")), m_dir.filePath(QStringLiteral("image"))));
    QDir(m_dir.path()).mkpath(QStringLiteral("skin"));
    if (mainSkin.isEmpty()) {
        EXPECT_TRUE(QFile::copy(program.filePath(QStringLiteral("skin/main.xml")),
                                m_dir.filePath(QStringLiteral("skin/main.xml"))));
    } else {
        writeFile(QStringLiteral("skin/main.xml"), mainSkin);
    }
    QDir::setCurrent(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    // Leaves the folder before m_dir, destroyed after this body, deletes it.
    QDir::setCurrent(m_previous);
}

void ProgramFolder::writeFile(const QString &relative, const QByteArray &bytes) const
{
    QFile out(m_dir.filePath(relative));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

MainWindowTest::MainWindowTest(const QByteArray &mainSkin)
    : folder(mainSkin)
{
    home::LinkConfig config;
    config.programDirectory = folder.path();
    config.settingsPath = folder.file(QStringLiteral("set.txt"));
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    // Hands out a member of this fixture, so the link must be gone before the fixture's members
    // are.
    config.openMediaPlayer = [this] { return &player; };
    CClient::SetInstanceConfig(config);
}

MainWindowTest::~MainWindowTest()
{
    // The program's windows end the link; without them the test's own goes.
    if (m_program)
        m_program.reset();
    else
        CClient::DestroyInstance();
    // Drops the configuration last, as its lambda still holds a pointer to this fixture.
    CClient::SetInstanceConfig({});
}

CMainDlg &MainWindowTest::window()
{
    if (!m_program) {
        m_program = std::make_unique<home::ProgramWindows>();
        // With the timer stopped, time passes in the window only through tick(), which keeps the
        // counts exact.
        m_program->mainWindow().tickTimer()->stop();
    }
    return m_program->mainWindow();
}

// Address and account are set before PrepareLogin() and ConnectToServer(). A failed ASSERT here
// leaves this helper only; the calling test goes on.
void MainWindowTest::connectTo(linktest::FakeServer &server)
{
    link().SetServerAddress(QStringLiteral("127.0.0.1"));
    link().SetServerPort(server.port());
    link().SetUserName(QStringLiteral("admin"));
    link().SetPassword(QStringLiteral("admin123"));
    link().PrepareLogin();
    link().ConnectToServer();
    ASSERT_TRUE(server.waitForConnections(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return link().isConnected(); }, 5000));
    ASSERT_TRUE(server.waitForMessages(4));
}

void MainWindowTest::tick(int times)
{
    for (int i = 0; i < times; ++i)
        window().TimeUpdate();
}

bool MainWindowTest::dispatch(const QByteArray &message)
{
    // The size is passed along because a message may contain zero bytes.
    return link().dispatch().Dispatch(message.constData(), static_cast<int>(message.size()));
}

QByteArray minimalMainSkin(const QByteArray &extra)
{
    return QByteArrayLiteral(
               "<button x=24 y=388 width=160 height=64 expimg1=door3.png expimg=door32.png name=inon />\n"
               "<button x=190 y=388 width=160 height=64 expimg1=door3.png expimg=door32.png name=inoff />\n"
               "<button x=374 y=388 width=160 height=64 expimg1=door3.png expimg=door32.png name=outon />\n"
               "<button x=540 y=388 width=160 height=64 expimg1=door3.png expimg=door32.png name=outoff />\n"
               "<button x=712 y=388 width=64 height=64 expimg1=exit.png expimg=exit_p.png name=poweroff />\n")
        + extra;
}

} // namespace maintest
