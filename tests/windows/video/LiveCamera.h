#pragma once
// A camera simulator on a free port and a link with the program's real
// camera clients (CLcIPC), whose mirror holds one IP camera terminal
// pointing at the simulator. The working directory becomes the program
// folder, as for the client.
#include "CamsimProcess.h"
#include "link/Client.h"
#include "LinkServices.h"

#include <QDir>
#include <QTemporaryDir>

class LiveCamera
{
public:
    static constexpr const char *kKey = "127.0.0.1";

    LiveCamera()
        : m_previousDir(QDir::currentPath())
    {
        QDir::setCurrent(QStringLiteral(HOME_PROGRAM_DIR));
    }
    ~LiveCamera()
    {
        if (link) {
            CClient::DestroyInstance();
            CClient::SetInstanceConfig({});
        }
        QDir::setCurrent(m_previousDir);
    }
    LiveCamera(const LiveCamera &) = delete;
    LiveCamera &operator=(const LiveCamera &) = delete;

    // False when the simulator does not come up.
    bool Start()
    {
        if (!camsim.Start())
            return false;
        StartLink();
        home::TerminalRecord camera;
        camera.kind = home::TerminalRecord::kIpCamera;
        camera.port = camsim.Port();
        camera.user = QStringLiteral("730412");
        camera.password = QStringLiteral("730412");
        link->mirror().terminals.insertOrReplace(QString::fromLatin1(kKey), camera);
        return true;
    }

    // The link alone, with an empty terminal table.
    void StartLink()
    {
        home::LinkConfig config = home::programLinkConfig();
        config.openMediaPlayer = {};
        config.programDirectory = m_scratch.path();
        config.settingsPath = m_scratch.filePath(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        config.replyAddress = QHostAddress(QHostAddress::LocalHost);
        CClient::SetInstanceConfig(config);
        link = CClient::Instance();
        // A camera on the server's own network is reached at its own address.
        link->SetServerAddress(QStringLiteral("127.0.0.1"));
    }

    CamsimProcess camsim;
    CClient *link = nullptr;

private:
    QString m_previousDir;
    QTemporaryDir m_scratch;
};
