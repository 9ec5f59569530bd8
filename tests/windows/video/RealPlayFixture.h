#pragma once
// A link of its own whose camera clients only record what they are asked,
// a mirror with IP cameras, and the program folder as working directory so
// the window finds its skin and pictures. Cameras are named cam1, cam2, ...
// in the mirror's order; each line of the journal is "open camN",
// "stop camN" or "ptz camN <code>".
#include "QtPrinters.h"
#include "TestCases.h"
#include "WindowDriver.h"

#include "MyPushButton.h"
#include "MyWidget.h"
#include "ClickSound.h"
#include "link/Client.h"
#include "video/RealPlay.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace realplaytest {

using testcases::PrintTo;


constexpr int kFirstCameraPort = 3001;

// A camera client that writes what it is asked into a journal. It knows its
// camera by the port the link gives it: camera N listens on port 3000 + N.
class RecordingCamera : public home::CameraClient
{
public:
    explicit RecordingCamera(QStringList *journal)
        : m_journal(journal)
    {
    }
    void SetHost(const QString &) override {}
    void SetPort(quint16 port) override { m_name = QStringLiteral("cam%1").arg(port - kFirstCameraPort + 1); }
    void SetUser(const QString &) override {}
    void SetPassword(const QString &) override {}
    bool StartVideo(int, home::VideoSurface *view) override
    {
        *m_journal << QStringLiteral("open ") + m_name;
        lastView = view;
        return true;
    }
    void StopVideo() override { *m_journal << QStringLiteral("stop ") + m_name; }
    bool PtzControl(quint16 command, int) override
    {
        *m_journal << QStringLiteral("ptz %1 %2").arg(m_name).arg(command);
        return true;
    }
    void SetReverse(bool) override {}

    home::VideoSurface *lastView = nullptr;

private:
    QStringList *m_journal;
    QString m_name;
};

class RealPlayFixture : public ::testing::Test
{
protected:
    RealPlayFixture()
        : m_previousDir(QDir::currentPath())
    {
        QDir::setCurrent(QStringLiteral(HOME_PROGRAM_DIR));
        home::ui::ClickSound::setSink([] {});
        home::LinkConfig config;
        config.programDirectory = m_scratch.path();
        config.settingsPath = m_scratch.filePath(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        config.replyAddress = QHostAddress(QHostAddress::LocalHost);
        config.makeCameraClient = [this] { return std::make_unique<RecordingCamera>(&journal); };
        CClient::SetInstanceConfig(config);
        link = CClient::Instance();
    }
    ~RealPlayFixture() override
    {
        window.reset();
        CClient::DestroyInstance();
        CClient::SetInstanceConfig({});
        home::ui::ClickSound::setSink({});
        QDir::setCurrent(m_previousDir);
    }

    // Puts `count` IP cameras into the terminal table (and a transceiver,
    // which the window must not list).
    void addCameras(int count)
    {
        home::TerminalRecord transceiver;
        transceiver.kind = 0;
        transceiver.port = 1;
        link->mirror().terminals.insertOrReplace(QStringLiteral("10.0.0.50"), transceiver);
        for (int n = 1; n <= count; ++n) {
            home::TerminalRecord camera;
            camera.kind = home::TerminalRecord::kIpCamera;
            camera.port = kFirstCameraPort + n - 1;
            // Two digits keep the mirror's text order equal to the number order.
            link->mirror().terminals.insertOrReplace(QStringLiteral("10.0.0.%1").arg(10 + n), camera);
        }
    }

    CRealPlay &open()
    {
        window = std::make_unique<CRealPlay>(&mainWindow, *link);
        window->tickTimer()->stop();
        return *window;
    }

    MyPushButton *button(const QString &name) const { return window->findChild<MyPushButton *>(name); }

    void click(const char *name) { windowtest::click(window.get(), name); }

    // Journal lines added by `action`.
    template<typename Action>
    QStringList journalOf(Action &&action)
    {
        const qsizetype before = journal.size();
        action();
        return journal.mid(before);
    }

    QStringList journal;
    CClient *link = nullptr;
    MyWidget mainWindow{nullptr, QStringLiteral("maindlg")};
    std::unique_ptr<CRealPlay> window;

private:
    QString m_previousDir;
    QTemporaryDir m_scratch;
};

} // namespace realplaytest
