#pragma once
// Typed access to every key of the settings file ./set.txt (INI format).
// Each accessor opens the file, reads or writes its one key and closes it
// again, so several windows and the server link can share the file without
// anyone keeping it open. A missing file or key gives the key's default; so
// does a value that is not a number where a number is expected.
//
// Keys without a group live in [General], the server keys in [server]. Key
// spelling and case are part of the file format ("VOLUME", "bLockScreen",
// "LockScreenTime", "videoleavel" stay exactly so).
#include "settings/SettingsFile.h"

#include <QString>
#include <QVariant>

namespace home {

class PasswordProtector;

class AppSettings
{
public:
    // Number of remembered server addresses, "serverip0" to "serverip9".
    static constexpr int rememberedServerCount = 10;

    explicit AppSettings(QString path = settingsFilePath());

    const QString &path() const { return m_path; }

    // [General] "language": 0 English, 1 Chinese, 2 Russian, 3 Turkish. Default 0.
    int language() const;
    void setLanguage(int language);

    // [General] "codec": 0 UTF-8, 1 GBK, other values the locale's codec. Default 0.
    int codec() const;
    void setCodec(int codec);

    // [server] "VOLUME": alarm volume handed to the media player. Default 50.
    int volume() const;
    void setVolume(int volume);

    // [server] "port": the stored value as is; 0 (the default) means the
    // server link's standard port, a rule the link applies.
    int port() const;
    void setPort(int port);

    // [server] "ip", "user": server address and link user typed in the
    // settings window. Default empty.
    QString serverIp() const;
    void setServerIp(const QString &ip);
    QString serverUser() const;
    void setServerUser(const QString &user);

    // [server] "pass": the link password, stored protected. Reading accepts
    // the plain text of older files.
    QString serverPass(const PasswordProtector &protector) const;
    void setServerPass(const PasswordProtector &protector, const QString &password);

    // [General] "bLockScreen" (0/1, default off) and "LockScreenTime" (default 120).
    bool lockScreen() const;
    void setLockScreen(bool on);
    int lockScreenTime() const;
    void setLockScreenTime(int time);

    // [General] "idlehome": seconds without input after which the open
    // windows close back to the home screen; 0 (the default) never.
    int idleHome() const;
    void setIdleHome(int seconds);

    // [General] "cardfolder": a folder that stands in for the storage card
    // alarm snapshots are exported to (a folder on a network drive, or the
    // demo's export folder). Default empty: a mounted card is looked for.
    QString cardFolder() const;
    void setCardFolder(const QString &folder);

    // [General] "lastip": the address of the last successful login. Default empty.
    QString lastIp() const;
    void setLastIp(const QString &ip);

    // [General] "serverip0" .. "serverip9": remembered server addresses.
    // An index outside 0..9 reads empty and is not written.
    QString serverIpAt(int index) const;
    void setServerIpAt(int index, const QString &ip);

    // [General] "bsave": "Keep me signed in". Default off.
    bool keepSignedIn() const;
    void setKeepSignedIn(bool on);
    // [General] "autologin": "Sign in automatically" with the remembered
    // login when the program starts. Default off; it counts only together
    // with "Keep me signed in".
    bool autoSignIn() const;
    void setAutoSignIn(bool on);
    // [General] "askdisarm": "Ask who disarms": disarming from the home
    // screen or the arming window first asks a user of the house to sign,
    // as the alarm window does. Default off.
    bool askWhoDisarms() const;
    void setAskWhoDisarms(bool on);

    // [General] "loguser" and "logpass": the remembered login. The password is
    // stored protected; reading accepts the plain text of older files.
    QString logUser() const;
    void setLogUser(const QString &user);
    QString logPass(const PasswordProtector &protector) const;
    void setLogPass(const PasswordProtector &protector, const QString &password);

    // [General] "blocal": "Local login". Default off.
    bool localLogin() const;
    void setLocalLogin(bool on);

    // [General] "videoleavel": video quality, 1 "High quality", 0 "Fast". Default 0.
    int videoLevel() const;
    void setVideoLevel(int level);

    // [General] "countryselect" (default -1) and "country" (default "86"):
    // the alarm phone settings' country choice and telephone code.
    int countrySelect() const;
    void setCountrySelect(int index);
    QString country() const;
    void setCountry(const QString &code);

    // [General] "musicmode": the music player's play mode, 0 in order, 1
    // random, 2 repeat. Default 0; other values read as 0.
    int musicMode() const;
    void setMusicMode(int mode);

    // [General] "fullscreen": not 0 fills the screen with the program,
    // scaled up to fit (as the option --fullscreen does). Default 0.
    bool fullScreen() const;

private:
    int readInt(const char *group, const char *key, int fallback) const;
    QString readString(const char *group, const char *key, const QString &fallback = {}) const;
    void write(const char *group, const char *key, const QVariant &value) const;

    QString m_path;
};

} // namespace home
