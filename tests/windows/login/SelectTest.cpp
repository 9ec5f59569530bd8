// The language dialog: what it shows, what OK stores and what Cancel leaves.
#include "LoginTestSupport.h"
#include "ThemedControls.h"
#include "language/LanguageLoader.h"
#include "login/Select.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>
#include <QPushButton>
#include <QTest>

using namespace logintest;

namespace {

// Adds nothing to the fixture, but gives these cases their own suite name and LanguageNames a base
// to derive from.
class SelectTest : public ProgramFolderTest
{
};

TEST_F(SelectTest, LaysOutTheChoicesWithTheStoredValuesSelected)
{
    // Both values go into set.txt before the dialog is made, since the selections below are
    // checked straight after construction.
    store(QStringLiteral("language"), 2);
    store(QStringLiteral("codec"), 1);
    CSelect dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Language set"));
    EXPECT_EQ(dialog.size(), QSize(320, 200));
    // The two columns of the old layout, with rows and buttons a finger tall.
    EXPECT_EQ(dialog.languageBox()->geometry(), QRect(170, 20, 140, 40));
    EXPECT_EQ(dialog.codecBox()->geometry(), QRect(170, 76, 140, 40));
    EXPECT_EQ(dialog.okButton()->geometry(), QRect(20, 136, 140, 48));
    EXPECT_EQ(dialog.cancelButton()->geometry(), QRect(170, 136, 140, 48));
    for (const QWidget *button : {static_cast<QWidget *>(dialog.okButton()),
                                  static_cast<QWidget *>(dialog.cancelButton())}) {
        // The rectangles above pin the exact layout, and these two checks hold the rule behind it.
        // Cancel, for example, ends at x 170 + 140 = 310 and y 136 + 48 = 184, inside 320 x 200.
        EXPECT_GE(button->height(), home::ui::kTouchHeight);
        EXPECT_TRUE(dialog.rect().contains(button->geometry()));
    }
    EXPECT_TRUE(dialog.okButton()->isDefault());
    ASSERT_EQ(dialog.languageBox()->count(), 4);
    EXPECT_EQ(dialog.codecBox()->itemText(1), QStringLiteral("GBK"));
    EXPECT_EQ(dialog.languageBox()->currentIndex(), 2);
    EXPECT_EQ(dialog.codecBox()->currentIndex(), 1);
}

TEST_F(SelectTest, OkStoresTheChosenLanguageAndCodec)
{
    CSelect dialog;
    dialog.languageBox()->setCurrentIndex(3);
    dialog.codecBox()->setCurrentIndex(1);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.accepted());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(QStringLiteral("language")).toInt(), 3);
    EXPECT_EQ(stored(QStringLiteral("codec")).toInt(), 1);
}

TEST_F(SelectTest, CancelLeavesTheSettingsFileUntouched)
{
    store(QStringLiteral("language"), 1);
    // Comparing the whole text, not one key, also catches an added codec key or a rewrite of the
    // file.
    const QByteArray before = settingsText();
    CSelect dialog;
    dialog.languageBox()->setCurrentIndex(3);
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.accepted());
    EXPECT_EQ(settingsText(), before);
}

TEST_F(SelectTest, StoredValueOutsideTheListSelectsNothingAndOkKeepsIt)
{
    // The list has four entries, 0 to 3, so 7 matches none and the box stays at -1. OK must then
    // leave the 7 alone instead of storing -1.
    store(QStringLiteral("language"), 7);
    CSelect dialog;
    EXPECT_EQ(dialog.languageBox()->currentIndex(), -1);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("language")).toInt(), 7);
}

// Whoever cannot read the language on show still finds their own: each
// entry is the language's own name, in the order of the "language" values.
class LanguageNames : public SelectTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(LanguageNames, NameEachLanguageInItsOwnWhateverIsShown)
{
    store(QStringLiteral("language"), GetParam());
    QTranslator shown;
    // A language file that failed to load or held no texts would leave the source texts on show,
    // and the case would pass without proving anything.
    ASSERT_TRUE(shown.load(home::LanguageLoader::fileFor(GetParam())));
    ASSERT_FALSE(shown.isEmpty());
    // The translator is in force only while the constructor runs, so the names compared below are
    // the ones set under that language.
    QCoreApplication::installTranslator(&shown);
    CSelect dialog;
    QCoreApplication::removeTranslator(&shown);
    QStringList names;
    for (int i = 0; i < dialog.languageBox()->count(); ++i)
        names << dialog.languageBox()->itemText(i);
    EXPECT_EQ(names, (QStringList{QStringLiteral("English"), QStringLiteral("中文"), QStringLiteral("Русский"),
                                  QStringLiteral("Türkçe")}));
    EXPECT_EQ(dialog.languageBox()->currentIndex(), GetParam());
}

std::string shownLanguage(const ::testing::TestParamInfo<int> &info)
{
    // Indexed by the parameter itself, so a further value in the list below needs an entry here.
    // GoogleTest wants these names unique and made of letters, digits and underscores.
    static const char *const shown[] = {"english", "zh", "russian", "tu"};
    return shown[info.param];
}

INSTANTIATE_TEST_SUITE_P(Shown, LanguageNames, ::testing::Values(0, 1, 2, 3), shownLanguage);

} // namespace
