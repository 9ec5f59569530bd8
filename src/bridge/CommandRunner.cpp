/*
 * Carries out one decoded command: sends it over the link, notes in the shared ObservedStates what
 * the entities now show, and reports the outcome in a Result. run() settles refusals and commands
 * that need no sending, then requires a signed-in link, and only then hands the command to the
 * method for its kind. That method sends first and notes second, and the things it lists as
 * changed are the ones whose state needs publishing again. Disarming, and arming when the options
 * ask for it, must pass the code check before anything is sent.
 */
#include "bridge/CommandRunner.h"

#include "bridge/BridgeLogging.h"
#include "commands/HomeControl.h"
#include "commands/Music.h"
#include "commands/Security.h"
#include "link/Client.h"

namespace home::bridge {

using namespace command;

namespace {

// Leaves done false and the changed list empty, so a refusal never causes a state to be published.
CommandRunner::Result refused(const QString &reason)
{
    CommandRunner::Result result;
    result.refusal = reason;
    return result;
}

// An empty list means the command went through but no published state differs.
CommandRunner::Result doneWith(QList<ThingRef> changed = {})
{
    CommandRunner::Result result;
    result.done = true;
    result.changed = std::move(changed);
    return result;
}

} // namespace

// Keeps references to the link, the states and the code check, so all three must outlive the
// runner. The options are copied.
CommandRunner::CommandRunner(CClient &link, ObservedStates &states, OperatorCodeCheck &codes, Options options)
    : m_link(link)
    , m_states(states)
    , m_codes(codes)
    , m_options(options)
{
}

CommandRunner::Result CommandRunner::run(const Command &command)
{
    if (const auto *refusal = std::get_if<Refusal>(&command))
        return refused(refusal->reason);
    // These two succeed even while signed out because the login test comes after them. Nothing is
    // republished here: a caller that sees RepublishAll has to do that itself.
    if (std::holds_alternative<Nothing>(command) || std::holds_alternative<RepublishAll>(command))
        return doneWith();
    // The link would drop it; say so rather than show a state nobody set.
    if (!m_link.loginState().isLoggedIn())
        return refused(QStringLiteral("not signed in to the home server"));
    // std::visit needs an overload for every alternative of Command, so a new command type will
    // not compile until it is added here. The first three overloads only satisfy that rule, as
    // run() has already returned for them.
    struct Visitor
    {
        CommandRunner &runner;
        Result operator()(const Refusal &) const { return {}; }
        Result operator()(const Nothing &) const { return {}; }
        Result operator()(const RepublishAll &) const { return {}; }
        Result operator()(const SwitchDevice &c) const { return runner.switchDevice(c); }
        Result operator()(const DimLight &c) const { return runner.dimLight(c); }
        Result operator()(const StopCurtain &c) const { return runner.stopCurtain(c); }
        Result operator()(const PressRemoteKey &c) const { return runner.pressRemoteKey(c); }
        Result operator()(const StartScene &c) const { return runner.startScene(c); }
        Result operator()(const ArmGroup &c) const { return runner.armGroup(c); }
        Result operator()(const PlayerTransport &c) const { return runner.playerTransport(c); }
        Result operator()(const SetVolume &c) const { return runner.setVolume(c); }
    };
    return std::visit(Visitor{*this}, command);
}

// Serves lights, curtains and appliances alike; for a curtain, on means open. The send gives no
// result that is looked at, so the state noted is the one asked for, not one the server confirmed.
CommandRunner::Result CommandRunner::switchDevice(const SwitchDevice &c)
{
    HomeControl(m_link).switchDevice(c.deviceKey, c.on);
    m_states.setSwitched(c.deviceKey, c.on);
    return doneWith({ThingRef::device(c.deviceKey)});
}

CommandRunner::Result CommandRunner::dimLight(const DimLight &c)
{
    // The dimmer popup's slider: the level alone, which also lights the lamp.
    HomeControl(m_link).dim(c.deviceKey, c.level);
    m_states.setDimmed(c.deviceKey, c.level);
    return doneWith({ThingRef::device(c.deviceKey)});
}

CommandRunner::Result CommandRunner::stopCurtain(const StopCurtain &c)
{
    HomeControl(m_link).stopCurtain(c.deviceKey);
    m_states.setStopped(c.deviceKey);
    return doneWith({ThingRef::device(c.deviceKey)});
}

// A key press has no on, off or level to note, so nothing is listed as changed.
CommandRunner::Result CommandRunner::pressRemoteKey(const PressRemoteKey &c)
{
    HomeControl(m_link).pressRemoteKey(c.deviceKey, c.key);
    return doneWith();
}

CommandRunner::Result CommandRunner::startScene(const StartScene &c)
{
    HomeControl(m_link).startScene(c.sceneId);
    // The scene switches its devices: they show what it set.
    QList<ThingRef> changed;
    // The command has already gone out at this point. A scene absent from the mirror still counts
    // as done, but no device states can be derived from it.
    const Scene *scene = m_link.mirror().scenes.find(c.sceneId);
    if (!scene)
        return doneWith();
    const struct
    {
        Scene::Row row;
        DeviceCategory category;
    } rows[] = {{Scene::Row::Lights, DeviceCategory::Light},
                {Scene::Row::Curtains, DeviceCategory::Curtain},
                {Scene::Row::Appliances, DeviceCategory::Appliance}};
    for (const auto &entry : rows) {
        const ConstStateRow states = scene->states(entry.row);
        // Position n in a row stands for device number n of that category. The second bound keeps
        // n inside the category's own numbers, so the key built from it cannot run into another
        // category.
        for (int n = 0; n < states.size() && n < kNumbersPerCategory; ++n) {
            const DeviceState state = states.at(n);
            const int key = deviceKey(entry.category, n);
            // Only a plain On or Off says what the device will show. Any other state, or a key
            // without a device in the house, leaves the noted state as it was.
            if ((state != DeviceState::On && state != DeviceState::Off) || !m_link.mirror().devices.contains(key))
                continue;
            m_states.setSwitched(key, state == DeviceState::On);
            changed << ThingRef::device(key);
        }
    }
    return doneWith(changed);
}

CommandRunner::Result CommandRunner::armGroup(const ArmGroup &c)
{
    // A disarm needs a code whatever the options say, so signer is filled whenever the disarm log
    // entry below uses it. It stays default only for an arming without a code, which never reads
    // it.
    const bool needsCode = !c.arm || m_options.armNeedsCode;
    OperatorCodeCheck::Verdict signer;
    if (needsCode) {
        if (!c.code)
            return refused(QStringLiteral("%1 needs a code").arg(c.arm ? "arming" : "disarming"));
        signer = m_codes.verify(*c.code);
        if (!signer.accepted)
            return refused(signer.reason);
        // As at the operator login: an advanced user becomes the operator
        // named in the log entries the client writes.
        if (signer.advanced)
            m_link.SetOperatorName(signer.user);
    }

    SecurityCommands security(m_link);
    Result result = doneWith({ThingRef::armingGroup(c.group)});
    if (!c.arm) {
        // A zone of the group in alarm is cleared as from the alarm window,
        // one zone after the other.
        QList<int> alarmed;
        // The group number is compared with the zone class directly, so the two share one
        // numbering. The list is complete before the first command goes out, which keeps the sends
        // out of the loop over the alarms.
        for (const auto &[zone, time] : m_states.alarms()) {
            const Zone *record = m_link.mirror().zones.find(zone);
            if (record && static_cast<int>(record->zoneClass()) == c.group)
                alarmed << zone;
        }
        for (const int zone : std::as_const(alarmed)) {
            security.disarmZone(zone);
            m_link.WriteLog(QString::fromLatin1(kAlarmClearedLogText), static_cast<int>(wire::LogKind::Alarm));
        }
    }
    // The home screen's group buttons: sent whatever the group's state.
    security.armGroup(c.group, c.arm);
    if (!c.arm)
        security.logDisarmedBy(signer.user, c.group == Mirror::kIndoorGroup ? QStringLiteral("Indoor zones disarmed")
                                                                           : QStringLiteral("Outdoor zones disarmed"));
    // Until the pending mark is lifted the group reads as pending rather than by its zones' armed
    // flags. armingSent tells the caller which group is waiting.
    m_states.setPending(c.group, true);
    result.armingSent = c.group;
    return result;
}

// indexOf finds the first match, so a title listed twice gives the earlier row: "b" in a, b, b is
// row 1. A missing play list, an empty track or a title not in the list gives row 0.
int CommandRunner::currentTrackRow() const
{
    const QStringList *tracks = m_link.mirror().musicLists.find(m_states.playlist);
    if (!tracks || m_states.track.isEmpty())
        return 0;
    const qsizetype row = tracks->indexOf(m_states.track);
    return row < 0 ? 0 : static_cast<int>(row);
}

CommandRunner::Result CommandRunner::playerTransport(const PlayerTransport &c)
{
    MusicCommands music(m_link);
    // Play and pause name both the play list and a row, while stop, next and previous name the
    // play list alone. The noted track is not altered here, so no change is reported.
    const int playlist = m_states.playlist;
    switch (c.action) {
    case PlayerTransport::Action::Play:
        music.play(playlist, currentTrackRow());
        break;
    case PlayerTransport::Action::Pause:
        music.pause(playlist, currentTrackRow());
        break;
    case PlayerTransport::Action::Stop:
        music.stop(playlist);
        break;
    case PlayerTransport::Action::Next:
        music.next(playlist);
        break;
    case PlayerTransport::Action::Previous:
        music.previous(playlist);
        break;
    }
    return doneWith();
}

CommandRunner::Result CommandRunner::setVolume(const SetVolume &c)
{
    MusicCommands(m_link).setVolume(c.volume);
    m_states.volume = c.volume;
    return doneWith({ThingRef::player()});
}

} // namespace home::bridge
