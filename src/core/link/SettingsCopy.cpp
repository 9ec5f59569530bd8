/*
 * Keeps the latest server settings while carrying the local lock-screen values over.
 */
#include "link/SettingsCopy.h"

namespace home {

void SettingsCopy::setLockScreen(bool on, int seconds)
{
    m_message.lockScreen = on ? 1 : 0;
    m_message.lockScreenTime = seconds;
}

void SettingsCopy::store(const wire::SystemSettings &message)
{
    wire::SystemSettings incoming = message;
    // Both values must be taken from the old message before the last line overwrites it.
    incoming.lockScreen = m_message.lockScreen;
    incoming.lockScreenTime = m_message.lockScreenTime;
    m_text1 = wire::readText(incoming.serverText1);
    m_text2 = wire::readText(incoming.serverText2);
    m_message = incoming;
}

} // namespace home
