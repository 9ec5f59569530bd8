/*
 * Checks how translated strings become fonts, and how text is shrunk, wrapped or cut to fit a
 * given space. The fixture installs an in-memory translator in the application; a test fills its
 * answers and then calls Fonts, whose lookups end up there. Keys without an answer come back as
 * themselves, which is how the fallbacks to the default family and to 12 points are reached. The
 * fitting tests measure with the same installed font they pass in, so their limits hold whatever
 * fonts the machine has.
 */
#include "Fonts.h"
#include "UiTestSupport.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QTranslator>

namespace {

using uitest::PrintTo;

using home::ui::Fonts;

// A language file in memory: answers only in the "Fonts" context.
class FontTranslator : public QTranslator
{
public:
    QHash<QString, QString> answers; // "key" or "key|disambiguation" -> translation

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        if (QLatin1String(context) != QLatin1String(Fonts::context))
            return {};
        QString key = QString::fromLatin1(source);
        if (disambiguation)
            key += QLatin1Char('|') + QString::fromLatin1(disambiguation);
        // A key without an answer gives a null string, which Qt takes as "not translated" and
        // replaces with the source text. There is no second try without the disambiguation.
        return answers.value(key);
    }
    // No file is loaded, so the base class would call this translator empty, and
    // installTranslator() would then return false and announce no language change.
    bool isEmpty() const override { return false; }
};

class FontsTest : public ::testing::Test
{
protected:
    // The translator member exists before this body runs and outlives the destructor's body, so
    // the application never holds a dangling pointer. Each test has its own fixture, so answers
    // don't carry over.
    FontsTest() { QCoreApplication::installTranslator(&translator); }
    ~FontsTest() override { QCoreApplication::removeTranslator(&translator); }

    // Some family this machine really has, or an empty string when it has none.
    static QString installedFamily()
    {
        const QStringList families = QFontDatabase::families();
        return families.isEmpty() ? QString() : families.last();
    }
    static QString defaultFamily()
    {
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }

    FontTranslator translator;
};

TEST_F(FontsTest, TranslatedFamilyAndSizeAreUsedBold)
{
    const QString family = installedFamily();
    ASSERT_FALSE(family.isEmpty());
    translator.answers = {{"buttonfont", family}, {"buttonfontsize", "17"}, {"appfontsize", "9"}};
    const QFont button = Fonts::button();
    EXPECT_EQ(button.family(), family);
    EXPECT_EQ(button.pointSize(), 17);
    EXPECT_TRUE(button.bold());
    EXPECT_FALSE(button.italic());
    // Takes the family from "buttonfont" but the size from "appfontsize": 9 here, not 17.
    const QFont small = Fonts::buttonAtAppSize();
    EXPECT_EQ(small.family(), family);
    EXPECT_EQ(small.pointSize(), 9);
}

struct SizeCase
{
    const char *name;
    QString translation; // empty: no translation, the key comes back
    int expected;
};

class FontSizeTest : public FontsTest, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(FontSizeTest, SizeFallsBackToTwelveWhenNotPositive)
{
    // With no answer set, the key "appfontsize" itself comes back, which is no number and so ends
    // at 12 too.
    if (!GetParam().translation.isEmpty())
        translator.answers = {{"appfontsize", GetParam().translation}};
    EXPECT_EQ(Fonts::pointSize("appfontsize"), GetParam().expected);
    EXPECT_EQ(Fonts::app().pointSize(), GetParam().expected);
}

// Huge does not fit a 32-bit int (at most 2147483647), so it must give 12 and not some truncated
// size.
INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeTest,
                         ::testing::Values(SizeCase{"Number", "14", 14},
                                           SizeCase{"NoTranslation", "", 12},
                                           SizeCase{"Zero", "0", 12},
                                           SizeCase{"Negative", "-3", 12},
                                           SizeCase{"NotANumber", "large", 12},
                                           SizeCase{"Huge", "99999999999", 12}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FontsTest, MissingOrUninstalledFamilyGivesDefaultFamily)
{
    EXPECT_EQ(Fonts::family("appfont"), defaultFamily()) << "no translation: the key itself";
    translator.answers = {{"appfont", "No Such Family 1234"}};
    EXPECT_EQ(Fonts::family("appfont"), defaultFamily());
    // Size 0 falls back to 12 here as well, without any translation involved.
    EXPECT_EQ(Fonts::withFamily("No Such Family 1234", 0).family(), defaultFamily());
    EXPECT_EQ(Fonts::withFamily("No Such Family 1234", 0).pointSize(), 12);
}

TEST_F(FontsTest, LoginFontIsAskedWithLoginComment)
{
    const QString family = installedFamily();
    // The plain "loginfontsize" is a decoy: a lookup that dropped the "Login" comment would give 5
    // points instead of 21, and would find no family at all.
    translator.answers = {{"loginfont|Login", family}, {"loginfontsize|Login", "21"},
                          {"loginfontsize", "5"}};
    const QFont login = Fonts::login();
    EXPECT_EQ(login.family(), family);
    EXPECT_EQ(login.pointSize(), 21);
    EXPECT_TRUE(login.bold());
}

TEST_F(FontsTest, TextOfSeveralLinesFitsByItsWidestLineAndAllItsLines)
{
    const QFont font = Fonts::withFamily(installedFamily(), 12);
    const QString wide = QStringLiteral("Living room");
    const QString narrow = QStringLiteral("Lamp");
    const int wideWidth = QFontMetrics(font).horizontalAdvance(wide);
    const int twoLines = 2 * QFontMetrics(font).lineSpacing();

    // A room above its device keeps its size where the room's name fits.
    EXPECT_EQ(Fonts::fittingWidth(font, wide + QLatin1Char('\n') + narrow, wideWidth).pointSize(), 12);
    // The box is exactly as wide as the wider line and as high as both, so a text that just fits
    // must not shrink.
    EXPECT_EQ(Fonts::fittingBox(font, wide + QLatin1Char('\n') + narrow, QSize(wideWidth, twoLines)).pointSize(), 12);
    // A box too low for both lines or too narrow for the wider one shrinks it.
    EXPECT_LT(Fonts::fittingBox(font, wide + QLatin1Char('\n') + narrow, QSize(wideWidth, twoLines - 4)).pointSize(), 12);
    // The wide line comes second this time, so measuring only the first line would miss that it is
    // 4 pixels too wide.
    EXPECT_LT(Fonts::fittingBox(font, narrow + QLatin1Char('\n') + wide, QSize(wideWidth - 4, twoLines)).pointSize(), 12);
    // Never below six points.
    EXPECT_EQ(Fonts::fittingBox(font, wide, QSize(1, 1)).pointSize(), 6);
}

TEST_F(FontsTest, ANameFitsItsBoxOnOneLineTwoLinesOrCut)
{
    const QFont font = Fonts::withFamily(installedFamily(), 12);
    const QSize tab(125, 40);
    struct Case
    {
        const char *name;
        int lines;     // 1 or 2 lines, 0 cut with an ellipsis
        bool fullSize; // kept at 12 points
    } const cases[] = {
        {"Kitchen", 1, true},
        {"Guest room next to the garage", 2, false},
        {"Guestroomnexttothegaragexxxxx", 0, false}, // no space to break at
        {"", 1, true},
    };
    for (const Case &c : cases) {
        const Fonts::FittedText fitted = Fonts::fittedName(font, QString::fromLatin1(c.name), tab);
        const QFontMetrics metrics(fitted.font);
        const QStringList lines = fitted.text.split(QLatin1Char('\n'));
        // Whatever the outcome, each line must fit the tab's width and all lines together its
        // height, measured in the font that was returned and not in the one passed in.
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), tab.width()) << c.name;
        EXPECT_LE(lines.size() * metrics.lineSpacing(), tab.height()) << c.name;
        EXPECT_EQ(fitted.font.pointSize() == 12, c.fullSize) << c.name;
        if (c.lines == 0) {
            EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026))) << c.name;
            // A name is cut before its font drops below nine points, while fittingBox() above goes
            // down to six.
            EXPECT_GE(fitted.font.pointSize(), 9) << "cut names stay readable";
        } else {
            EXPECT_EQ(lines.size(), c.lines) << c.name;
            // The line break takes the place of a space, so joining the lines with one must give
            // the name back. The empty name splits into one empty line and passes as a single
            // line.
            EXPECT_EQ(lines.join(QLatin1Char(' ')), QString::fromLatin1(c.name)) << "no word lost";
        }
    }
}

} // namespace
