#pragma once
// The client's copy of the server's system settings: the last SystemSettings
// message, whole (96 bytes), so the settings window can change a field and
// send it back unchanged otherwise. Its lock-screen flag and time are not the
// server's: they are this computer's own values from the settings file, and
// every message from the server keeps them.
#include "wire/Messages.h"

#include <QString>

namespace home {

class SettingsCopy
{
public:
    const wire::SystemSettings &message() const { return m_message; }
    // The two server texts of the last message, decoded; the settings window
    // sends them back.
    const QString &text1() const { return m_text1; }
    const QString &text2() const { return m_text2; }

    // The local lock-screen values, kept over every later message.
    void setLockScreen(bool on, int seconds);
    // Seconds without input before the windows return to the home screen;
    // 0 never. A client value only: it never travels.
    int idleHomeSeconds() const { return m_idleHomeSeconds; }
    void setIdleHomeSeconds(int seconds) { m_idleHomeSeconds = seconds; }
    // Takes a SystemSettings message from the server, keeping the local
    // lock-screen values.
    void store(const wire::SystemSettings &message);

private:
    wire::SystemSettings m_message = wire::makeMessage<wire::SystemSettings>();
    QString m_text1;
    QString m_text2;
    int m_idleHomeSeconds = 0;
};

} // namespace home
