#pragma once
// A link of its own whose camera clients only record what they are asked,
// a mirror with IP cameras, and a folder of the test's own as working
// directory, with the program folder's skins, pictures and languages, so the
// window finds them and keeps its settings there. Cameras are named cam1,
// cam2, ... in the mirror's order; each line of the journal is "open camN",
// "stop camN" or "ptz camN <code>"; `started` keeps the stream and the view
// of each camera's last start.
#include "QtPrinters.h"
#include "TestCases.h"
#include "WindowDriver.h"

#include "MyPushButton.h"
#include "MyWidget.h"
#include "ClickSound.h"
#include "link/Client.h"
#include "video/RealPlay.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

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
    bool StartVideo(int stream, home::VideoSurface *view) override
    {
        *m_journal << QStringLiteral("open ") + m_name;
        lastView = view;
        lastStream = stream;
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
    int lastStream = -1;
    const QString &name() const { return m_name; }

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
        const QDir program(QStringLiteral(HOME_PROGRAM_DIR));
        for (const char *sub : {"skin", "image", "language"})
            QFile::link(program.filePath(QLatin1String(sub)), m_folder.filePath(QLatin1String(sub)));
        QDir::setCurrent(m_folder.path());
        home::ui::ClickSound::setSink([] {});
        home::LinkConfig config;
        config.programDirectory = m_scratch.path();
        config.settingsPath = m_scratch.filePath(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        config.replyAddress = QHostAddress(QHostAddress::LocalHost);
        config.makeCameraClient = [this] {
            auto camera = std::make_unique<RecordingCamera>(&journal);
            cameras.push_back(camera.get());
            return camera;
        };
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

    // The camera client of `name` ("cam3"), once made.
    RecordingCamera *camera(const QString &name) const
    {
        for (RecordingCamera *c : cameras) {
            if (c->name() == name)
                return c;
        }
        return nullptr;
    }
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("set.txt")); }

    QStringList journal;
    std::vector<RecordingCamera *> cameras; // owned by the link
    CClient *link = nullptr;
    MyWidget mainWindow{nullptr, QStringLiteral("maindlg")};
    std::unique_ptr<CRealPlay> window;

private:
    QString m_previousDir;
    QTemporaryDir m_scratch;
    QTemporaryDir m_folder;
};

} // namespace realplaytest
