#include "bridge/HousePublisher.h"

#include "bridge/BridgeLogging.h"

namespace home::bridge {

namespace {

// The retained copy goes out at QoS 0: after every (re)connection all of it
// is sent again, so nothing a broken connection loses stays lost, and the
// broker does not hold a burst of the whole house to a few messages in
// flight. Events are not sent again: they go at QoS 1.
constexpr int kRetainedQos = 0;
constexpr int kEventQos = 1;

bool holdsTopic(const QList<MqttMessage> &messages, const QByteArray &topic)
{
    return std::any_of(messages.cbegin(), messages.cend(), [&](const MqttMessage &m) { return m.topic == topic; });
}

bool holdsMessage(const QList<MqttMessage> &messages, const MqttMessage &message)
{
    return messages.contains(message);
}

} // namespace

HousePublisher::HousePublisher(const Discovery &discovery, const Mirror &house, const ObservedStates &states,
                               BrokerLink &broker, QObject *parent)
    : QObject(parent)
    , m_discovery(discovery)
    , m_house(house)
    , m_states(states)
    , m_broker(broker)
{
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &HousePublisher::flush);
}

void HousePublisher::markChanged(const ThingRef &thing)
{
    if (!m_dirty.contains(thing)) {
        m_dirty.insert(thing);
        m_dirtyOrder << thing;
    }
    scheduleFlush();
}

void HousePublisher::markRoomChanged(int roomId)
{
    for (const auto &[key, device] : m_house.devices)
        if (device.roomId() == roomId)
            markChanged(ThingRef::device(key));
}

void HousePublisher::markAllChanged()
{
    for (const ThingRef &thing : m_discovery.things(m_house))
        markChanged(thing);
}

void HousePublisher::hold()
{
    m_mode = Mode::Held;
}

void HousePublisher::holdRemovals()
{
    m_mode = Mode::AdditionsOnly;
    scheduleFlush();
}

void HousePublisher::release()
{
    m_mode = Mode::Full;
    scheduleFlush();
}

void HousePublisher::scheduleFlush()
{
    if (m_mode != Mode::Held && !m_flushTimer.isActive())
        m_flushTimer.start();
}

void HousePublisher::flush()
{
    process(false);
}

void HousePublisher::republishAll()
{
    markAllChanged();
    process(true);
    // After the house: a topic it publishes again is no longer a removal.
    if (m_broker.isConnected()) {
        for (const QByteArray &topic : std::as_const(m_removedTopics))
            m_broker.publish(topic, {}, true, kRetainedQos);
    }
}

void HousePublisher::removeGone()
{
    QList<ThingRef> gone;
    for (auto it = m_published.cbegin(); it != m_published.cend(); ++it)
        if (!m_discovery.describe(it.key(), m_house, m_states))
            gone << it.key();
    for (const ThingRef &thing : std::as_const(gone))
        markChanged(thing);
    flush();
}

void HousePublisher::publishEvent(const MqttMessage &message)
{
    send(message);
}

void HousePublisher::resendPublished()
{
    for (auto it = m_published.cbegin(); it != m_published.cend(); ++it) {
        for (const MqttMessage &message : it.value().configs)
            send(message);
        for (const MqttMessage &message : it.value().states)
            send(message);
    }
}

void HousePublisher::process(bool force)
{
    if (!m_broker.isConnected())
        return;
    if (m_mode == Mode::Held) {
        // The house is not to be trusted now (not signed in): a broker that
        // forgot gets back what it had.
        if (force)
            resendPublished();
        return;
    }
    m_flushTimer.stop();
    const bool removals = m_mode == Mode::Full;
    const QList<ThingRef> changed = std::exchange(m_dirtyOrder, {});
    m_dirty.clear();
    bool any = false;
    QSet<ThingRef> done;
    // What is to be removed, while the house loads: done once it is complete.
    QList<ThingRef> waiting;
    for (const ThingRef &thing : changed) {
        if (const std::optional<ThingMessages> now = m_discovery.describe(thing, m_house, m_states)) {
            done.insert(thing);
            if (!publishThing(thing, *now, force, &any))
                waiting << thing;
        } else if (removals) {
            done.insert(thing);
            any = removeThing(thing) || any;
        } else {
            waiting << thing;
        }
    }
    for (const ThingRef &thing : std::as_const(waiting)) {
        if (!m_dirty.contains(thing)) {
            m_dirty.insert(thing);
            m_dirtyOrder << thing;
        }
    }
    if (force) {
        // Things kept from before the house was last loaded, not back yet.
        for (auto it = m_published.cbegin(); it != m_published.cend(); ++it) {
            if (done.contains(it.key()))
                continue;
            for (const MqttMessage &message : it.value().configs)
                send(message);
            for (const MqttMessage &message : it.value().states)
                send(message);
            any = true;
        }
    }
    if (any)
        emit published();
}

bool HousePublisher::publishThing(const ThingRef &thing, const ThingMessages &now, bool force, bool *sent)
{
    const auto before = m_published.constFind(thing);
    const bool known = before != m_published.cend();
    const bool removals = m_mode == Mode::Full;
    // Configs first: Home Assistant reads a state only for an entity it has.
    for (const MqttMessage &message : now.configs)
        if (force || !known || !holdsMessage(before->configs, message))
            *sent = send(message) || *sent;
    for (const MqttMessage &message : now.states)
        if (force || !known || !holdsMessage(before->states, message))
            *sent = send(message) || *sent;
    ThingMessages kept = now;
    if (known) {
        // Entities and states the thing no longer has: removed, or, while
        // the house loads, kept as published until it is complete.
        for (const MqttMessage &message : before->states) {
            if (holdsTopic(now.states, message.topic))
                continue;
            if (removals)
                *sent = send({message.topic, {}, true}) || *sent;
            else
                kept.states << message;
        }
        for (const MqttMessage &message : before->configs) {
            if (holdsTopic(now.configs, message.topic))
                continue;
            if (removals)
                *sent = send({message.topic, {}, true}) || *sent;
            else
                kept.configs << message;
        }
    }
    const bool complete = kept.configs.size() == now.configs.size() && kept.states.size() == now.states.size();
    m_published.insert(thing, std::move(kept));
    return complete;
}

bool HousePublisher::removeThing(const ThingRef &thing)
{
    const auto before = m_published.constFind(thing);
    if (before == m_published.cend())
        return false;
    for (const MqttMessage &config : before->configs)
        qCInfo(lcBridge) << "removing" << config.topic << "- the house no longer has it";
    // The retained states first, so that an entity made again later does
    // not come back with the state of this one.
    for (const MqttMessage &message : before->states)
        send({message.topic, {}, true});
    for (const MqttMessage &message : before->configs)
        send({message.topic, {}, true});
    m_published.erase(before);
    return true;
}

bool HousePublisher::send(const MqttMessage &message)
{
    qCDebug(lcBridge) << "publish" << message.topic << message.payload.size() << "bytes";
    if (message.retain && message.payload.isEmpty())
        m_removedTopics.insert(message.topic);
    else if (message.retain)
        m_removedTopics.remove(message.topic);
    return m_broker.publish(message.topic, message.payload, message.retain, message.retain ? kRetainedQos : kEventQos);
}

} // namespace home::bridge
