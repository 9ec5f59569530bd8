/*
 * Replaces the stored settings whole with each server message, after putting the local lock-screen
 * values into it.
 */
#include "link/SettingsCopy.h"

namespace home {

void SettingsCopy::setLockScreen(bool on, int seconds)
{
    m_settings.setLockScreen(on, seconds);
}

void SettingsCopy::store(const ServerSettings &settings)
{
    ServerSettings incoming = settings;
    incoming.keepLockScreenOf(m_settings);
    m_settings = incoming;
}

} // namespace home
