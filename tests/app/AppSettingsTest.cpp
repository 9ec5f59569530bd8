/*
 * Checks the settings store through the text of its INI file: the defaults when there is no file,
 * the exact key and group each setter writes, what the getters make of hand-written text, and two
 * holders sharing one file. An AppSettings built without a path works on ./set.txt in the working
 * directory, so the tests create their TempProgramDir first. Each table row carries lambdas that
 * write or read one setting, which lets a single test body serve the whole table. Passwords go
 * through a MarkingProtector, whose output can be worked out by hand.
 */
#include "settings/AppSettings.h"
#include "settings/PasswordProtector.h"

#include "TempProgramDir.h"

#include <algorithm>
#include <functional>

namespace {

using home::AppSettings;

// Stands in for the real protection: marks and reverses, so a test can see
// that the stored text went through it in both directions.
class MarkingProtector : public home::PasswordProtector
{
    // Takes the text by value and reverses that copy in place, so the caller's string is left as
    // it was.
    static QString reversed(QString text)
    {
        std::reverse(text.begin(), text.end());
        return text;
    }

public:
    // "abc" becomes "P:cba" and an empty text becomes "P:". The mark shows that protect ran, the
    // reversal that the text itself was changed.
    QString protect(const QString &plain) const override
    {
        return QStringLiteral("P:") + reversed(plain);
    }
    // Undoes protect: "P:cba" loses its two-character mark and is reversed to "abc". Text without
    // the mark comes back unchanged, which is how a plain password in a hand-written file is read.
    QString reveal(const QString &stored) const override
    {
        if (!stored.startsWith(QStringLiteral("P:")))
            return stored;
        return reversed(stored.mid(2));
    }
};

// The [section] a line of an INI text belongs to ("" when none or not found).
QString sectionOfLine(const QByteArray &iniText, const QByteArray &line)
{
    // Stays empty until the first header, so a line standing above every header gives "", which
    // differs from the result for a line that is not there.
    QString section;
    for (const QByteArray &raw : iniText.split('\n')) {
        const QByteArray trimmed = raw.trimmed();
        // For "[server]", 8 bytes long, mid(1, 6) leaves "server". The search ends at the first
        // matching line, so the result is the last header seen above it.
        if (trimmed.startsWith('[') && trimmed.endsWith(']'))
            section = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2));
        else if (trimmed == line)
            return section;
    }
    // No table row expects this text, so a line that was not written fails the comparison and the
    // message says why.
    return QStringLiteral("<not found>");
}

TEST(AppSettingsDefaults, MissingFileGivesEveryDefaultAndCreatesNothing)
{
    // Has to come before the settings object, which would otherwise look at a set.txt in whatever
    // directory the tests were started from.
    TempProgramDir dir;
    const AppSettings settings; // ./set.txt in the working directory
    const MarkingProtector protector;

    EXPECT_EQ(settings.language(), 0);         // English
    EXPECT_EQ(settings.codec(), 0);            // UTF-8
    EXPECT_EQ(settings.volume(), 50);
    EXPECT_EQ(settings.port(), 0);             // the link turns 0 into 11000
    EXPECT_EQ(settings.serverIp(), QString());
    EXPECT_EQ(settings.serverUser(), QString());
    EXPECT_EQ(settings.serverPass(protector), QString());
    EXPECT_FALSE(settings.lockScreen());
    EXPECT_EQ(settings.lockScreenTime(), 120);
    EXPECT_EQ(settings.lastIp(), QString());
    // Slots are numbered from 0; the index is added to the message so that a failure tells which
    // slot was not empty.
    for (int i = 0; i < AppSettings::rememberedServerCount; ++i)
        EXPECT_EQ(settings.serverIpAt(i), QString()) << i;
    EXPECT_FALSE(settings.keepSignedIn());
    EXPECT_EQ(settings.logUser(), QString());
    EXPECT_EQ(settings.logPass(protector), QString());
    EXPECT_FALSE(settings.localLogin());
    EXPECT_EQ(settings.videoLevel(), 0);        // "Fast"
    EXPECT_EQ(settings.countrySelect(), -1);
    EXPECT_EQ(settings.country(), QStringLiteral("86"));

    // Checked after all the getters have run and while `settings` is still alive: reading a
    // default must not write it to the disk.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("set.txt"))));
}

// Each write lands under its exact key and group, and reads back.
struct WrittenKeyCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and use only
    // letters, digits and underscores.
    const char *name;
    // Gets a settings object on a file that does not exist yet, so the line looked for can only
    // come from this call.
    std::function<void(AppSettings &)> write;
    std::function<bool(const AppSettings &)> readsBack;
    // The complete "key=value" line as it stands in the file, without surrounding blanks; upper
    // and lower case count.
    QByteArray line;
    QString section;
};

// GoogleTest finds this overload by the argument's type. Without it a failing row would be shown
// as the raw bytes of the struct.
void PrintTo(const WrittenKeyCase &c, std::ostream *out)
{
    *out << c.name;
}

// Empty on purpose: it ties the parameter type to the suite name that the test and its table
// share.
class AppSettingsWrittenKey : public ::testing::TestWithParam<WrittenKeyCase>
{
};

TEST_P(AppSettingsWrittenKey, LandsUnderExactKeyAndGroup)
{
    const WrittenKeyCase &c = GetParam();
    TempProgramDir dir;
    AppSettings settings(dir.file(QStringLiteral("set.txt")));
    c.write(settings);

    // Read while `settings` still exists, so the setter itself must have brought the value to the
    // disk; nothing may wait for the destructor.
    const QByteArray text = dir.readFile(QStringLiteral("set.txt"));
    // A mismatch prints the whole file, which shows whether the key was spelled differently or
    // landed in another group.
    EXPECT_EQ(sectionOfLine(text, c.line), c.section) << text.toStdString();
    // A second object does the reading, so the value has to come from the file and not from
    // something the writer remembers.
    EXPECT_TRUE(c.readsBack(AppSettings(dir.file(QStringLiteral("set.txt")))));
}

// The section names as they are spelled in the file; they are compared with regard to case.
const QString general = QStringLiteral("General");
const QString server = QStringLiteral("server");

// Each row writes a value other than the default, such as volume 70 against 50 or country "90"
// against "86"; with the default, reading back would succeed even if nothing had been stored.
// Remembered servers are tried at both ends of their range, slots 0 and 9. The password rows
// expect the marked text, "abc" as "P:cba", so a setter that bypassed the protector would fail on
// the line.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, AppSettingsWrittenKey,
    ::testing::Values(
        WrittenKeyCase{"Language", [](AppSettings &s) { s.setLanguage(3); },
                       [](const AppSettings &s) { return s.language() == 3; }, "language=3", general},
        WrittenKeyCase{"Codec", [](AppSettings &s) { s.setCodec(1); },
                       [](const AppSettings &s) { return s.codec() == 1; }, "codec=1", general},
        WrittenKeyCase{"Volume", [](AppSettings &s) { s.setVolume(70); },
                       [](const AppSettings &s) { return s.volume() == 70; }, "VOLUME=70", server},
        WrittenKeyCase{"Port", [](AppSettings &s) { s.setPort(12000); },
                       [](const AppSettings &s) { return s.port() == 12000; }, "port=12000", server},
        WrittenKeyCase{"ServerIp", [](AppSettings &s) { s.setServerIp(QStringLiteral("192.168.1.5")); },
                       [](const AppSettings &s) { return s.serverIp() == QStringLiteral("192.168.1.5"); },
                       "ip=192.168.1.5", server},
        WrittenKeyCase{"ServerUser", [](AppSettings &s) { s.setServerUser(QStringLiteral("admin")); },
                       [](const AppSettings &s) { return s.serverUser() == QStringLiteral("admin"); },
                       "user=admin", server},
        WrittenKeyCase{"LockScreen", [](AppSettings &s) { s.setLockScreen(true); },
                       [](const AppSettings &s) { return s.lockScreen(); }, "bLockScreen=1", general},
        WrittenKeyCase{"LockScreenTime", [](AppSettings &s) { s.setLockScreenTime(300); },
                       [](const AppSettings &s) { return s.lockScreenTime() == 300; }, "LockScreenTime=300",
                       general},
        WrittenKeyCase{"LastIp", [](AppSettings &s) { s.setLastIp(QStringLiteral("10.0.0.2")); },
                       [](const AppSettings &s) { return s.lastIp() == QStringLiteral("10.0.0.2"); },
                       "lastip=10.0.0.2", general},
        WrittenKeyCase{"FirstRememberedServer", [](AppSettings &s) { s.setServerIpAt(0, QStringLiteral("10.0.0.1")); },
                       [](const AppSettings &s) { return s.serverIpAt(0) == QStringLiteral("10.0.0.1"); },
                       "serverip0=10.0.0.1", general},
        WrittenKeyCase{"LastRememberedServer", [](AppSettings &s) { s.setServerIpAt(9, QStringLiteral("10.0.0.9")); },
                       [](const AppSettings &s) { return s.serverIpAt(9) == QStringLiteral("10.0.0.9"); },
                       "serverip9=10.0.0.9", general},
        WrittenKeyCase{"KeepSignedIn", [](AppSettings &s) { s.setKeepSignedIn(true); },
                       [](const AppSettings &s) { return s.keepSignedIn(); }, "bsave=1", general},
        WrittenKeyCase{"LogUser", [](AppSettings &s) { s.setLogUser(QStringLiteral("anna")); },
                       [](const AppSettings &s) { return s.logUser() == QStringLiteral("anna"); }, "loguser=anna",
                       general},
        WrittenKeyCase{"LocalLogin", [](AppSettings &s) { s.setLocalLogin(true); },
                       [](const AppSettings &s) { return s.localLogin(); }, "blocal=1", general},
        WrittenKeyCase{"VideoLevel", [](AppSettings &s) { s.setVideoLevel(1); },
                       [](const AppSettings &s) { return s.videoLevel() == 1; }, "videoleavel=1", general},
        WrittenKeyCase{"CountrySelect", [](AppSettings &s) { s.setCountrySelect(4); },
                       [](const AppSettings &s) { return s.countrySelect() == 4; }, "countryselect=4", general},
        WrittenKeyCase{"Country", [](AppSettings &s) { s.setCountry(QStringLiteral("90")); },
                       [](const AppSettings &s) { return s.country() == QStringLiteral("90"); }, "country=90",
                       general},
        WrittenKeyCase{"LogPassProtected",
                       [](AppSettings &s) { s.setLogPass(MarkingProtector(), QStringLiteral("abc")); },
                       [](const AppSettings &s) { return s.logPass(MarkingProtector()) == QStringLiteral("abc"); },
                       "logpass=P:cba", general},
        WrittenKeyCase{"ServerPassProtected",
                       [](AppSettings &s) { s.setServerPass(MarkingProtector(), QStringLiteral("xyz")); },
                       [](const AppSettings &s) { return s.serverPass(MarkingProtector()) == QStringLiteral("xyz"); },
                       "pass=P:zyx", server}),
    [](const ::testing::TestParamInfo<WrittenKeyCase> &info) { return std::string(info.param.name); });

// Files written by hand or by older versions: what each reader makes of them.
struct FileReadCase
{
    const char *name;
    QByteArray fileText;
    // Wraps the getter's result in a QVariant, so that numbers, switches and texts fit into one
    // table; `expected` must hold the same type.
    std::function<QVariant(const AppSettings &)> read;
    QVariant expected;
};

void PrintTo(const FileReadCase &c, std::ostream *out)
{
    *out << c.name;
}

class AppSettingsFileRead : public ::testing::TestWithParam<FileReadCase>
{
};

TEST_P(AppSettingsFileRead, ReadsWhatTheFileHolds)
{
    const FileReadCase &c = GetParam();
    TempProgramDir dir;
    // The file must be in place before the settings object below is built and read.
    dir.writeFile(QStringLiteral("set.txt"), c.fileText);
    EXPECT_EQ(c.read(AppSettings()), c.expected);
}

// Where a key is not found or not usable, the row expects the getter's default: 50 for the volume
// under a lower-case key, 0 for a port in the wrong group, 120 for the time "soon". Slot 10 is
// present in its file and still reads as empty, because valid slots end at 9. The plain password
// has no "P:" mark, so reveal hands it back as it is.
INSTANTIATE_TEST_SUITE_P(
    HandWritten, AppSettingsFileRead,
    ::testing::Values(
        FileReadCase{"LanguageInGeneral", "[General]\nlanguage=2\n",
                     [](const AppSettings &s) { return QVariant(s.language()); }, QVariant(2)},
        FileReadCase{"VolumeInServer", "[server]\nVOLUME=80\n",
                     [](const AppSettings &s) { return QVariant(s.volume()); }, QVariant(80)},
        // The file format tells case apart: a lower-case key is another key.
        FileReadCase{"VolumeKeyCaseMatters", "[server]\nvolume=80\n",
                     [](const AppSettings &s) { return QVariant(s.volume()); }, QVariant(50)},
        FileReadCase{"PortOutsideServerGroupIgnored", "[General]\nport=12000\n",
                     [](const AppSettings &s) { return QVariant(s.port()); }, QVariant(0)},
        FileReadCase{"NotANumberGivesDefault", "[General]\nLockScreenTime=soon\n",
                     [](const AppSettings &s) { return QVariant(s.lockScreenTime()); }, QVariant(120)},
        FileReadCase{"NegativeCountrySelect", "[General]\ncountryselect=-1\n",
                     [](const AppSettings &s) { return QVariant(s.countrySelect()); }, QVariant(-1)},
        FileReadCase{"LockScreenNonZeroIsOn", "[General]\nbLockScreen=1\n",
                     [](const AppSettings &s) { return QVariant(s.lockScreen()); }, QVariant(true)},
        FileReadCase{"PlainLogPassPassesProtectorUnchanged", "[General]\nlogpass=oldsecret\n",
                     [](const AppSettings &s) { return QVariant(s.logPass(MarkingProtector())); },
                     QVariant(QStringLiteral("oldsecret"))},
        FileReadCase{"RememberedServerOutOfRangeIsEmpty", "[General]\nserverip10=10.0.0.10\n",
                     [](const AppSettings &s) { return QVariant(s.serverIpAt(10)); }, QVariant(QString())},
        FileReadCase{"UnreadableFileGivesDefault", "\x01\x02not an ini file at all",
                     [](const AppSettings &s) { return QVariant(s.codec()); }, QVariant(0)}),
    [](const ::testing::TestParamInfo<FileReadCase> &info) { return std::string(info.param.name); });

// Tries the nearest index beyond each end, -1 and the count itself. Both addresses begin with
// "10.0.0.", so one search of the file covers both writes.
TEST(AppSettingsRememberedServers, IndexOutsideRangeIsNotWritten)
{
    TempProgramDir dir;
    AppSettings settings;
    settings.setServerIpAt(-1, QStringLiteral("10.0.0.1"));
    settings.setServerIpAt(AppSettings::rememberedServerCount, QStringLiteral("10.0.0.2"));
    EXPECT_FALSE(dir.readFile(QStringLiteral("set.txt")).contains("10.0.0."));
}

TEST(AppSettingsSharedFile, WritersKeepEachOthersKeys)
{
    // Two holders of the same file, as two windows would be: neither keeps
    // the file open, so each sees the other's writes and none is lost.
    TempProgramDir dir;
    // Both objects exist before the first write, so a value that one of them reads from the other
    // cannot have been picked up at construction.
    AppSettings login;
    AppSettings settingsWindow;
    login.setLastIp(QStringLiteral("10.1.1.1"));
    settingsWindow.setVolume(65);
    // This write follows the other holder's. If `login` put back an older picture of the file, the
    // volume of 65 would be lost and the check below would read 50.
    login.setKeepSignedIn(true);
    EXPECT_EQ(settingsWindow.lastIp(), QStringLiteral("10.1.1.1"));
    EXPECT_EQ(login.volume(), 65);
    EXPECT_TRUE(settingsWindow.keepSignedIn());
}

} // namespace
