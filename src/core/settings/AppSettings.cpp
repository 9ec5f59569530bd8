/*
 * Keeps the client's preferences in one INI file, each behind a small typed accessor. The
 * accessors hold no values: each call opens its own QSettings on the stored path, so a getter sees
 * what the last setter stored. Most go through readInt(), readString() and write(), which enter
 * the key's group with a GroupScope; only the numbered server addresses open the file themselves.
 * Passwords pass through a PasswordProtector the caller supplies, in both directions.
 */
#include "settings/AppSettings.h"

#include "settings/PasswordProtector.h"

#include <QSettings>

namespace home {

namespace {

// Group names as they appear in the file; nullptr means no group ([General]).
constexpr const char *noGroup = nullptr;
constexpr const char *serverGroup = "server";

// Enters a group on construction and leaves it on destruction, so an early return such as the one
// in readInt() cannot skip endGroup(). Declare it after the QSettings it refers to: it is then
// destroyed first, while that object still exists. With a null group it does nothing and keys stay
// at the top level.
class GroupScope
{
public:
    GroupScope(QSettings &settings, const char *group) : m_settings(settings), m_active(group)
    {
        if (m_active)
            m_settings.beginGroup(QLatin1String(group));
    }
    ~GroupScope()
    {
        if (m_active)
            m_settings.endGroup();
    }
    // A copy would call endGroup() a second time for a single beginGroup().
    GroupScope(const GroupScope &) = delete;
    GroupScope &operator=(const GroupScope &) = delete;

private:
    QSettings &m_settings;
    bool m_active;
};

// Index 0 gives "serverip0".
QString serverIpKey(int index)
{
    return QStringLiteral("serverip%1").arg(index);
}

} // namespace

AppSettings::AppSettings(QString path) : m_path(std::move(path)) {}

int AppSettings::readInt(const char *group, const char *key, int fallback) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    GroupScope scope(settings, group);
    const QVariant value = settings.value(QLatin1String(key));
    // An absent key is told apart here from one whose text is no number, though both end in the
    // fallback.
    if (!value.isValid())
        return fallback;
    bool ok = false;
    // INI values come back as text, so the number is parsed from the trimmed string. For the
    // volume, " 70 " reads as 70, while "loud", an empty value or a number too large for an int
    // gives the fallback 50.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

QString AppSettings::readString(const char *group, const char *key, const QString &fallback) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    GroupScope scope(settings, group);
    // The fallback serves only an absent key; a key stored with an empty value reads as an empty
    // string.
    return settings.value(QLatin1String(key), fallback).toString();
}

void AppSettings::write(const char *group, const char *key, const QVariant &value) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    GroupScope scope(settings, group);
    settings.setValue(QLatin1String(key), value);
    // Destruction writes the file; a file that cannot be written loses the
    // change silently, as every other settings write does.
}

int AppSettings::language() const { return readInt(noGroup, "language", 0); }
void AppSettings::setLanguage(int language) { write(noGroup, "language", language); }

int AppSettings::codec() const { return readInt(noGroup, "codec", 0); }
void AppSettings::setCodec(int codec) { write(noGroup, "codec", codec); }

int AppSettings::volume() const { return readInt(serverGroup, "VOLUME", 50); }
void AppSettings::setVolume(int volume) { write(serverGroup, "VOLUME", volume); }

int AppSettings::port() const { return readInt(serverGroup, "port", 0); }
void AppSettings::setPort(int port) { write(serverGroup, "port", port); }

QString AppSettings::serverIp() const { return readString(serverGroup, "ip"); }
void AppSettings::setServerIp(const QString &ip) { write(serverGroup, "ip", ip); }

QString AppSettings::serverUser() const { return readString(serverGroup, "user"); }
void AppSettings::setServerUser(const QString &user) { write(serverGroup, "user", user); }

// The file holds what protect() returned, and that same text goes to reveal(), so reading needs a
// protector that can undo the one used for writing.
QString AppSettings::serverPass(const PasswordProtector &protector) const
{
    return protector.reveal(readString(serverGroup, "pass"));
}

void AppSettings::setServerPass(const PasswordProtector &protector, const QString &password)
{
    write(serverGroup, "pass", protector.protect(password));
}

// Flags are written as 1 or 0 and read as numbers: a 2 in the file counts as on, while the word
// "true" is no number and counts as off.
bool AppSettings::lockScreen() const { return readInt(noGroup, "bLockScreen", 0) != 0; }
void AppSettings::setLockScreen(bool on) { write(noGroup, "bLockScreen", on ? 1 : 0); }

int AppSettings::lockScreenTime() const { return readInt(noGroup, "LockScreenTime", 120); }
void AppSettings::setLockScreenTime(int time) { write(noGroup, "LockScreenTime", time); }

int AppSettings::idleHome() const { return readInt(noGroup, "idlehome", 0); }
bool AppSettings::fullScreen() const { return readInt(noGroup, "fullscreen", 0) != 0; }
void AppSettings::setIdleHome(int seconds) { write(noGroup, "idlehome", seconds); }

int AppSettings::musicMode() const
{
    const int mode = readInt(noGroup, "musicmode", 0);
    // The range is checked on reading, not on writing: a 3 or a -1 in the file reads as mode 0.
    return (mode >= 0 && mode <= 2) ? mode : 0;
}
void AppSettings::setMusicMode(int mode) { write(noGroup, "musicmode", mode); }

QString AppSettings::cardFolder() const { return readString(noGroup, "cardfolder"); }
void AppSettings::setCardFolder(const QString &folder) { write(noGroup, "cardfolder", folder); }

QString AppSettings::lastIp() const { return readString(noGroup, "lastip"); }
void AppSettings::setLastIp(const QString &ip) { write(noGroup, "lastip", ip); }

QString AppSettings::serverIpAt(int index) const
{
    // An index outside the remembered servers gives a null string without opening the file.
    if (index < 0 || index >= rememberedServerCount)
        return {};
    QSettings settings(m_path, QSettings::IniFormat);
    // These keys sit at the top level of the file, so no GroupScope is needed.
    return settings.value(serverIpKey(index)).toString();
}

void AppSettings::setServerIpAt(int index, const QString &ip)
{
    // An index out of range is dropped here, and the caller is not told.
    if (index < 0 || index >= rememberedServerCount)
        return;
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(serverIpKey(index), ip);
}

bool AppSettings::keepSignedIn() const { return readInt(noGroup, "bsave", 0) != 0; }
void AppSettings::setKeepSignedIn(bool on) { write(noGroup, "bsave", on ? 1 : 0); }

bool AppSettings::autoSignIn() const { return readInt(noGroup, "autologin", 0) != 0; }
void AppSettings::setAutoSignIn(bool on) { write(noGroup, "autologin", on ? 1 : 0); }

bool AppSettings::askWhoDisarms() const { return readInt(noGroup, "askdisarm", 0) != 0; }
void AppSettings::setAskWhoDisarms(bool on) { write(noGroup, "askdisarm", on ? 1 : 0); }

QString AppSettings::logUser() const { return readString(noGroup, "loguser"); }
void AppSettings::setLogUser(const QString &user) { write(noGroup, "loguser", user); }

// Kept under its own top-level key, apart from "pass" in the server group, so the two passwords
// never overwrite each other.
QString AppSettings::logPass(const PasswordProtector &protector) const
{
    return protector.reveal(readString(noGroup, "logpass"));
}

void AppSettings::setLogPass(const PasswordProtector &protector, const QString &password)
{
    write(noGroup, "logpass", protector.protect(password));
}

bool AppSettings::localLogin() const { return readInt(noGroup, "blocal", 0) != 0; }
void AppSettings::setLocalLogin(bool on) { write(noGroup, "blocal", on ? 1 : 0); }

// The spelling of the key is part of the file format: with another one, levels already stored
// would read as 0.
int AppSettings::videoLevel() const { return readInt(noGroup, "videoleavel", 0); }
void AppSettings::setVideoLevel(int level) { write(noGroup, "videoleavel", level); }

// The fallback -1 tells a selection never made from index 0.
int AppSettings::countrySelect() const { return readInt(noGroup, "countryselect", -1); }
void AppSettings::setCountrySelect(int index) { write(noGroup, "countryselect", index); }

// The code is kept as text, and "86" stands in only while the key is absent.
QString AppSettings::country() const { return readString(noGroup, "country", QStringLiteral("86")); }
void AppSettings::setCountry(const QString &code) { write(noGroup, "country", code); }

} // namespace home
