#include "text/WireCodec.h"

#include <QTextCodec>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FitCase
{
    const char *name;
    const char *codec;
    QString text;
    int capacity;
    QString expected;
};

// ctest names show the case name only.
void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

class WireCodecFit : public ::testing::TestWithParam<FitCase>
{
protected:
    void TearDown() override { home::WireCodec::setActive(QTextCodec::codecForName("UTF-8")); }
};

TEST_P(WireCodecFit, CutsAtCharacterBoundary)
{
    const FitCase &c = GetParam();
    QTextCodec *codec = QTextCodec::codecForName(c.codec);
    ASSERT_NE(codec, nullptr);
    home::WireCodec::setActive(codec);
    QByteArray bytes = home::WireCodec::encodeFitting(c.text, c.capacity);
    EXPECT_LE(bytes.size(), c.capacity);
    EXPECT_EQ(codec->toUnicode(bytes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, WireCodecFit,
    ::testing::Values(
        FitCase{"FitsWhole", "UTF-8", QStringLiteral("kitchen"), 19, QStringLiteral("kitchen")},
        FitCase{"AsciiCut", "UTF-8", QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        // Three-byte characters: 7 bytes hold two of them, never a partial third.
        FitCase{"Utf8ThreeByte", "UTF-8", QStringLiteral("客厅灯"), 7, QStringLiteral("客厅")},
        // A character outside the BMP (4 bytes, a surrogate pair) is dropped whole.
        FitCase{"Utf8SurrogatePair", "UTF-8", QStringLiteral("a\U0001F600"), 4, QStringLiteral("a")},
        FitCase{"GbkTwoByte", "GBK", QStringLiteral("客厅灯"), 5, QStringLiteral("客厅")},
        FitCase{"ZeroCapacity", "UTF-8", QStringLiteral("x"), 0, QString()},
        // Far longer than the field: the cut still lands on the right characters.
        FitCase{"VeryLongText", "UTF-8", QString(100000, QChar(0x5385)), 7, QString(2, QChar(0x5385))},
        // The capacity cut falls between the halves of a surrogate pair.
        FitCase{"CapacityCutInsidePair", "UTF-8", QStringLiteral("abc\U0001F600xyz"), 4, QStringLiteral("abc")},
        FitCase{"GbkLongAscii", "GBK", QString(5000, u'a'), 19, QString(19, u'a')}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

} // namespace
