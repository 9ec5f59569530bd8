/*
 * Connects the house's signals, the login state and the broker's messages to one another, with
 * timers deciding when a wait is over. News from the house is first stored in m_states where it
 * has to be remembered, then the thing it concerns is marked in the publisher. Broker messages
 * take the other way: handleMessage decodes them, and runCommand carries them out or holds them
 * back through m_heldCommands. The flag m_loading ties both ways together: a login sets it, and
 * houseSettled, a refusal or any other login state clears it. Nothing is followed until start has
 * run.
 */
#include "bridge/Bridge.h"

#include "bridge/BridgeLogging.h"
#include "commands/Configuration.h"
#include "commands/Music.h"
#include "link/AlarmSnapshots.h"
#include "link/Client.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace home::bridge {

namespace {

constexpr char kOnline[] = "online";
constexpr char kOffline[] = "offline";
// In MQTT this means delivery at least once, so a message may arrive more than once.
constexpr int kQos = 1;
// A snapshot larger than this is no camera's picture.
constexpr qint64 kMaxSnapshotBytes = 4 * 1024 * 1024;
// Commands kept while the house loads; more are a flood, not a user.
constexpr qsizetype kMaxHeldCommands = 64;

// Counts milliseconds from this call. The closure shares ownership of the timer, so it lives as
// long as any copy of the returned function and all copies read the same time.
OperatorCodeCheck::Clock steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

// The cut counts bytes, not characters, so a multi-byte character split at byte 120 ends in a
// replacement character.
QString describeTopic(const QByteArray &topic)
{
    // Topics come from anyone on the broker: shown short, and quoted by the log.
    return QString::fromUtf8(topic.left(120));
}

} // namespace

// Members are initialised in the order the header declares them, which matters here: m_options is
// moved into first and read by later members, and m_discovery and m_states must exist before the
// publisher and the runner take them. An empty `clock` falls back to steadyClock.
Bridge::Bridge(CClient &link, BrokerLink &broker, Options options, OperatorCodeCheck::Clock clock, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_broker(broker)
    , m_options(std::move(options))
    , m_discovery(m_options.discovery)
    , m_publisher(std::make_unique<HousePublisher>(m_discovery, link.mirror(), m_states, broker))
    , m_codes([&link](const QString &user, const QString &password) { return link.CheckLogin(user, password); },
              m_options.codeUser, clock ? std::move(clock) : steadyClock())
    , m_runner(link, m_states, m_codes, {m_options.discovery.armNeedsCode})
    , m_decoder(m_discovery.topics(), link.mirror())
{
    // Nothing of the house is published before it has been loaded.
    m_publisher->hold();
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(m_options.settleMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &Bridge::houseSettled);
    m_heartbeatTimer.setInterval(m_options.heartbeatMs);
    connect(&m_heartbeatTimer, &QTimer::timeout, this, [this] { m_link.HeartbeatTick(); });
    m_logTimer.setSingleShot(true);
    m_logTimer.setInterval(m_options.logRefreshMs);
    // The flag goes up before the page is requested, so that logEntryArrived takes the first entry
    // of the answer and skips entries nobody here asked for.
    connect(&m_logTimer, &QTimer::timeout, this, [this] {
        m_awaitingLogHead = true;
        ConfigurationCommands(m_link).loadLogPage(0);
    });
    // The group numbers index m_pendingTimers directly, so they must stay within its two elements.
    for (int group : {kIndoorGroup, kOutdoorGroup}) {
        QTimer &timer = m_pendingTimers[group];
        timer.setSingleShot(true);
        timer.setInterval(m_options.pendingMs);
        connect(&timer, &QTimer::timeout, this, [this, group] {
            qCInfo(lcBridge) << "the server did not answer the arming command of group" << group;
            // Without an answer the mark is taken back here; armingAnswered does the same when one
            // comes and stops this timer first.
            m_states.setPending(group, false);
            m_publisher->markChanged(ThingRef::armingGroup(group));
        });
    }
}

Bridge::~Bridge() = default;

// The signals are connected before isConnected is asked, so a broker that is already up gets its
// greeting from the direct call and a later one from the signal. A second call must do nothing:
// connecting twice would run every slot twice.
void Bridge::start()
{
    if (m_started)
        return;
    m_started = true;
    connect(&m_broker, &BrokerLink::connected, this, &Bridge::brokerConnected);
    connect(&m_broker, &BrokerLink::messageReceived, this, &Bridge::handleMessage);
    connect(&m_link.loginState(), &LoginState::stateChanged, this, &Bridge::loginStateChanged);
    followHouse();
    m_heartbeatTimer.start();
    if (m_broker.isConnected())
        brokerConnected();
}

void Bridge::stop()
{
    m_broker.publish(m_discovery.topics().bridgeStatus(), kOffline, true, kQos);
}

// ---- the broker ---------------------------------------------------------------------------

void Bridge::brokerConnected()
{
    // Runs on every connection, so the subscriptions are made anew each time. The link status is
    // forced out because m_linkPublished only tells what an earlier connection was given.
    const TopicLayout &topics = m_discovery.topics();
    qCInfo(lcBridge) << "connected to the broker";
    m_broker.publish(topics.bridgeStatus(), kOnline, true, kQos);
    publishLinkStatus(true);
    m_broker.subscribe(topics.commandFilter(), kQos);
    m_broker.subscribe(topics.remoteKeyFilter(), kQos);
    m_broker.subscribe(topics.homeAssistantStatus(), kQos);
    m_publisher->republishAll();
}

// Messages that decode to Nothing end here without commandHandled. A republish request is served
// at once, even while the house loads. For the rest, order counts: if command A cannot be placed
// during loading it is held, and a following B is held too, although B alone could run.
void Bridge::handleMessage(const QByteArray &topic, const QByteArray &payload)
{
    const Command command = m_decoder.decode(topic, payload);
    if (std::holds_alternative<command::Nothing>(command))
        return;
    if (std::holds_alternative<command::RepublishAll>(command)) {
        qCInfo(lcBridge) << "Home Assistant is online; publishing the house again";
        m_broker.publish(m_discovery.topics().bridgeStatus(), kOnline, true, kQos);
        publishLinkStatus(true);
        m_publisher->republishAll();
        emit commandHandled(CommandDecoder::describe(command), {});
        return;
    }
    // While the house loads its tables are partly back: what the decoder
    // cannot place yet may be there in a moment. What comes after such a
    // command waits too, so that the commands keep their order.
    if (m_loading && (std::holds_alternative<command::Refusal>(command) || !m_heldCommands.isEmpty())) {
        if (m_heldCommands.size() < kMaxHeldCommands) {
            m_heldCommands.append({topic, payload});
            return;
        }
        // With 64 commands held, the next one goes to runCommand as a refusal, so its sender's
        // message is still logged and reported instead of vanishing.
        const command::Refusal flood{QStringLiteral("too many commands while the house loads")};
        runCommand(topic, flood);
        return;
    }
    runCommand(topic, command);
}

// The queue is emptied before the first command runs. Each message is decoded again, because the
// first result was made against partly filled tables. Callers clear m_loading beforehand.
void Bridge::runHeldCommands()
{
    const QList<HeldCommand> held = std::exchange(m_heldCommands, {});
    for (const HeldCommand &message : held)
        runCommand(message.topic, m_decoder.decode(message.topic, message.payload));
}

// Emits commandHandled once on either path, with an empty refusal meaning success. Only a command
// that was done marks things as changed or starts the wait for an arming answer.
void Bridge::runCommand(const QByteArray &topic, const Command &command)
{
    const QString description = CommandDecoder::describe(command);
    const CommandRunner::Result result = m_runner.run(command);
    if (!result.done) {
        // Neither the payload nor a code is logged: only where it came and why not.
        qCInfo(lcBridge) << "ignored a message on" << describeTopic(topic) << "-" << result.refusal;
        emit commandHandled(description, result.refusal);
        return;
    }
    qCDebug(lcBridge) << describeTopic(topic) << "->" << description;
    for (const ThingRef &thing : result.changed)
        m_publisher->markChanged(thing);
    // Tests whether a group is present, not its number, so a group numbered 0 counts as well.
    if (result.armingSent)
        armingSent(*result.armingSent);
    if (std::holds_alternative<command::StartScene>(command))
        refreshLogSoon();
    emit commandHandled(description, {});
}

// ---- the login ----------------------------------------------------------------------------

void Bridge::publishLinkStatus(bool again)
{
    const bool online = m_link.loginState().isLoggedIn();
    // Connecting, logging in and lost are all "offline": said once.
    if (!again && m_linkPublished && *m_linkPublished == online)
        return;
    // Remembered only when the publish call reports success; after a failure the next call sends
    // the same state again.
    if (m_broker.publish(m_discovery.topics().linkStatus(), online ? kOnline : kOffline, true, kQos))
        m_linkPublished = online;
}

void Bridge::loginStateChanged(LoginState::State state)
{
    publishLinkStatus();
    switch (state) {
    case LoginState::State::LoggedIn:
        qCInfo(lcBridge) << "signed in to the home server; loading the house";
        // The tables come again: what they hold goes out as it comes, and
        // what has not come back waits until they are complete.
        m_loading = true;
        // The publisher goes through three stages: hold while signed out, holdRemovals from the
        // login on, and release in houseSettled.
        m_publisher->holdRemovals();
        // Started here as well as in tableNews, so that loading also ends when the server sends no
        // table at all.
        m_settleTimer.start();
        // Clears the bits so that playerStatusArrived may ask for each play list once more after
        // this login.
        m_listsAsked = 0;
        MusicCommands(m_link).requestStatus();
        break;
    case LoginState::State::Refused:
        qCWarning(lcBridge) << "the home server refused the login:" << m_link.loginState().refusal();
        m_loading = false;
        m_settleTimer.stop();
        // No tables will come, so the waiting commands are run now and each gets its result before
        // loginRefused is emitted.
        runHeldCommands();
        emit loginRefused(m_link.loginState().refusal());
        break;
    default:
        // Not signed in: the tables are empty or partial, which says nothing
        // of the house. What was published stays, unavailable, until the
        // house has been loaded again.
        m_loading = false;
        // A settle timer left running could end a later loading too early or act on tables that
        // are only partly there.
        m_settleTimer.stop();
        m_publisher->hold();
        runHeldCommands();
        break;
    }
}

// Callable directly as well as from the timer, hence the stop and the check for a loading in
// progress. The order matters: stale device states go before the publisher is released, held
// commands are decoded against the complete tables, and refreshLogSoon would do nothing while
// m_loading is still set.
void Bridge::houseSettled()
{
    m_settleTimer.stop();
    if (!m_loading)
        return;
    m_loading = false;
    qCInfo(lcBridge) << "the house is loaded:" << m_link.mirror().devices.count() << "devices,"
                     << m_link.mirror().zones.count() << "zones," << m_link.mirror().scenes.count() << "scenes";
    const Mirror &house = m_link.mirror();
    m_states.keepDevicesWhere([&house](int key) { return house.devices.contains(key); });
    m_publisher->release();
    m_publisher->removeGone();
    runHeldCommands();
    refreshLogSoon();
}

// With the default 2000 ms, news arriving 1500 ms after the login moves the end of loading from
// 2000 to 3500 ms.
void Bridge::tableNews()
{
    // While loading, every table message puts the end further off.
    if (m_loading)
        m_settleTimer.start();
}

// ---- the house ----------------------------------------------------------------------------

void Bridge::followHouse()
{
    // Called once, from start. The lambdas keep the bare publisher pointer, which holds because
    // m_publisher is set in the constructor and not replaced afterwards.
    House &house = m_link.house();
    HousePublisher *publisher = m_publisher.get();
    const auto device = [this, publisher](int key) {
        tableNews();
        publisher->markChanged(ThingRef::device(key));
    };
    connect(&house, &House::deviceAdded, this, device);
    connect(&house, &House::deviceChanged, this, device);
    // The observed state is forgotten before the device is marked, so what is published next
    // cannot draw on it.
    connect(&house, &House::deviceRemoved, this, [this, device](int key) {
        m_states.forgetDevice(key);
        device(key);
    });
    const auto scene = [this, publisher](int id) {
        tableNews();
        publisher->markChanged(ThingRef::scene(id));
    };
    connect(&house, &House::sceneAdded, this, scene);
    connect(&house, &House::sceneChanged, this, scene);
    connect(&house, &House::sceneRemoved, this, scene);
    connect(&house, &House::zoneAdded, this, &Bridge::zoneChanged);
    connect(&house, &House::zoneChanged, this, &Bridge::zoneChanged);
    // Drops the picture as well, so a zone added later under the same number does not start with
    // it.
    connect(&house, &House::zoneRemoved, this, [this](int id) {
        m_states.forgetSnapshot(id);
        zoneChanged(id);
    });
    connect(&house, &House::zoneArmingChanged, this, &Bridge::armingAnswered);
    connect(&house, &House::armStatesChanged, this, &Bridge::armingAnswered);
    const auto terminal = [this, publisher](const QString &key) {
        tableNews();
        publisher->markChanged(ThingRef::terminal(key));
    };
    connect(&house, &House::terminalAdded, this, terminal);
    connect(&house, &House::terminalChanged, this, terminal);
    connect(&house, &House::terminalRemoved, this, terminal);
    const auto room = [this, publisher](int id) {
        tableNews();
        publisher->markRoomChanged(id);
    };
    connect(&house, &House::roomAdded, this, room);
    connect(&house, &House::roomChanged, this, room);
    connect(&house, &House::roomRemoved, this, room);
    // Users and timers mark nothing for publishing; their messages only show that tables are still
    // arriving.
    connect(&house, &House::userAdded, this, &Bridge::tableNews);
    connect(&house, &House::userChanged, this, &Bridge::tableNews);
    connect(&house, &House::timerAdded, this, &Bridge::tableNews);
    connect(&house, &House::timerChanged, this, &Bridge::tableNews);

    connect(&house, &House::alarmRaised, this, &Bridge::alarmRaised);
    connect(&house, &House::alarmEnded, this, &Bridge::alarmEnded);
    connect(&house, &House::alarmsDisarmed, this, &Bridge::alarmsDisarmed);
    connect(&house, &House::snapshotArrived, this, &Bridge::snapshotArrived);
    connect(&m_link, &CClient::pictureReceived, this, &Bridge::snapshotArrived);
    connect(&house, &House::noticeText, this, [this, publisher](const QString &text) {
        m_states.notice = text;
        publisher->markChanged(ThingRef::notices());
    });
    connect(&house, &House::logRecordReceived, this, &Bridge::logEntryArrived);
    connect(&house, &House::playerVolumeChanged, this, [this, publisher](int volume) {
        // A volume outside 0 to 100 is dropped and the last accepted one stays.
        if (volume < 0 || volume > 100)
            return;
        m_states.volume = volume;
        publisher->markChanged(ThingRef::player());
    });
    connect(&house, &House::playerStatusChanged, this, &Bridge::playerStatusArrived);
}

// The alarm methods come through here too, so during loading an alarm also puts off the settling.
void Bridge::zoneChanged(int zoneId)
{
    tableNews();
    m_publisher->markChanged(ThingRef::zone(zoneId));
    // Its class or armed flag may have moved it in or out of a group's state.
    m_publisher->markChanged(ThingRef::armingGroup(kIndoorGroup));
    m_publisher->markChanged(ThingRef::armingGroup(kOutdoorGroup));
}

// Any arming news ends the wait of both groups, whichever group it concerns.
void Bridge::armingAnswered()
{
    for (int group : {kIndoorGroup, kOutdoorGroup}) {
        m_pendingTimers[group].stop();
        m_states.setPending(group, false);
        m_publisher->markChanged(ThingRef::armingGroup(group));
    }
    refreshLogSoon();
}

// Starts the wait that armingAnswered or the timer's callback ends. Another command for the same
// group starts the full time again.
void Bridge::armingSent(int group)
{
    m_pendingTimers[group].start();
    m_publisher->markChanged(ThingRef::armingGroup(group));
}

void Bridge::alarmRaised(int zoneId, const QString &time)
{
    // Recorded before the zone is marked, so that publishing finds the alarm already in m_states.
    m_states.raiseAlarm(zoneId, time);
    zoneChanged(zoneId);
    m_publisher->publishEvent(m_discovery.zoneEvent(zoneId, QStringLiteral("alarm"), time));
    refreshLogSoon();
}

void Bridge::alarmEnded(int zoneId)
{
    // An alarm already cleared by disarming is unknown here, so "cleared" is not followed by an
    // "ended" event for the same alarm.
    if (!m_states.inAlarm(zoneId))
        return;
    m_states.endAlarm(zoneId);
    zoneChanged(zoneId);
    m_publisher->publishEvent(m_discovery.zoneEvent(zoneId, QStringLiteral("ended"), {}));
}

void Bridge::alarmsDisarmed(int zoneId)
{
    // The zones are collected before endAlarm forgets them. With alarms in zones 3 and 7 and
    // kAllZones given, both are listed, both alarms are ended, and each zone then gets its own
    // "cleared" event. A zone that is not in alarm leaves the list empty, and only the log is
    // refreshed.
    QList<int> cleared;
    if (zoneId == kAllZones) {
        for (const auto &[zone, time] : m_states.alarms())
            cleared << zone;
    } else if (m_states.inAlarm(zoneId)) {
        cleared << zoneId;
    }
    m_states.endAlarm(zoneId);
    for (const int zone : std::as_const(cleared)) {
        zoneChanged(zone);
        m_publisher->publishEvent(m_discovery.zoneEvent(zone, QStringLiteral("cleared"), {}));
    }
    refreshLogSoon();
}

void Bridge::snapshotArrived(const QString &path)
{
    // Files whose names do not parse as a snapshot's are neither read nor removed.
    const std::optional<SnapshotId> id = parseSnapshotName(path);
    if (!id)
        return;
    // The parts are joined without adding a separator, so one of them has to bring it.
    const QString file = QFileInfo(path).isRelative() ? m_link.programDirectory() + path : path;
    QFile picture(file);
    // Exactly 4 MiB still passes. The size is checked before opening, so an oversized file is
    // never read into memory.
    if (picture.size() > kMaxSnapshotBytes || !picture.open(QIODevice::ReadOnly))
        return;
    const QByteArray jpeg = picture.readAll();
    picture.close();
    // Kept in memory for the broker; the folder does not fill up.
    picture.remove();
    // Checked after the removal, so an empty file is deleted too, while the zone keeps its earlier
    // picture.
    if (jpeg.isEmpty())
        return;
    m_states.setSnapshot(id->zone, jpeg);
    m_publisher->markChanged(ThingRef::zone(id->zone));
}

// A running timer is not restarted, unlike the settle timer: with the default 1000 ms, news at 0,
// 300 and 900 ms leads to one request at 1000 ms. Loading needs no request, since houseSettled
// makes one at its end.
void Bridge::refreshLogSoon()
{
    if (m_link.loginState().isLoggedIn() && !m_loading && !m_logTimer.isActive())
        m_logTimer.start();
}

void Bridge::logEntryArrived(const LogEntry &entry)
{
    // The first entry of page 0 is the newest.
    if (!m_awaitingLogHead)
        return;
    m_awaitingLogHead = false;
    // An end marker arriving first means the page has no entries, so the last known line stays.
    if (entry.endsPage())
        return;
    // Empty parts leave no stray spaces: time "12:30", user "guest" and text "armed" give "12:30
    // guest: armed", and without a time "guest: armed".
    QString line = entry.time;
    if (!entry.user.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + entry.user + QLatin1Char(':');
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + entry.text;
    if (line == m_states.lastLogEntry)
        return;
    m_states.lastLogEntry = line;
    m_publisher->markChanged(ThingRef::notices());
}

void Bridge::playerStatusArrived(const PlayerState &status, const QString &track)
{
    // Other numbers leave the known play list alone, and the check also keeps the shift below
    // within range.
    if (status.playList >= 0 && status.playList <= 4) {
        m_states.playlist = status.playList;
        // The play list's tracks tell the row of the current one.
        const unsigned bit = 1u << status.playList;
        // For play list 3 the bit is 8: the first status sets it and asks for the tracks, and
        // later ones find it set and do not ask again while the answer is under way.
        if (!m_link.mirror().musicLists.contains(status.playList) && !(m_listsAsked & bit)) {
            m_listsAsked |= bit;
            m_link.RequestMusic(status.playList);
        }
    }
    if (track == m_states.track)
        return;
    m_states.track = track;
    m_publisher->markChanged(ThingRef::player());
}

} // namespace home::bridge
