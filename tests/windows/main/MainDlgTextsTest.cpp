// The home screen's texts and fonts: source texts without a language,
// translations and font keys from the loaded language, the text offset of the
// arm buttons and the caption of the ninth tile, which depends on the skin.
#include "MainTestSupport.h"

#include "MyPushButton.h"

#include <QCoreApplication>
#include <QLabel>

using maintest::CaseName;
using maintest::MainWindowTest;
using maintest::TableTranslator;

namespace {

// Searches the window's children recursively by object name. The result is nullptr when the skin
// made no label of that name, which the ninth tile test below relies on for label1.
QLabel *label(const CMainDlg &main, const char *name)
{
    return main.findChild<QLabel *>(QLatin1String(name));
}

// The callers dereference the result at once, so a name the skin does not have crashes the test
// instead of failing one expectation.
MyPushButton *button(const CMainDlg &main, const char *name)
{
    return main.findChild<MyPushButton *>(QLatin1String(name));
}

// An installed translator is application-wide state. The destructor body takes it out before the
// member goes, and the base class ends the window after that.
class Texts : public MainWindowTest
{
protected:
    ~Texts() override
    {
        // Without this, later tests in the same process would read translated texts. For a test
        // that never installed the translator the call does nothing.
        QCoreApplication::removeTranslator(&translator);
    }

    // Installs the translator and re-translates, as after a language change
    // in the login window.
    void changeLanguage()
    {
        // The translator has to be installed before RetranslateTexts(), whose lookups would
        // otherwise still give the source texts. If the window does not exist yet, window() builds
        // it here with the translator already in place.
        QCoreApplication::installTranslator(&translator);
        window().RetranslateTexts();
    }

    TableTranslator translator;
};

TEST_F(Texts, SourceTextsWithoutALanguage)
{
    const CMainDlg &main = window();
    EXPECT_EQ(button(main, "poweroff")->Text(), QStringLiteral("Exit"));
    EXPECT_EQ(button(main, "poweroff")->TextColor(), QColor(200, 200, 200));
    EXPECT_EQ(button(main, "inon")->Text(), QStringLiteral("Indoor Alarm"));
    EXPECT_EQ(button(main, "inoff")->Text(), QStringLiteral("Indoor Disarm"));
    EXPECT_EQ(button(main, "outon")->Text(), QStringLiteral("Outdoor Alarm"));
    EXPECT_EQ(button(main, "outoff")->Text(), QStringLiteral("Outdoor Disarm"));
    EXPECT_EQ(label(main, "label1")->text(), QStringLiteral("Monitor"));
    EXPECT_EQ(label(main, "label10")->text(), QStringLiteral("System-maindlg"));
    EXPECT_EQ(label(main, "label7")->text(), QStringLiteral("Defense Zone"));
    EXPECT_EQ(label(main, "label9")->text(), QStringLiteral("Music"));
    EXPECT_EQ(label(main, "label2")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Zemra Smart Home"));
}

// Adds translations for some of the texts only, so that translated and untranslated entries can be
// told apart after the change.
TEST_F(Texts, LanguageChangeRetranslatesTextsFontsAndZoneTypes)
{
    translator.add("CMainDlg", "Exit", QStringLiteral("Çıkış"));
    translator.add("CMainDlg", "Indoor Alarm", QStringLiteral("İç alarm"));
    translator.add("CMainDlg", "Lighting", QStringLiteral("Aydınlatma"));
    translator.add("CMainDlg", "Music", QStringLiteral("Müzik"));
    translator.add("CMainDlg", "Zemra Smart Home", QStringLiteral("Zemra Akıllı Ev"));
    translator.add("CMainDlg", "Gas", QStringLiteral("Gaz"));
    // Font sizes travel as translated text: the key is looked up in the "Fonts" context and its
    // translation "9" becomes a point size of 9.
    translator.add("Fonts", "buttonfontsize", QStringLiteral("9"));
    translator.add("Fonts", "appfontsize", QStringLiteral("14"));
    // Builds the window while no translator is installed. The texts checked below therefore come
    // from translating again, not from construction, and the zone type list has already been
    // filled once.
    window();
    changeLanguage();
    const CMainDlg &main = window();

    EXPECT_EQ(button(main, "poweroff")->Text(), QStringLiteral("Çıkış"));
    EXPECT_EQ(button(main, "inon")->Text(), QStringLiteral("İç alarm"));
    EXPECT_EQ(label(main, "label2")->text(), QStringLiteral("Aydınlatma"));
    EXPECT_EQ(label(main, "label9")->text(), QStringLiteral("Müzik"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Zemra Akıllı Ev"));
    // Font A (button size) on the exit button and the captions, font B
    // (application size) on the arm buttons; both bold.
    EXPECT_EQ(button(main, "poweroff")->font().pointSize(), 9);
    EXPECT_EQ(label(main, "label2")->font().pointSize(), 9);
    EXPECT_EQ(button(main, "outoff")->font().pointSize(), 14);
    EXPECT_TRUE(button(main, "outoff")->font().bold());
    // The list is refilled, not appended to.
    ASSERT_EQ(link().mirror().zoneTypeNames.size(), 10);
    // Entry 4 has a translation and changes; entry 0 has none in the table, so its source text
    // stays.
    EXPECT_EQ(link().mirror().zoneTypeNames.at(4), QStringLiteral("Gaz"));
    EXPECT_EQ(link().mirror().zoneTypeNames.at(0), QStringLiteral("Infrared sensor"));
}

struct DownTextCase
{
    const char *name;
    // The language's text for the "downtext" key, as it would stand in a translation, so it need
    // not be a number.
    const char *downtext;
    bool atBottom;
    int offset;
};

// Texts already derives from ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ArmButtonTextPlace : public Texts, public ::testing::WithParamInterface<DownTextCase>
{
};

TEST_P(ArmButtonTextPlace, FollowsTheLanguagesDownText)
{
    // Added before changeLanguage(), because the text places are read when the window translates
    // its texts.
    translator.add("Fonts", "downtext", QString::fromLatin1(GetParam().downtext));
    changeLanguage();
    for (const char *name : {"inon", "inoff", "outon", "outoff"}) {
        EXPECT_EQ(button(window(), name)->IsTextAtBottom(), GetParam().atBottom) << name;
        EXPECT_EQ(button(window(), name)->TextOffset(), GetParam().offset) << name;
    }
    // The exit button keeps its text place in each case, even with "12": the key applies to the
    // arm buttons.
    EXPECT_FALSE(button(window(), "poweroff")->IsTextAtBottom());
}

// "12" puts the text at the bottom with offset 12. "below" does not parse as a number and gives 0,
// the same result as "0": no offset and the text not at the bottom.
INSTANTIATE_TEST_SUITE_P(Values, ArmButtonTextPlace,
                         ::testing::Values(DownTextCase{"Zero", "0", false, 0},
                                           DownTextCase{"NotANumber", "below", false, 0},
                                           DownTextCase{"Twelve", "12", true, 12}),
                         CaseName{});

// ---- the ninth tile --------------------------------------------------------------------------

struct NinthTileCase
{
    const char *name;
    // Skin lines put in front of the label9 line; they decide which of the music and help buttons
    // exist.
    const char *extraSkin;
    const char *caption;
};

class NinthTile : public MainWindowTest, public ::testing::WithParamInterface<NinthTileCase>
{
protected:
    // The skin must be complete before the base class writes it to the folder, so it is put
    // together in the initializer. GetParam() already works here because the parameter is set
    // before the fixture is constructed.
    NinthTile()
        : MainWindowTest(maintest::minimalMainSkin(
            QByteArray(GetParam().extraSkin)
            + "<staticbox x=652 y=162 width=128 height=28 name=label9 />\n"))
    {
    }
};

TEST_P(NinthTile, CaptionNamesTheButtonTheSkinHas)
{
    EXPECT_EQ(label(window(), "label9")->text(), QLatin1String(GetParam().caption));
    // Captions the skin leaves out are simply not set.
    EXPECT_EQ(label(window(), "label1"), nullptr);
}

// A music button decides the caption even when a help button is there too. With help alone it is
// "help", and with neither it falls back to "Log-set".
INSTANTIATE_TEST_SUITE_P(
    Skins, NinthTile,
    ::testing::Values(
        NinthTileCase{"MusicAndHelp",
                      "<button x=0 y=0 width=10 height=10 expimg1=a.png name=music />\n"
                      "<button x=20 y=0 width=10 height=10 expimg1=a.png name=help />\n",
                      "Music"},
        NinthTileCase{"HelpOnly", "<button x=20 y=0 width=10 height=10 expimg1=a.png name=help />\n", "help"},
        NinthTileCase{"Neither", "", "Log-set"}),
    CaseName{});

} // namespace
