#pragma once
// Stand-ins for what the link reaches outside the core (the window layer's
// warning box, the media player, camera clients) and listeners to the house;
// each records what it was asked or told as readable lines.
#include "QtPrinters.h"

#include "link/CameraClient.h"
#include "link/Client.h"
#include "link/MainWindowHooks.h"
#include "link/MediaPlayerPort.h"
#include "mirror/House.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

namespace linktest {

inline QString describe(int value) { return QString::number(value); }
inline QString describe(const QString &text) { return text; }
inline QString describe(const home::AlarmRecord &record) { return record.time; }
inline QString describe(const home::AlarmPhones &phones) { return phones.question(); }
inline QString describe(const home::LogEntry &entry) { return entry.text; }
inline QString describe(const home::PlayerState &status) { return QString::number(status.state); }

// Every announcement of a house, as "name arguments", heard from the
// moment it is made: what any window or other consumer following the house
// would be told.
class HouseNews
{
public:
    explicit HouseNews(home::House &house)
    {
        listen(house, &home::House::userAdded, "userAdded");
        listen(house, &home::House::userChanged, "userChanged");
        listen(house, &home::House::userRemoved, "userRemoved");
        listen(house, &home::House::usersReset, "usersReset");
        listen(house, &home::House::terminalAdded, "terminalAdded");
        listen(house, &home::House::terminalChanged, "terminalChanged");
        listen(house, &home::House::terminalRemoved, "terminalRemoved");
        listen(house, &home::House::terminalsReset, "terminalsReset");
        listen(house, &home::House::roomAdded, "roomAdded");
        listen(house, &home::House::roomChanged, "roomChanged");
        listen(house, &home::House::roomRemoved, "roomRemoved");
        listen(house, &home::House::roomsReset, "roomsReset");
        listen(house, &home::House::deviceAdded, "deviceAdded");
        listen(house, &home::House::deviceChanged, "deviceChanged");
        listen(house, &home::House::deviceRemoved, "deviceRemoved");
        listen(house, &home::House::devicesReset, "devicesReset");
        listen(house, &home::House::sceneAdded, "sceneAdded");
        listen(house, &home::House::sceneChanged, "sceneChanged");
        listen(house, &home::House::sceneRemoved, "sceneRemoved");
        listen(house, &home::House::scenesReset, "scenesReset");
        listen(house, &home::House::timerAdded, "timerAdded");
        listen(house, &home::House::timerChanged, "timerChanged");
        listen(house, &home::House::timerRemoved, "timerRemoved");
        listen(house, &home::House::timersReset, "timersReset");
        listen(house, &home::House::zoneAdded, "zoneAdded");
        listen(house, &home::House::zoneChanged, "zoneChanged");
        listen(house, &home::House::zoneRemoved, "zoneRemoved");
        listen(house, &home::House::zonesReset, "zonesReset");
        listen(house, &home::House::zoneArmingChanged, "zoneArmingChanged");
        listen(house, &home::House::trackAdded, "trackAdded");
        listen(house, &home::House::trackRemoved, "trackRemoved");
        listen(house, &home::House::fileImported, "fileImported");
        listen(house, &home::House::fileDeleted, "fileDeleted");
        listen(house, &home::House::musicReset, "musicReset");
        listen(house, &home::House::settingsChanged, "settingsChanged");
        listen(house, &home::House::armStatesChanged, "armStatesChanged");
        listen(house, &home::House::loginAnswered, "loginAnswered");
        listen(house, &home::House::codeLearned, "codeLearned");
        listen(house, &home::House::codeTaken, "codeTaken");
        listen(house, &home::House::alarmRaising, "alarmRaising");
        listen(house, &home::House::alarmRaised, "alarmRaised");
        listen(house, &home::House::noticeText, "noticeText");
        listen(house, &home::House::alarmEnded, "alarmEnded");
        listen(house, &home::House::alarmsDisarmed, "alarmsDisarmed");
        listen(house, &home::House::zoneTriggered, "zoneTriggered");
        listen(house, &home::House::alarmRecordReceived, "alarmRecordReceived");
        listen(house, &home::House::snapshotArrived, "snapshotArrived");
        listen(house, &home::House::phoneSettingsReceived, "phoneSettingsReceived");
        listen(house, &home::House::logRecordReceived, "logRecordReceived");
        listen(house, &home::House::serverVersionReceived, "serverVersionReceived");
        listen(house, &home::House::hostFound, "hostFound");
        listen(house, &home::House::playerVolumeChanged, "playerVolumeChanged");
        listen(house, &home::House::playerStatusChanged, "playerStatusChanged");
    }

    // What was heard since the last take.
    QStringList take()
    {
        QStringList all;
        all.swap(m_seen);
        return all;
    }

private:
    template<typename... Args>
    void listen(home::House &house, void (home::House::*signal)(Args...), const char *name)
    {
        QObject::connect(&house, signal, &house, [this, name](Args... args) {
            QStringList words{QString::fromLatin1(name)};
            ((words << describe(args)), ...);
            m_seen << words.join(QLatin1Char(' '));
        });
    }

    QStringList m_seen;
};

// What the house told of alarms, as a window following it would hear it.
class AlarmNews
{
public:
    QStringList calls;
    // Zone -> alarm time, as raised and not yet ended or disarmed.
    QMap<int, QString> alarms;

    void listenTo(home::House &house)
    {
        QObject::connect(&house, &home::House::alarmRaised, &house, [this](int zone, const QString &time) {
            alarms.insert(zone, time);
            calls << QStringLiteral("raised %1 %2").arg(zone).arg(time);
        });
        QObject::connect(&house, &home::House::alarmEnded, &house, [this](int zone) {
            alarms.remove(zone);
            calls << QStringLiteral("ended %1").arg(zone);
        });
        QObject::connect(&house, &home::House::alarmsDisarmed, &house, [this](int zone) {
            if (zone == wire::kAllZones)
                alarms.clear();
            alarms.remove(zone);
            calls << QStringLiteral("disarmed %1").arg(zone);
        });
        QObject::connect(&house, &home::House::snapshotArrived, &house,
                         [this](const QString &path) { calls << QStringLiteral("snapshot %1").arg(path); });
    }
};

class FakeMainWindow : public home::MainWindowHooks
{
public:
    AlarmNews alarm;
    // The server's texts for the notice line of the window the user sees.
    QStringList notices;
    QStringList warnings;
    // A plain count is enough here, since the call carries no arguments to compare.
    int armStateShown = 0;

    void ShowWarning(const QString &text) override { warnings << text; }

    void listenTo(home::House &house)
    {
        alarm.listenTo(house);
        QObject::connect(&house, &home::House::noticeText, &house, [this](const QString &text) { notices << text; });
        QObject::connect(&house, &home::House::armStatesChanged, &house, [this] { ++armStateShown; });
    }
};

class FakePlayer : public home::MediaPlayerPort
{
public:
    QStringList calls;
    // Code and value are joined by a colon, so Control(3, 50) is recorded as "3:50".
    void Control(int code, int value) override { calls << QStringLiteral("%1:%2").arg(code).arg(value); }
    void Add(const QByteArray &path) override { calls << QStringLiteral("add ") + QString::fromUtf8(path); }
};

class FakeCamera : public home::CameraClient
{
public:
    // The journal belongs to the caller and must outlive the camera. Keeping it outside lets a
    // test read the lines after the link has destroyed the camera.
    explicit FakeCamera(QStringList *journal)
        : m_journal(journal)
    {
    }
    void SetHost(const QString &host) override { *m_journal << QStringLiteral("host ") + host; }
    void SetPort(quint16 port) override { *m_journal << QStringLiteral("port %1").arg(port); }
    void SetUser(const QString &user) override { *m_journal << QStringLiteral("user ") + user; }
    void SetPassword(const QString &pass) override { *m_journal << QStringLiteral("password ") + pass; }
    bool StartVideo(int selector, home::VideoSurface *) override
    {
        *m_journal << QStringLiteral("start %1").arg(selector);
        // The start is reported as successful although no picture will come and the surface is not
        // touched.
        return true;
    }
    void StopVideo() override { *m_journal << QStringLiteral("stop"); }
    bool PtzControl(quint16 command, int) override
    {
        *m_journal << QStringLiteral("ptz %1").arg(command);
        return true;
    }
    // The flag is written as a number, "reverse 1" or "reverse 0".
    void SetReverse(bool reverse) override { *m_journal << QStringLiteral("reverse %1").arg(reverse); }

private:
    QStringList *m_journal;
};

// A link of its own in a scratch program folder, with free ports and the
// fakes above plugged in. Tests drive its dispatch and read its mirror.
class LinkFixture
{
public:
    explicit LinkFixture(home::LinkConfig config = {})
    {
        config.programDirectory = dir.path();
        config.settingsPath = dir.filePath(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        config.replyAddress = QHostAddress(QHostAddress::LocalHost);
        if (!config.openMediaPlayer)
            config.openMediaPlayer = [this] { return &player; };
        if (!config.makeCameraClient)
            config.makeCameraClient = [this] { return std::make_unique<FakeCamera>(&cameraJournal); };
        CClient::SetInstanceConfig(config);
        link = CClient::Instance();
        link->SetMainWindow(&main);
        main.listenTo(link->house());
        news = std::make_unique<HouseNews>(link->house());
    }
    ~LinkFixture()
    {
        CClient::DestroyInstance();
        CClient::SetInstanceConfig({});
    }


    QString path(const QString &relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
    FakePlayer player;
    QStringList cameraJournal;
    FakeMainWindow main;
    CClient *link = nullptr;
    std::unique_ptr<HouseNews> news;
};

} // namespace linktest
