#pragma once
// The client's copy of the server's system settings: the last SystemSettings
// message, whole, so the settings window can change a field and send it back
// unchanged otherwise. Its lock-screen flag and time are not the server's:
// they are this computer's own values from the settings file, and every
// message from the server keeps them.
#include "mirror/HouseRecords.h"

namespace home {

class SettingsCopy
{
public:
    const ServerSettings &settings() const { return m_settings; }

    // The local lock-screen values, kept over every later message.
    void setLockScreen(bool on, int seconds);
    // Seconds without input before the windows return to the home screen;
    // 0 never. A client value only: it never travels.
    int idleHomeSeconds() const { return m_idleHomeSeconds; }
    void setIdleHomeSeconds(int seconds) { m_idleHomeSeconds = seconds; }
    // Takes the settings the server sent, keeping the local lock-screen
    // values.
    void store(const ServerSettings &settings);

private:
    ServerSettings m_settings;
    int m_idleHomeSeconds = 0;
};

} // namespace home
