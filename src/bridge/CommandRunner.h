#pragma once
// Carries out a decoded command through the core's domain commands, sending
// the same messages the windows send for the same action, and notes what the
// house's entities now show (the last command is a device's state). Codes are
// checked here: a disarm needs a user of the house to sign for it, as the
// windows' operator login does, and so does an arming when the settings say
// so.
#include "bridge/CommandDecoder.h"
#include "bridge/Discovery.h"
#include "bridge/ObservedStates.h"
#include "bridge/OperatorCodeCheck.h"

#include <QList>
#include <QString>

class CClient;

namespace home::bridge {

class CommandRunner
{
public:
    struct Options
    {
        bool armNeedsCode = false;
    };
    struct Result
    {
        bool done = false;
        QString refusal;          // why nothing was sent
        QList<ThingRef> changed;  // things whose published state changed
        std::optional<int> armingSent; // an arming group whose command waits for the server
    };

    // Written to the event log with every alarm cleared, as the alarm window does.
    static constexpr char kAlarmClearedLogText[] = "The user disarm all defense zones!";

    CommandRunner(CClient &link, ObservedStates &states, OperatorCodeCheck &codes, Options options);

    Result run(const Command &command);

private:
    Result switchDevice(const command::SwitchDevice &c);
    Result dimLight(const command::DimLight &c);
    Result stopCurtain(const command::StopCurtain &c);
    Result pressRemoteKey(const command::PressRemoteKey &c);
    Result startScene(const command::StartScene &c);
    Result armGroup(const command::ArmGroup &c);
    Result playerTransport(const command::PlayerTransport &c);
    Result setVolume(const command::SetVolume &c);
    // The row of the player's current track in its play list; 0 when unknown.
    int currentTrackRow() const;

    CClient &m_link;
    ObservedStates &m_states;
    OperatorCodeCheck &m_codes;
    Options m_options;
};

} // namespace home::bridge
