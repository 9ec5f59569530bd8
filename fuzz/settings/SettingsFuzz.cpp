// Puts arbitrary bytes in ./set.txt of a scratch working folder, then reads
// the file the way the program does: every AppSettings getter (the
// remembered passwords through the real password protection), the lookup
// service's group and the camera group. The file must never be changed by
// reading it.
#include "CameraSettings.h"
#include "login/RemoteDomainLookup.h"
#include "secret/KeyStore.h"
#include "secret/SecretBox.h"
#include "settings/AppSettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/time.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// A fixed key: a stored "enc1:" value is opened like on the user's computer.
class FixedKey : public home::KeyStore
{
public:
    QByteArray fetchKey(bool) override { return QByteArray(keySize, '\x5a'); }
};

QTemporaryDir *g_folder = nullptr;
long g_round = 0;

volatile int g_sink;

void use(const QString &text)
{
    g_sink = static_cast<int>(text.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/fuzz_settings-XXXXXX"));
    g_folder = &folder;
    if (!g_folder->isValid() || !QDir::setCurrent(g_folder->path()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 14)
        return 0;
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(QStringLiteral("set.txt"));
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(content) == content.size());
    }
    // Settings readers cache a file by its size and time; a new time per
    // input makes every input read afresh.
    ++g_round;
    const timeval times[2] = {{g_round, 0}, {g_round, 0}};
    require(utimes("set.txt", times) == 0);

    const home::AppSettings settings;
    const home::SecretBox protector(std::make_unique<FixedKey>());
    g_sink = settings.language() + settings.codec() + settings.volume() + settings.port()
             + settings.lockScreen() + settings.lockScreenTime() + settings.idleHome()
             + settings.keepSignedIn() + settings.localLogin() + settings.videoLevel()
             + settings.countrySelect();
    const int mode = settings.musicMode();
    require(mode >= 0 && mode <= 2);
    use(settings.serverIp());
    use(settings.serverUser());
    use(settings.serverPass(protector));
    use(settings.cardFolder());
    use(settings.lastIp());
    for (int i = -1; i <= home::AppSettings::rememberedServerCount; ++i)
        use(settings.serverIpAt(i));
    require(settings.serverIpAt(-1).isEmpty());
    require(settings.serverIpAt(home::AppSettings::rememberedServerCount).isEmpty());
    use(settings.logUser());
    use(settings.logPass(protector));
    use(settings.country());

    const home::login::LookupConfig lookup = home::login::LookupConfig::fromSettings();
    require(lookup.timeoutMs > 0);
    for (const QString &host : lookup.hosts)
        use(host);
    const lcipc::CameraSettings camera = lcipc::CameraSettings::Load();
    use(camera.user + camera.password + camera.ftpUser);

    QFile file(QStringLiteral("set.txt"));
    require(file.open(QIODevice::ReadOnly));
    require(file.readAll() == content);
    return 0;
}
