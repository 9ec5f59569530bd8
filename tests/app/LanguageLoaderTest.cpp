/*
 * Checks which translation file, locale and text codec LanguageLoader::load() puts in place for a
 * stored setting, and that the language files themselves supply usable fonts. A loading test fills
 * a temporary program directory, stores its choice through AppSettings and only then calls load();
 * the outcome is read back through FontKeys, QLocale, WireCodec and QTextCodec. Those results are
 * state of the whole process, so the fixture puts neutral values back after each test. The codec
 * fallback tests and the font file tests work without the fixture.
 */
#include "language/FontKeys.h"
#include "language/LanguageLoader.h"
#include "settings/AppSettings.h"
#include "text/WireCodec.h"

#include "TempProgramDir.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QTranslator>

namespace {

using home::AppSettings;
using home::FontKeys;
using home::LanguageLoader;

// What identifies each language file: its application font and sizes.
struct FontSignature
{
    QString appFont;
    QString appFontSize;
    QString loginFontSize;

    bool operator==(const FontSignature &) const = default;
};

// Lets gtest print a mismatch as readable text, such as "DejaVu Sans/11/12".
std::ostream &operator<<(std::ostream &out, const FontSignature &s)
{
    return out << s.appFont.toStdString() << "/" << s.appFontSize.toStdString() << "/"
               << s.loginFontSize.toStdString();
}

// The answer depends on the translator installed at the moment of the call, so it has to be taken
// after load().
FontSignature loadedSignature()
{
    return {FontKeys::appFont(), FontKeys::appFontSize(), FontKeys::loginFontSize()};
}

// The font alone does not tell the languages apart, as three of them use DejaVu Sans. English and
// Turkish also share the login size 12, and Russian and Turkish the application size 10, so a
// signature needs both sizes.
const FontSignature english{QStringLiteral("DejaVu Sans"), QStringLiteral("11"), QStringLiteral("12")};
const FontSignature chinese{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("12"), QStringLiteral("13")};
const FontSignature russian{QStringLiteral("DejaVu Sans"), QStringLiteral("10"), QStringLiteral("11")};
const FontSignature turkish{QStringLiteral("DejaVu Sans"), QStringLiteral("10"), QStringLiteral("12")};
// No file loaded: every key comes back as itself.
const FontSignature sourceTexts{QStringLiteral("appfont"), QStringLiteral("appfontsize"),
                                QStringLiteral("loginfontsize")};

class LanguageLoading : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Leave an empty translator and the start-up codecs behind.
        TempProgramDir empty;
        // load() sets the codecs too, so resetting them has to come after it.
        LanguageLoader::load();
        resetCodecs();
    }

    // gtest builds a new fixture object for each test, so no settings or files carry over. This
    // directory still exists during TearDown; the empty one made there is gone before it.
    TempProgramDir dir;
};

struct LanguageCase
{
    const char *name;
    int language;
    FontSignature expected;
    QLocale::Language locale; // dates are written in it
};

// gtest finds this by argument type and shows the case's name instead of the struct's bytes.
void PrintTo(const LanguageCase &c, std::ostream *out)
{
    *out << c.name;
}

class LanguageChoice : public LanguageLoading, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(LanguageChoice, InstallsTheFileOfTheLanguage)
{
    dir.installLanguageFiles();
    AppSettings().setLanguage(GetParam().language);
    LanguageLoader::load();
    EXPECT_EQ(loadedSignature(), GetParam().expected);
    // A default-constructed QLocale is the process's default locale, so this looks at what load()
    // left for all later date formatting.
    EXPECT_EQ(QLocale().language(), GetParam().locale);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LanguageChoice,
    ::testing::Values(LanguageCase{"English", 0, english, QLocale::English},
                      LanguageCase{"Chinese", 1, chinese, QLocale::Chinese},
                      LanguageCase{"Russian", 2, russian, QLocale::Russian},
                      LanguageCase{"Turkish", 3, turkish, QLocale::Turkish},
                      // Values the language dialog never writes fall to Russian.
                      LanguageCase{"FourIsRussian", 4, russian, QLocale::Russian},
                      LanguageCase{"NegativeIsRussian", -1, russian, QLocale::Russian},
                      LanguageCase{"LargeIsRussian", 99, russian, QLocale::Russian}),
    [](const ::testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });

// Nothing is stored here, so the outcome has to equal that of the stored values 0 for language and
// 0 for codec.
TEST_F(LanguageLoading, NoSettingsFileMeansEnglishAndUtf8)
{
    dir.installLanguageFiles();
    LanguageLoader::load();
    EXPECT_EQ(loadedSignature(), english);
    EXPECT_EQ(home::WireCodec::active()->name(), QByteArray("UTF-8"));
}

TEST_F(LanguageLoading, MissingLanguageFileShowsSourceTexts)
{
    dir.installLanguageFiles();
    QFile::remove(dir.file(QStringLiteral("language/language_zh.qm")));
    AppSettings().setLanguage(1);
    LanguageLoader::load();
    EXPECT_EQ(loadedSignature(), sourceTexts);
    ASSERT_NE(LanguageLoader::installedTranslator(), nullptr);
    // A translator is installed even without its file; being empty, it finds no text and lookups
    // give back the keys.
    EXPECT_TRUE(LanguageLoader::installedTranslator()->isEmpty());
}

TEST_F(LanguageLoading, DamagedLanguageFileShowsSourceTexts)
{
    dir.installLanguageFiles();
    QByteArray damaged = dir.readFile(QStringLiteral("language/language_english.qm"));
    // The file still exists under its right name but holds half its bytes, so finding it is not
    // enough: its content has to be refused. No language is stored, which makes English the file
    // that is loaded.
    damaged.truncate(damaged.size() / 2);
    dir.writeFile(QStringLiteral("language/language_english.qm"), damaged);
    LanguageLoader::load();
    EXPECT_EQ(loadedSignature(), sourceTexts);
}

TEST_F(LanguageLoading, NoOtherFileStandsInForAMissingOne)
{
    // Qt's default search would fall back to shorter names such as
    // "language.qm"; the loading must take only the file of the language.
    dir.installLanguageFiles();
    QFile::remove(dir.file(QStringLiteral("language/language_zh.qm")));
    // The decoy holds the English texts, so picking it up would show the English signature instead
    // of the bare keys. The copy is asserted because without the decoy the test would pass and
    // prove nothing.
    ASSERT_TRUE(QFile::copy(dir.file(QStringLiteral("language/language_english.qm")),
                            dir.file(QStringLiteral("language/language.qm"))));
    AppSettings().setLanguage(1);
    LanguageLoader::load();
    EXPECT_EQ(loadedSignature(), sourceTexts);
}

TEST_F(LanguageLoading, EachLoadReplacesTheTranslator)
{
    dir.installLanguageFiles();
    AppSettings().setLanguage(1);
    LanguageLoader::load();
    // QPointer becomes null when its object is destroyed. Comparing plain addresses would not do,
    // since a new translator may be allocated where the old one was.
    const QPointer<QTranslator> first = LanguageLoader::installedTranslator();
    ASSERT_FALSE(first.isNull());
    ASSERT_EQ(loadedSignature(), chinese);

    // Turkish is missing: if the Chinese translator were still installed its
    // texts would show through the empty new one.
    QFile::remove(dir.file(QStringLiteral("language/language_tu.qm")));
    AppSettings().setLanguage(3);
    LanguageLoader::load();
    EXPECT_TRUE(first.isNull()) << "the previous translator must be destroyed";
    EXPECT_NE(LanguageLoader::installedTranslator(), nullptr);
    EXPECT_EQ(loadedSignature(), sourceTexts);
}

TEST_F(LanguageLoading, LoginKeysUseTheirDisambiguation)
{
    dir.installLanguageFiles();
    LanguageLoader::load();
    EXPECT_EQ(FontKeys::loginFont(), QStringLiteral("DejaVu Sans"));
    // The language dialog's button size is its own entry, not the buttons' one.
    EXPECT_EQ(FontKeys::buttonFontSize(), QStringLiteral("12"));
    // The English file gives 12 for one entry and 11 for the other, so a lookup that confused them
    // would fail one of the two checks.
    EXPECT_EQ(FontKeys::loginButtonFontSize(), QStringLiteral("11"));
}

struct CodecCase
{
    const char *name;
    int codec;
    QByteArray expected; // empty: the platform's locale codec
};

void PrintTo(const CodecCase &c, std::ostream *out)
{
    *out << c.name;
}

class CodecChoice : public LanguageLoading, public ::testing::WithParamInterface<CodecCase>
{
};

TEST_P(CodecChoice, BecomesTheWireAndLocaleCodec)
{
    AppSettings().setCodec(GetParam().codec);
    LanguageLoader::load();
    // The locale codec differs between machines, so its name is asked for at run time. By now
    // load() may have replaced the codec for the locale; this relies on systemCodec() still giving
    // the platform's own, which LocaleCodecSurvivesAnOverride checks.
    const QByteArray expected =
        GetParam().expected.isEmpty() ? LanguageLoader::systemCodec()->name() : GetParam().expected;
    EXPECT_EQ(home::WireCodec::active()->name(), expected);
    EXPECT_EQ(QTextCodec::codecForLocale()->name(), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, CodecChoice,
                         ::testing::Values(CodecCase{"Utf8", 0, "UTF-8"}, CodecCase{"Gbk", 1, "GBK"},
                                           CodecCase{"TwoIsLocale", 2, {}}, CodecCase{"NegativeIsLocale", -1, {}}),
                         [](const ::testing::TestParamInfo<CodecCase> &info) { return std::string(info.param.name); });

TEST(CodecFallback, NamedCodecMissingFromPlatformGivesLocaleCodec)
{
    const auto withoutGbk = [](const QByteArray &name) -> QTextCodec * {
        // Hides only GBK and passes other names on, so the UTF-8 check below shows that a codec
        // which is present is still found through the same lookup.
        return name == "GBK" ? nullptr : QTextCodec::codecForName(name);
    };
    EXPECT_EQ(LanguageLoader::codecFor(1, withoutGbk), LanguageLoader::systemCodec());
    EXPECT_EQ(LanguageLoader::codecFor(0, withoutGbk)->name(), QByteArray("UTF-8"));
}

TEST(CodecFallback, LocaleCodecSurvivesAnOverride)
{
    // Taken before the override, to have the platform's codec to compare with afterwards.
    QTextCodec *platform = LanguageLoader::systemCodec();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
    EXPECT_EQ(LanguageLoader::systemCodec(), platform);
    // This test has no fixture to clean up for it. The check above is an EXPECT, so the reset is
    // reached even when it fails.
    resetCodecs();
}

// Every language file must give every font key a usable value: an installed
// family, a positive size, a number for "downtext".
class LanguageFileFonts : public ::testing::TestWithParam<const char *>
{
};

TEST_P(LanguageFileFonts, SuppliesEveryFontKey)
{
    // The file is loaded directly and never installed, so neither the settings nor LanguageLoader
    // affect the result.
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(HOME_PROGRAM_DIR "/language/") + QLatin1String(GetParam())));
    const QStringList families = QFontDatabase::families();
    for (int i = 0; i < FontKeys::count; ++i) {
        const home::FontKey &key = FontKeys::all[i];
        // Asking the translator itself gives an empty string for a missing entry, whereas a lookup
        // through the application would return the key and hide the gap.
        const QString value = translator.translate(FontKeys::context, key.key, key.disambiguation);
        SCOPED_TRACE(key.key);
        ASSERT_FALSE(value.isEmpty());
        const QByteArray name(key.key);
        if (name == "downtext") {
            bool ok = false;
            value.toInt(&ok);
            // Only the conversion counts here: zero or a negative number passes as well.
            EXPECT_TRUE(ok) << value.toStdString();
        } else if (name.endsWith("size")) {
            EXPECT_GT(FontKeys::pointSizeOf(value, 0), 0) << value.toStdString();
        } else {
            EXPECT_TRUE(families.contains(value)) << value.toStdString() << " is not installed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LanguageFileFonts,
                         ::testing::Values("language_english.qm", "language_zh.qm", "language_russian.qm",
                                           "language_tu.qm"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             QString name = QString::fromLatin1(info.param);
                             // gtest allows only letters, digits and underscores in a test name,
                             // so the dot has to go: "language_tu.qm" becomes "language_tu".
                             name.remove(QStringLiteral(".qm"));
                             return name.toStdString();
                         });

} // namespace
