// The language dialog: what it shows, what OK stores and what Cancel leaves.
#include "LoginTestSupport.h"
#include "login/Select.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace logintest;

namespace {

class SelectTest : public ProgramFolderTest
{
};

TEST_F(SelectTest, LaysOutTheChoicesWithTheStoredValuesSelected)
{
    // The values go in before the dialog is built, because the test expects them as its initial
    // selection: 2 and 1 come back as the current indexes.
    store(QStringLiteral("language"), 2);
    store(QStringLiteral("codec"), 1);
    CSelect dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Language set"));
    EXPECT_EQ(dialog.size(), QSize(320, 200));
    // Both columns are 140 wide: 20 to 160 and 170 to 310, which leaves a gap of 10 and a right
    // margin of 10 in the width of 320.
    EXPECT_EQ(dialog.languageBox()->geometry(), QRect(170, 20, 140, 25));
    EXPECT_EQ(dialog.codecBox()->geometry(), QRect(170, 70, 140, 25));
    EXPECT_EQ(dialog.okButton()->geometry(), QRect(20, 140, 140, 25));
    EXPECT_EQ(dialog.cancelButton()->geometry(), QRect(170, 140, 140, 25));
    ASSERT_EQ(dialog.languageBox()->count(), 4);
    EXPECT_EQ(dialog.languageBox()->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(dialog.languageBox()->itemText(3), QStringLiteral("Turkce"));
    EXPECT_EQ(dialog.codecBox()->itemText(1), QStringLiteral("GBK"));
    EXPECT_EQ(dialog.languageBox()->currentIndex(), 2);
    EXPECT_EQ(dialog.codecBox()->currentIndex(), 1);
}

TEST_F(SelectTest, OkStoresTheChosenLanguageAndCodec)
{
    CSelect dialog;
    dialog.languageBox()->setCurrentIndex(3);
    // The list indexes themselves are stored, so entry 3 must read back as 3.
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
    const QByteArray before = settingsText();
    CSelect dialog;
    dialog.languageBox()->setCurrentIndex(3);
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.accepted());
    // Comparing the whole file also catches an added key or a rewritten line, not just a changed
    // language.
    EXPECT_EQ(settingsText(), before);
}

TEST_F(SelectTest, StoredValueOutsideTheListSelectsNothingAndOkKeepsIt)
{
    // The list has entries 0 to 3, so 7 gives index -1. OK must not write that -1 over the stored
    // 7.
    store(QStringLiteral("language"), 7);
    CSelect dialog;
    EXPECT_EQ(dialog.languageBox()->currentIndex(), -1);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("language")).toInt(), 7);
}

} // namespace
