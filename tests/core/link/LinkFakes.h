#pragma once
// Stand-ins for what the link reaches outside the core: the window layer,
// windows of every kind, the alarm window, the media player and camera
// clients. Each records what it was asked as readable lines.
#include "QtPrinters.h"

#include "link/CameraClient.h"
#include "link/Client.h"
#include "link/MainWindowHooks.h"
#include "link/MediaPlayerPort.h"
#include "link/WindowOperations.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

namespace linktest {

// A window of any kind; its object name decides whether the dispatch means it.
class FakeWindow : public QObject,
                   public home::LoginResultView,
                   public home::TerminalListView,
                   public home::UserListView,
                   public home::ZoneConfigView,
                   public home::RemoteButtonsView,
                   public home::ArmingView,
                   public home::CameraView,
                   public home::SystemSettingsView,
                   public home::SceneListView,
                   public home::TimerEditorView,
                   public home::AlarmRecordsView,
                   public home::PhoneSettingsView,
                   public home::EventLogView,
                   public home::RoomListView,
                   public home::MusicPlayerView,
                   public home::MusicFilesView
{
public:
    QStringList calls;

    void ShowLoginResult(int code) override { log(QStringLiteral("ShowLoginResult %1").arg(code)); }
    void UpdateTerminalRow(const QString &key, const home::TerminalRecord &r) override
    {
        log(QStringLiteral("UpdateTerminalRow %1 port %2").arg(key).arg(r.port));
    }
    void ClearTerminalRows() override { log(QStringLiteral("ClearTerminalRows")); }
    void UserAdded(const QString &name) override { log(QStringLiteral("UserAdded %1").arg(name)); }
    void UserRemoved(const QString &name) override { log(QStringLiteral("UserRemoved %1").arg(name)); }
    void UserChanged(const QString &n, const QString &o) override
    {
        log(QStringLiteral("UserChanged %1 %2").arg(n, o));
    }
    void ReloadUsers() override { log(QStringLiteral("ReloadUsers")); }
    void ZoneDeleted(int id) override { log(QStringLiteral("ZoneDeleted %1").arg(id)); }
    void LearnedCode(const QString &code) override { log(QStringLiteral("LearnedCode %1").arg(code)); }
    void LearnedCode(int cell, const QString &code) override
    {
        log(QStringLiteral("LearnedCode cell %1 %2").arg(cell).arg(code));
    }
    void RefreshZones() override { log(QStringLiteral("RefreshZones")); }
    void UpdateGroupPictures() override { log(QStringLiteral("UpdateGroupPictures")); }
    void StopCurrentCamera() override { log(QStringLiteral("StopCurrentCamera")); }
    void ShowSettings(const wire::SystemSettings &s) override
    {
        log(QStringLiteral("ShowSettings %1 %2").arg(s.repeatAlarmTime).arg(s.lockScreenTime));
    }
    void ShowServerVersion(const QString &v) override { log(QStringLiteral("ShowServerVersion %1").arg(v)); }
    void FlashZone(int zone) override { log(QStringLiteral("FlashZone %1").arg(zone)); }
    void ShowFoundHost(const QString &host) override { log(QStringLiteral("ShowFoundHost %1").arg(host)); }
    void RefreshPage() override { log(QStringLiteral("RefreshPage")); }
    void ReloadSelectedTimer() override { log(QStringLiteral("ReloadSelectedTimer")); }
    void AddRecord(const wire::AlarmRecordReply &r) override
    {
        log(QStringLiteral("AddRecord %1 %2").arg(wire::readText(r.time)).arg(r.zone));
    }
    void PictureArrived(const QString &path) override { log(QStringLiteral("PictureArrived %1").arg(path)); }
    void ShowPhoneSettings(const wire::PhoneSettings &s) override
    {
        log(QStringLiteral("ShowPhoneSettings %1").arg(wire::readText(s.question)));
    }
    void AddLogRecord(const wire::LogRecord &r) override
    {
        log(QStringLiteral("AddLogRecord %1").arg(wire::readText(r.text)));
    }
    void RefreshRoomList() override { log(QStringLiteral("RefreshRoomList")); }
    void AddTrackRow(int list, const QString &name) override
    {
        log(QStringLiteral("AddTrackRow %1 %2").arg(list).arg(name));
    }
    void RemoveTrackRow(int list, const QString &name) override
    {
        log(QStringLiteral("RemoveTrackRow %1 %2").arg(list).arg(name));
    }
    void SetVolume(int volume) override { log(QStringLiteral("SetVolume %1").arg(volume)); }
    void ShowStatus(const wire::PlayerStatus &s, const QString &track) override
    {
        log(QStringLiteral("ShowStatus %1 %2").arg(s.state).arg(track));
    }
    void AddFileRow(int list, const QString &name) override
    {
        log(QStringLiteral("AddFileRow %1 %2").arg(list).arg(name));
    }
    void RemoveFileRow(int list, const QString &name) override
    {
        log(QStringLiteral("RemoveFileRow %1 %2").arg(list).arg(name));
    }

private:
    void log(const QString &line) { calls << line; }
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
    QObject *top = nullptr;
    AlarmNews alarm;
    // The server's notice texts, each with the name of the window on top.
    QStringList notices;
    QStringList warnings;
    int armStateShown = 0;

    QObject *TopmostWindow() const override { return top; }
    void ShowWarning(const QString &text) override { warnings << text; }

    void listenTo(home::House &house)
    {
        alarm.listenTo(house);
        QObject::connect(&house, &home::House::noticeText, &house, [this](const QString &text) {
            if (top)
                notices << top->objectName() + QLatin1Char(' ') + text;
        });
        QObject::connect(&house, &home::House::armStatesChanged, &house, [this] { ++armStateShown; });
    }
};

class FakePlayer : public home::MediaPlayerPort
{
public:
    QStringList calls;
    void Control(int code, int value) override { calls << QStringLiteral("%1:%2").arg(code).arg(value); }
    void Add(const QByteArray &path) override { calls << QStringLiteral("add ") + QString::fromUtf8(path); }
};

class FakeCamera : public home::CameraClient
{
public:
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
        return true;
    }
    void StopVideo() override { *m_journal << QStringLiteral("stop"); }
    bool PtzControl(quint16 command, int) override
    {
        *m_journal << QStringLiteral("ptz %1").arg(command);
        return true;
    }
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
    }
    ~LinkFixture()
    {
        CClient::DestroyInstance();
        CClient::SetInstanceConfig({});
    }

    // Puts a window named `name` on top, with nothing recorded yet.
    FakeWindow &showWindow(const char *name)
    {
        window.calls.clear();
        window.setObjectName(QString::fromLatin1(name));
        main.top = &window;
        return window;
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
    FakePlayer player;
    QStringList cameraJournal;
    FakeMainWindow main;
    FakeWindow window;
    CClient *link = nullptr;
};

} // namespace linktest
