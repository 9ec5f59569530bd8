#pragma once
// The real program on a real X display against the demo server: an Xvfb
// screen, homesim, and a program folder of the test's own (the program works
// in the folder it runs from: the built data linked, the binary copied, a
// settings file pointing at the server). Points are given in the windows'
// own 800 × 480 coordinates and mapped onto the screen, where full-screen
// mode scales and centres the windows.
#include "HomesimHarness.h"
#include "XDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace xtest {

class ProgramOnDisplay
{
public:
    static constexpr QSize kWindow{800, 480};
    static constexpr int kWaitMs = 20000; // upper bound, never a timing assertion

    ~ProgramOnDisplay()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    // Starts the screen and the server (with `serverArguments` besides its
    // console port, e.g. another house); `scale` is what full-screen mode
    // gives the windows on a screen of `size` (1 at the windows' own size).
    ::testing::AssertionResult start(QSize size, double scale, QStringList serverArguments = {})
    {
        m_size = size;
        m_scale = scale;
        if (!display.start(size))
            return ::testing::AssertionFailure() << "no X display";
        serverArguments << QStringLiteral("--control-port") << QStringLiteral("0");
        if (!server.start(serverArguments))
            return ::testing::AssertionFailure() << "no demo server";
        return ::testing::AssertionSuccess();
    }

    // The program folder, with `general` as the lines of the settings
    // file's [General] group and the server's port.
    void makeProgramFolder(const QString &general)
    {
        const QDir built(QStringLiteral(HOME_PROGRAM_DIR));
        const QDir dir(folder.path());
        for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry == QLatin1String("zemra")) {
                ASSERT_TRUE(QFile::copy(built.filePath(entry), dir.filePath(entry)));
            } else if (entry != QLatin1String("set.txt")) {
                ASSERT_TRUE(QFile::link(built.filePath(entry), dir.filePath(entry))) << entry.toStdString();
            }
        }
        writeSettings(general);
    }

    void writeSettings(const QString &general)
    {
        QFile settings(QDir(folder.path()).filePath(QStringLiteral("set.txt")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(
            QStringLiteral("[General]\n%1\n[server]\nport=%2\n").arg(general).arg(server.port).toUtf8());
    }

    void startProgram(const QStringList &arguments)
    {
        program.setProcessEnvironment(display.environment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setWorkingDirectory(folder.path());
        program.start(QDir(folder.path()).filePath(QStringLiteral("zemra")), arguments);
        ASSERT_TRUE(program.waitForStarted());
    }

    QPoint onScreen(QPointF at) const
    {
        const int left = (m_size.width() - int(kWindow.width() * m_scale)) / 2;
        const int top = (m_size.height() - int(kWindow.height() * m_scale)) / 2;
        return {left + int((at.x() + 0.5) * m_scale), top + int((at.y() + 0.5) * m_scale)};
    }
    QRect onScreen(const QRect &area) const { return {onScreen(area.topLeft()), onScreen(area.bottomRight())}; }

    void click(QPointF at) { display.click(onScreen(at)); }

    // Waits until `area` looks like it does in `reference` (`same`) or
    // clearly not (`!same`).
    bool waitFor(const QRect &area, const QImage &reference, bool same, QImage *shot = nullptr)
    {
        const QRect r = onScreen(area);
        return display.waitForScreen(
            [&](const QImage &now) {
                const double changed = XDisplay::difference(reference, now, r);
                return same ? changed < 0.02 : changed > 0.2;
            },
            kWaitMs, shot);
    }

    // `area` (the whole screen by default) settles: two grabs in a row alike.
    QImage settled(const QRect &area = {})
    {
        const QRect r = area.isNull() ? QRect(QPoint(0, 0), m_size) : onScreen(area);
        QImage previous = display.grab();
        for (int i = 0; i < 50; ++i) {
            QThread::msleep(200);
            QImage now = display.grab();
            if (XDisplay::difference(previous, now, r) < 0.002)
                return now;
            previous = now;
        }
        return previous;
    }

    // Waits for the server to print a line with `text` (the program may be
    // slow to start on a loaded machine).
    bool serverSays(const QString &text)
    {
        QElapsedTimer waited;
        waited.start();
        while (!server.waitForLine(text)) {
            if (waited.elapsed() > kWaitMs)
                return false;
        }
        return true;
    }

    XDisplay display;
    homesim_test::HomesimProcess server;
    QTemporaryDir folder;
    QProcess program;

private:
    QSize m_size;
    double m_scale = 1.0;
};

} // namespace xtest
