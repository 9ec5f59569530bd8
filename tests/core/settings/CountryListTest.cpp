// The country list file: which lines become items of the country box and
// what those items hold.
#include "settings/CountryList.h"

#include "TestCases.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

using home::CountryItem;
using testcases::PrintTo;

// One input file content and the items it must give, in order.
struct LineCase
{
    const char *name;
    QByteArray content;
    QList<CountryItem> expected;
};

// The text is spelled out by each case rather than joined here, so the four spaces between name
// and code are really tested.
CountryItem item(const char *text, const char *code)
{
    return {QString::fromUtf8(text), QString::fromUtf8(code)};
}

// Lines without four fields, separators only, and zero bytes.
constexpr char kMalformed[] = "no separators here\n,,,,\n;;;;\nMali,ML,MLI,223\n\0\0,\0\n";

class CountryLines : public ::testing::TestWithParam<LineCase>
{
};

// The sizes are compared first with ASSERT, because a shorter result would make the loop read past
// the end of the expected list.
TEST_P(CountryLines, GiveTheirItems)
{
    const LineCase &c = GetParam();
    const QList<CountryItem> items = home::parseCountryList(c.content);
    ASSERT_EQ(items.size(), c.expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items.at(i).text, c.expected.at(i).text) << "item " << i;
        EXPECT_EQ(items.at(i).code, c.expected.at(i).code) << "item " << i;
    }
}

// A line gives an item when it has at least four non-empty fields: the first is the name and the
// fourth the code. "China,CN,86" has three and is skipped. The malformed content is passed with
// its size, less the closing zero, because a plain conversion from a C string would stop at the
// first zero byte inside it.
INSTANTIATE_TEST_SUITE_P(
    CountryList, CountryLines,
    ::testing::Values(
        LineCase{"FourFieldsNameFourSpacesCode", "China,CN,CHN,86\n", {item("China    86", "86")}},
        LineCase{"ExtraFieldsAfterTheCodeIgnored", "Chile,CL,CHL,56,extra\n", {item("Chile    56", "56")}},
        LineCase{"ThreeNonEmptyFieldsSkipped", "China,CN,86\nPeru,PE,PER,51\n", {item("Peru    51", "51")}},
        // With empty fields dropped, "Chad,,TCD,235" has three fields left
        // and the code of "A,,B,C,7" is the fourth non-empty field.
        LineCase{"EmptyFieldsDropped",
                 "Chad,,TCD,235\nA,,B,C,7\n,Cuba,CU,CUB,53,\n",
                 {item("A    7", "7"), item("Cuba    53", "53")}},
        LineCase{"EmptyLinesIgnored", "\n\nIran,IR,IRN,98\n\n\r\n", {item("Iran    98", "98")}},
        LineCase{"WindowsLineEndsNotPartOfTheCode", "Oman,OM,OMN,968\r\nPeru,PE,PER,51\r\n",
                 {item("Oman    968", "968"), item("Peru    51", "51")}},
        LineCase{"LastLineWithoutLineEnd", "Iraq,IQ,IRQ,964", {item("Iraq    964", "964")}},
        LineCase{"MalformedLinesIgnored",
                 QByteArray(kMalformed, sizeof kMalformed - 1),
                 {item("Mali    223", "223")}},
        LineCase{"EmptyContent", "", {}}),
    testcases::CaseName());

// The folder exists and is empty, so opening fails; the result is an empty list and not an error.
TEST(CountryListFile, MissingFileGivesNoItems)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(home::readCountryList(dir.filePath(QStringLiteral("country.csv"))).isEmpty());
}

// The line "broken" gives no item and does not stop the reading, so Algeria becomes item 1.
TEST(CountryListFile, ReadsTheFileLineByLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("country.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Albania,AL,ALB,355\nbroken\nAlgeria,DZ,DZA,213\n");
    // Closing writes out the buffered bytes before the list is read through the file's name.
    file.close();
    const QList<CountryItem> items = home::readCountryList(file.fileName());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).text, QStringLiteral("Albania    355"));
    EXPECT_EQ(items.at(1).code, QStringLiteral("213"));
}

} // namespace
