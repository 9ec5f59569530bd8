/*
 * Checks how the application font is made from a family name and a size that both arrive as text.
 * The table tests call ApplicationFont::build with a fixed list of families, so they do not depend
 * on the fonts of the machine. The fixture tests take the whole path: a language saved in set.txt,
 * LanguageLoader::load, then ApplicationFont::fromTranslation. Loading changes the translator and
 * codecs of the whole process, so the fixture resets them after each test.
 */
#include "ApplicationFont.h"
#include "language/LanguageLoader.h"
#include "settings/AppSettings.h"

#include "TempProgramDir.h"

namespace {

using home::ApplicationFont;

const QStringList installed{QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")};
// Not a member of `installed`, so a font with this name can only have come from the fallback.
const QString platformDefault = QStringLiteral("Platform Default");

struct FontCase
{
    const char *name;
    QString family;
    // Text rather than a number, since a translation supplies it and may hold anything.
    QString size;
    QString expectedFamily;
    int expectedSize;
};

void PrintTo(const FontCase &c, std::ostream *out)
{
    *out << c.name;
}

class ApplicationFontRules : public ::testing::TestWithParam<FontCase>
{
};

TEST_P(ApplicationFontRules, FamilyAndSizeWithFallbacks)
{
    const FontCase &c = GetParam();
    const QFont font = ApplicationFont::build(c.family, c.size, installed, platformDefault);
    EXPECT_EQ(font.family(), c.expectedFamily);
    // QFont gives -1 here for a font sized in pixels, so this also shows that the size was set in
    // points.
    EXPECT_EQ(font.pointSize(), c.expectedSize);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_FALSE(font.italic());
}

// Family and size fall back separately: an unknown family keeps its size of 11, and a bad size
// gives 12 while keeping "DejaVu Sans". A size counts only as a positive decimal whole number, so
// "0", "-4", "10.5" and "0x10" all end at 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationFontRules,
    ::testing::Values(
        FontCase{"InstalledFamily", QStringLiteral("DejaVu Sans"), QStringLiteral("11"),
                 QStringLiteral("DejaVu Sans"), 11},
        FontCase{"CjkFamily", QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("14"),
                 QStringLiteral("WenQuanYi Micro Hei"), 14},
        // Family names are matched without regard to case, and given as installed.
        FontCase{"FamilyCaseIgnored", QStringLiteral("dejavu sans"), QStringLiteral("11"),
                 QStringLiteral("DejaVu Sans"), 11},
        FontCase{"UnknownFamily", QStringLiteral("Comic Imaginary"), QStringLiteral("11"), platformDefault, 11},
        FontCase{"EmptyFamily", QString(), QStringLiteral("11"), platformDefault, 11},
        // What an empty translator hands back: the keys themselves.
        FontCase{"KeysUntranslated", QStringLiteral("appfont"), QStringLiteral("appfontsize"), platformDefault, 12},
        FontCase{"SizeZero", QStringLiteral("DejaVu Sans"), QStringLiteral("0"), QStringLiteral("DejaVu Sans"), 12},
        FontCase{"SizeNegative", QStringLiteral("DejaVu Sans"), QStringLiteral("-4"), QStringLiteral("DejaVu Sans"),
                 12},
        FontCase{"SizeEmpty", QStringLiteral("DejaVu Sans"), QString(), QStringLiteral("DejaVu Sans"), 12},
        FontCase{"SizeNotInteger", QStringLiteral("DejaVu Sans"), QStringLiteral("10.5"),
                 QStringLiteral("DejaVu Sans"), 12},
        FontCase{"SizeHex", QStringLiteral("DejaVu Sans"), QStringLiteral("0x10"), QStringLiteral("DejaVu Sans"),
                 12}),
    [](const ::testing::TestParamInfo<FontCase> &info) { return std::string(info.param.name); });

class ApplicationFontFromLanguage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // A second, empty program directory: the load below finds no language file and leaves a
        // translator without texts.
        TempProgramDir empty;
        home::LanguageLoader::load();
        // Comes after the load, which sets the codecs itself and would undo an earlier reset.
        resetCodecs();
    }
    TempProgramDir dir;
};

TEST_F(ApplicationFontFromLanguage, ChineseFileGivesItsFont)
{
    dir.installLanguageFiles();
    // The choice must be in set.txt before the load, which takes the language from there.
    home::AppSettings().setLanguage(1);
    home::LanguageLoader::load();
    const QFont font = ApplicationFont::fromTranslation();
    EXPECT_EQ(font.family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Bold);
}

TEST_F(ApplicationFontFromLanguage, NoLanguageFileGivesDefaults)
{
    // The keys then come back as their own texts, "appfont" and "appfontsize", which are neither
    // an installed family nor a number, so both fallbacks apply.
    home::LanguageLoader::load(); // no ./language/ at all
    const QFont font = ApplicationFont::fromTranslation();
    EXPECT_EQ(font.family(), ApplicationFont::platformDefaultFamily());
    EXPECT_EQ(font.pointSize(), ApplicationFont::fallbackPointSize);
}

} // namespace
