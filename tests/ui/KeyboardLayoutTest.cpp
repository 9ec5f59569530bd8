// The on-screen keyboard's keys and place: each language's whole alphabet
// with its capitals (the Turkish dotted and dotless i among them), every
// sign a password may hold, keys that fill the grid and stay a finger
// wide, and a place beside the field that never covers it.
#include "QtPrinters.h"
#include "TestCases.h"

#include "KeyboardLayout.h"
#include "language/LanguageLoader.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace home::ui::keyboard;
using testcases::PrintTo;

// What the Type keys of `page` type, unshifted -> shifted.
QHash<QString, QString> typedOn(Script script, Page page, bool latinSwitch)
{
    QHash<QString, QString> typed;
    for (const Row &row : rows(script, page, latinSwitch)) {
        for (const Key &key : row) {
            if (key.action == Action::Type)
                typed.insert(home::ui::keyboard::typed(key, false), home::ui::keyboard::typed(key, true));
        }
    }
    return typed;
}

bool hasAction(Script script, Page page, bool latinSwitch, Action action)
{
    for (const Row &row : rows(script, page, latinSwitch)) {
        for (const Key &key : row) {
            if (key.action == action)
                return true;
        }
    }
    return false;
}

struct LanguageCase
{
    const char *name;
    int languageSetting; // "language" in set.txt
    Script script;
    bool latinSwitch;
    QString letters;  // the whole alphabet
    QString capitals; // place for place
};

class LanguageLayout : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(LanguageLayout, HasTheWholeAlphabetWithItsCapitals)
{
    const LanguageCase &c = GetParam();
    const Script script = scriptFor(home::LanguageLoader::localeFor(c.languageSetting).language());
    ASSERT_EQ(script, c.script);
    EXPECT_EQ(hasLatinSwitch(script), c.latinSwitch);
    EXPECT_EQ(hasAction(script, Page::Letters, c.latinSwitch, Action::SwitchScript), c.latinSwitch);

    const QHash<QString, QString> typed = typedOn(script, Page::Letters, c.latinSwitch);
    ASSERT_EQ(c.letters.size(), c.capitals.size());
    for (qsizetype i = 0; i < c.letters.size(); ++i) {
        const QString letter(c.letters.at(i));
        ASSERT_TRUE(typed.contains(letter)) << "no key for " << letter.toStdString();
        EXPECT_EQ(typed.value(letter), QString(c.capitals.at(i))) << "shift of " << letter.toStdString();
    }
    // Nothing else than the alphabet, the digits and signs: no letter of
    // another alphabet slipped in.
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        if (it.key().at(0).isLetter()) {
            EXPECT_TRUE(c.letters.contains(it.key())) << "stray letter " << it.key().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageLayout,
    ::testing::Values(
        LanguageCase{"English", 0, Script::Latin, false, QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        // Chinese is typed in Latin letters.
        LanguageCase{"Chinese", 1, Script::Latin, false, QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        LanguageCase{"Russian", 2, Script::Cyrillic, true,
                     QStringLiteral(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),
                     QStringLiteral(u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")},
        // The dotted i's capital is İ, the dotless ı's is I.
        LanguageCase{"Turkish", 3, Script::Turkish, false, QStringLiteral(u"abcçdefgğhıijklmnoöprsştuüvyzqwx"),
                     QStringLiteral(u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZQWX")},
        // A value the language dialog never writes gets Russian, as the
        // language loading does.
        LanguageCase{"Unknown", 7, Script::Cyrillic, true,
                     QStringLiteral(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),
                     QStringLiteral(u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")}),
    testcases::CaseName());

struct ScriptCase
{
    const char *name;
    Script script;
};

const auto kScripts = ::testing::Values(ScriptCase{"Latin", Script::Latin}, ScriptCase{"Turkish", Script::Turkish},
                                        ScriptCase{"Cyrillic", Script::Cyrillic});

class EveryLayout : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(EveryLayout, ReachesTheDigitsAndEverySignOfAPassword)
{
    const Script script = GetParam().script;
    const bool latinSwitch = hasLatinSwitch(script);
    const QHash<QString, QString> letters = typedOn(script, Page::Letters, latinSwitch);
    const QHash<QString, QString> symbols = typedOn(script, Page::Symbols, latinSwitch);

    // Digits, "@" and "." (an address, a mail) without leaving the letters.
    for (const QChar c : QStringLiteral("0123456789@."))
        EXPECT_TRUE(letters.contains(QString(c))) << "letters page lacks " << QString(c).toStdString();
    for (const QChar c : QStringLiteral("0123456789"))
        EXPECT_TRUE(symbols.contains(QString(c))) << "symbols page lacks " << QString(c).toStdString();
    // Every printable ASCII sign on the symbols page.
    for (char c = 0x21; c < 0x7f; ++c) {
        if (!QChar(c).isLetterOrNumber()) {
            EXPECT_TRUE(symbols.contains(QString(QChar(c)))) << "symbols page lacks " << c;
        }
    }
    for (const Page page : {Page::Letters, Page::Symbols}) {
        for (const Action action : {Action::Backspace, Action::Space, Action::Enter, Action::Page, Action::Hide})
            EXPECT_TRUE(hasAction(script, page, latinSwitch, action)) << int(action);
    }
    EXPECT_TRUE(hasAction(script, Page::Letters, latinSwitch, Action::Shift));
}

TEST_P(EveryLayout, KeysFillTheGridAFingerWideWithoutOverlapping)
{
    const Script script = GetParam().script;
    for (const Page page : {Page::Letters, Page::Symbols}) {
        for (const QSize size : {QSize(800, kPreferredHeight), QSize(800, kMinimumHeight)}) {
            const QList<PlacedKey> keys = place(rows(script, page, hasLatinSwitch(script)), size);
            const QRect board(QPoint(0, 0), size);
            for (qsizetype i = 0; i < keys.size(); ++i) {
                const QRect &a = keys.at(i).area;
                EXPECT_TRUE(board.contains(a)) << a.x() << "," << a.y();
                EXPECT_GE(a.width(), 60) << i;
                EXPECT_GE(a.height(), (size.height() == kPreferredHeight ? 44 : 38)) << i;
                EXPECT_EQ(keyAt(keys, a.center()), i);
                for (qsizetype j = i + 1; j < keys.size(); ++j)
                    EXPECT_FALSE(a.intersects(keys.at(j).area)) << i << " and " << j;
            }
            // The digits row and the bottom row span the whole grid.
            const int right = size.width() - kMargin;
            EXPECT_NEAR(keys.at(10).area.right() + 1, right, 1) << "backspace ends the digits row";
            EXPECT_NEAR(keys.constLast().area.right() + 1, right, 1) << "the hide key ends the bottom row";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, EveryLayout, kScripts, testcases::CaseName());

struct PlaceCase
{
    const char *name;
    QSize host;
    QRect field;
    enum Side { Bottom, Top } side;
    int height;
    bool coversField = false;
};

class KeyboardPlacement : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(KeyboardPlacement, LeavesTheFieldFree)
{
    const PlaceCase &c = GetParam();
    const QRect at = placement(c.host, c.field);
    EXPECT_EQ(at.width(), c.host.width());
    EXPECT_EQ(at.left(), 0);
    EXPECT_EQ(at.height(), c.height);
    EXPECT_TRUE(QRect(QPoint(0, 0), c.host).contains(at)) << "outside the window";
    if (c.side == PlaceCase::Bottom)
        EXPECT_EQ(at.bottom(), c.host.height() - 1);
    else
        EXPECT_EQ(at.top(), 0);
    EXPECT_EQ(at.intersects(c.field), c.coversField);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, KeyboardPlacement,
    ::testing::Values(
        // The sign-in window's user name and the operator login's password.
        PlaceCase{"SignInUser", {800, 480}, {494, 130, 260, 40}, PlaceCase::Bottom, kPreferredHeight},
        PlaceCase{"OperatorPassword", {800, 480}, {176, 184, 232, 42}, PlaceCase::Bottom, kPreferredHeight},
        PlaceCase{"EndsJustAboveTheKeyboard", {800, 480}, {0, 200, 300, 40}, PlaceCase::Bottom, kPreferredHeight},
        PlaceCase{"OneRowLowerTheKeyboardIsOneRowLess", {800, 480}, {0, 201, 300, 40}, PlaceCase::Bottom, 239},
        PlaceCase{"BottomPart", {800, 480}, {100, 400, 300, 40}, PlaceCase::Top, kPreferredHeight},
        PlaceCase{"AtTheBottomEdge", {800, 480}, {100, 440, 300, 40}, PlaceCase::Top, kPreferredHeight},
        // Across the middle: the keyboard shrinks into the larger side.
        PlaceCase{"AcrossTheMiddleHigher", {800, 480}, {0, 210, 300, 40}, PlaceCase::Bottom, 230},
        PlaceCase{"AcrossTheMiddleLower", {800, 480}, {0, 230, 300, 40}, PlaceCase::Top, 230},
        PlaceCase{"ScrolledPartlyOut", {800, 480}, {0, -20, 300, 40}, PlaceCase::Bottom, kPreferredHeight},
        PlaceCase{"LargerWindow", {1024, 600}, {0, 380, 300, 40}, PlaceCase::Top, kPreferredHeight},
        // A text editor too tall for any side: the keyboard keeps its
        // least height and is the only case that covers a part.
        PlaceCase{"TallEditor", {800, 480}, {0, 150, 800, 180}, PlaceCase::Bottom, kMinimumHeight, true}),
    testcases::CaseName());

} // namespace
