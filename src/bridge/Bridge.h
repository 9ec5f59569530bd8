#pragma once
// The bridge between the house and an MQTT broker: it follows the house
// through the link's announcements and keeps the broker's retained copy of
// it current (HousePublisher), says whether it is up and signed in to the
// home server (<base>/status, <base>/link), and turns the broker's messages
// into commands for the server (CommandDecoder, CommandRunner).
//
// The link signs in and reconnects by itself; the bridge keeps its heartbeat.
// While it is not signed in, the entities stay as published, unavailable
// (<base>/link offline). After each login the server's tables are emptied and
// sent again: the bridge publishes what they hold as it arrives, and only
// when they have come back (no table news for a while) removes what did not
// come back. A broker (re)connection and Home Assistant's birth send
// everything again. The entities are available again from the login on, so a
// command that meanwhile names a thing not back yet waits, with the ones
// after it, until the house is complete, and is carried out then.
#include "bridge/BrokerLink.h"
#include "bridge/CommandDecoder.h"
#include "bridge/CommandRunner.h"
#include "bridge/Discovery.h"
#include "bridge/HousePublisher.h"
#include "bridge/ObservedStates.h"
#include "bridge/OperatorCodeCheck.h"
#include "link/LoginState.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class CClient;

namespace home {
struct AlarmRecord;
struct LogEntry;
struct PlayerState;
} // namespace home

namespace home::bridge {

class Bridge : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        Discovery::Options discovery;
        // The user a code without "user:" signs as; empty: codes name their user.
        QString codeUser;
        // Quiet time after which the tables sent after a login count as complete.
        int settleMs = 2000;
        // How long an arming command shows "pending" without the server's answer.
        int pendingMs = 10000;
        // The link's heartbeat (the windows' main window keeps it otherwise).
        int heartbeatMs = 20000;
        // Event-log refreshes after news that writes an entry are gathered this long.
        int logRefreshMs = 1000;
    };

    Bridge(CClient &link, BrokerLink &broker, Options options, OperatorCodeCheck::Clock clock = {},
           QObject *parent = nullptr);
    ~Bridge() override;

    // Follows the house, the login and the broker from now on.
    void start();
    // The bridge goes offline on the broker (a clean stop).
    void stop();

    const Discovery &discovery() const { return m_discovery; }
    HousePublisher &publisher() { return *m_publisher; }
    ObservedStates &states() { return m_states; }
    const ObservedStates &states() const { return m_states; }
    // Whether the house is loading after a login (removals held).
    bool isLoading() const { return m_loading; }

public slots:
    // The tables sent after the login are complete.
    void houseSettled();
    // A message from the broker.
    void handleMessage(const QByteArray &topic, const QByteArray &payload);

signals:
    // The home server refused the login; the link would try again in vain.
    void loginRefused(home::LoginState::Refusal refusal);
    // A message from the broker was carried out (or refused: `refusal` says why).
    void commandHandled(const QString &description, const QString &refusal);

private:
    void brokerConnected();
    void runCommand(const QByteArray &topic, const Command &command);
    // The commands that waited for the house to load, now it has or will not.
    void runHeldCommands();
    void loginStateChanged(home::LoginState::State state);
    // `again`: also when the broker had it already.
    void publishLinkStatus(bool again = false);
    void followHouse();
    void tableNews();
    void zoneChanged(int zoneId);
    void alarmRaised(int zoneId, const QString &time);
    void alarmEnded(int zoneId);
    void alarmsDisarmed(int zoneId);
    void snapshotArrived(const QString &path);
    void logEntryArrived(const home::LogEntry &entry);
    void playerStatusArrived(const home::PlayerState &status, const QString &track);
    void armingAnswered();
    void armingSent(int group);
    void refreshLogSoon();

    CClient &m_link;
    BrokerLink &m_broker;
    Options m_options;
    Discovery m_discovery;
    ObservedStates m_states;
    std::unique_ptr<HousePublisher> m_publisher;
    OperatorCodeCheck m_codes;
    CommandRunner m_runner;
    CommandDecoder m_decoder;
    QTimer m_settleTimer;
    QTimer m_heartbeatTimer;
    QTimer m_logTimer;
    QTimer m_pendingTimers[2];
    std::optional<bool> m_linkPublished;
    struct HeldCommand
    {
        QByteArray topic;
        QByteArray payload;
    };
    QList<HeldCommand> m_heldCommands;
    bool m_loading = false;
    bool m_awaitingLogHead = false;
    // Play lists asked for since the login (one bit each).
    unsigned m_listsAsked = 0;
    bool m_started = false;
};

} // namespace home::bridge
