#pragma once
// Decodes every message the server sends, applies it to the house and
// announces what changed or what the server told (home::House), for every
// window and other consumer that follows the house. A few messages act on
// their own besides: an alarm plays the alarm sound, the server's time sets
// the client clock, a taken wireless code is reported in the window layer's
// warning box, and alarm snapshots are fetched chunk by chunk, one after the
// other from the link's download queue. Nothing here knows a window.
#include "link/AlarmPictureTransfer.h"
#include "wire/Messages.h"

#include <QString>

class CClient;

namespace home {

class MainWindowHooks;

class InboundDispatch
{
public:
    InboundDispatch(CClient &link, const QString &programDirectory);

    // `message` holds `length` bytes that begin with the header; they stay
    // valid during the call only. True for every message type the client
    // handles (also when the message is too short to be read, which is then
    // ignored), false for every other type.
    bool Dispatch(const char *message, int length);

    // Text of the warning for a wireless code already taken by remote `value`.
    static QString codeTakenText(int value);

private:
    MainWindowHooks &hooks() const;

    void terminalState(const char *message, int length);
    void notice(const wire::Notice &notice);
    void loginResult(int resultCode);
    void alarmRaised(int zoneId, const QString &alarmTime);
    void userMessage(wire::MessageType type, const wire::UserMessage &message);
    void zoneMessage(wire::MessageType type, const wire::ZoneMessage &message);
    void deviceMessage(wire::MessageType type, const wire::DeviceMessage &message);
    void sceneMessage(wire::MessageType type, const wire::SceneMessage &message);
    void timerMessage(wire::MessageType type, const wire::TimerMessage &message);
    void zoneArmMap(const wire::ZoneArmMap &message);
    void showText(const char *message, int length);
    void pictureChunk(const char *message, int length);
    // The download queue moves on when the picture it waited for is complete.
    void pictureFetched(const QString &localPath);
    void systemSettings(const wire::SystemSettings &message);
    void roomMessage(wire::MessageType type, const wire::RoomMessage &message);
    void armState(const wire::ArmState &message);
    void trackMessage(wire::MessageType type, const wire::TrackMessage &message);
    void playerStatus(const char *message, int length);

    CClient &m_link;
    AlarmPictureTransfer m_pictures;
};

} // namespace home
