#pragma once
// Keeps the broker's retained copy of the house in step with the house: what
// changed is described again and only the messages that differ go out; a
// thing the house no longer holds has its configs (and retained states)
// emptied, which makes Home Assistant forget it. After a broker
// (re)connection or Home Assistant's birth everything goes out again.
//
// Changes are gathered and published at the next turn of the event loop, so
// a burst of the server's news (a table arriving) costs one pass. While the
// bridge is not signed in the publisher is held: the server's tables are
// empty then, which says nothing about the house, and changes wait. While the
// house loads after a login only removals wait (holdRemovals): what the house
// holds goes out as it arrives, and a thing (or an entity of one) that is not
// back yet stays published until release() says the house is complete.
//
// The removals go out again with everything else: one lost with a broken
// connection would leave a broker that keeps its retained messages holding
// an entity that is gone, shown available.
#include "bridge/BrokerLink.h"
#include "bridge/Discovery.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

namespace home::bridge {

class HousePublisher : public QObject
{
    Q_OBJECT
public:
    HousePublisher(const Discovery &discovery, const Mirror &house, const ObservedStates &states,
                   BrokerLink &broker, QObject *parent = nullptr);

    // A thing appeared, changed or went.
    void markChanged(const ThingRef &thing);
    // The things whose entities name room `roomId`.
    void markRoomChanged(int roomId);
    // Every thing of the house.
    void markAllChanged();

    // Nothing is published.
    void hold();
    // What the house holds is published; nothing is removed.
    void holdRemovals();
    // Everything is published, removals too.
    void release();
    bool isHeld() const { return m_mode == Mode::Held; }
    bool isHoldingRemovals() const { return m_mode == Mode::AdditionsOnly; }

    // Publishes what changed now (nothing while held or without the broker).
    void flush();
    // Everything the broker should hold, sent again whether or not it changed
    // (while held: what was published before).
    void republishAll();
    // The entities of things the house does not hold any more are removed
    // (after the house was loaded again: what did not come back is gone).
    void removeGone();
    // A message that is not part of the retained copy (an event).
    void publishEvent(const MqttMessage &message);

    bool isPublished(const ThingRef &thing) const { return m_published.contains(thing); }
    int publishedThingCount() const { return static_cast<int>(m_published.size()); }
    bool hasChangesWaiting() const { return !m_dirty.isEmpty(); }

signals:
    // A pass published (or removed) something.
    void published();

private:
    void process(bool force);
    void resendPublished();
    // False when something of it waits for the removals (still to be done).
    bool publishThing(const ThingRef &thing, const ThingMessages &now, bool force, bool *sent);
    bool removeThing(const ThingRef &thing);
    bool send(const MqttMessage &message);
    void scheduleFlush();

    const Discovery &m_discovery;
    const Mirror &m_house;
    const ObservedStates &m_states;
    BrokerLink &m_broker;
    QHash<ThingRef, ThingMessages> m_published;
    // Retained topics emptied and not published since.
    QSet<QByteArray> m_removedTopics;
    // In the order the changes came.
    QList<ThingRef> m_dirtyOrder;
    QSet<ThingRef> m_dirty;
    QTimer m_flushTimer;
    enum class Mode { Held, AdditionsOnly, Full };
    Mode m_mode = Mode::Full;
};

} // namespace home::bridge
