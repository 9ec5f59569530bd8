#include "wire/Records.h"

#include "text/WireCodec.h"

#include <QTextCodec>
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cstring>
#include <string>

namespace {

// ---- reading a text field ----------------------------------------------------------

struct ReadCase
{
    const char *name;
    std::array<char, 8> field; // the whole field, as it came off the wire
    std::string expected;
};

// ctest names show the case name only.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextFieldRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TextFieldRead, StopsAtFirstZeroAndNeverPastTheField)
{
    const ReadCase &c = GetParam();
    // The field sits between guard bytes; a reader that runs past the field's
    // end would pick up the 'X's.
    char buffer[1 + 8 + 4];
    std::memset(buffer, 'X', sizeof buffer);
    std::memcpy(buffer + 1, c.field.data(), 8);
    const std::string_view bytes = wire::textBytes(buffer + 1, 8);
    EXPECT_EQ(std::string(bytes), c.expected);
    EXPECT_EQ(wire::readText(buffer + 1, 8), QString::fromStdString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Records, TextFieldRead,
    ::testing::Values(
        ReadCase{"Terminated", {'h', 'a', 'l', 'l', 0, 0, 0, 0}, "hall"},
        ReadCase{"Empty", {0, 'j', 'u', 'n', 'k', 0, 0, 0}, ""},
        ReadCase{"BytesAfterZeroIgnored", {'a', 'b', 0, 'c', 'd', 0, 0, 0}, "ab"},
        ReadCase{"NoZeroReadsWholeField", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}, "abcdefgh"},
        ReadCase{"ZeroInLastByte", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 0}, "abcdefg"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- writing a text field ------------------------------------------------------------

struct WriteCase
{
    const char *name;
    const char *codec;
    QString text;
    QByteArray expectedBytes; // what the field holds before its terminating zero
    bool fitsWhole;
};

// ctest names show the case name only.
void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextFieldWrite : public ::testing::TestWithParam<WriteCase>
{
protected:
    void TearDown() override { home::WireCodec::setActive(QTextCodec::codecForName("UTF-8")); }
};

TEST_P(TextFieldWrite, WritesAtMostSizeMinusOneThenZeroFills)
{
    const WriteCase &c = GetParam();
    QTextCodec *codec = QTextCodec::codecForName(c.codec);
    ASSERT_NE(codec, nullptr);
    home::WireCodec::setActive(codec);

    // A zone name field (char[40]) inside a record, with the byte after it
    // (the zone class) watched for overflow and old bytes in the field itself.
    wire::ZoneRecord zone{};
    std::memset(zone.name, 'Z', sizeof zone.name);
    zone.zoneClass = 0x01020304;

    EXPECT_EQ(wire::writeText(zone.name, c.text), c.fitsWhole);

    const QByteArray field(zone.name, sizeof zone.name);
    EXPECT_EQ(field.left(c.expectedBytes.size()), c.expectedBytes);
    EXPECT_EQ(field.mid(c.expectedBytes.size()), QByteArray(40 - c.expectedBytes.size(), '\0'))
        << "terminator and zero fill after the text";
    EXPECT_EQ(zone.zoneClass, 0x01020304) << "write ran past the field";
    EXPECT_EQ(wire::readText(zone.name), codec->toUnicode(c.expectedBytes));
}

INSTANTIATE_TEST_SUITE_P(
    Records, TextFieldWrite,
    ::testing::Values(
        WriteCase{"Short", "UTF-8", QStringLiteral("garage"), "garage", true},
        WriteCase{"Empty", "UTF-8", QString(), "", true},
        WriteCase{"ThirtyNineBytesFit", "UTF-8", QString(39, u'a'), QByteArray(39, 'a'), true},
        WriteCase{"FortyBytesCut", "UTF-8", QString(40, u'a'), QByteArray(39, 'a'), false},
        // 13 three-byte characters = 39 bytes fit; a 14th would need 42.
        WriteCase{"Utf8CutAtCharacter", "UTF-8", QString(14, QChar(0x5385)),
                  QString(13, QChar(0x5385)).toUtf8(), false},
        // "a" + 13 three-byte characters = 40 bytes: the last character goes whole.
        WriteCase{"Utf8NoPartialCharacter", "UTF-8", QStringLiteral("a") + QString(13, QChar(0x5385)),
                  (QStringLiteral("a") + QString(12, QChar(0x5385))).toUtf8(), false},
        // GBK: two bytes per character; 20 characters are 40 bytes, 19 fit.
        WriteCase{"GbkCutAtCharacter", "GBK", QString(20, QChar(0x5385)),
                  QTextCodec::codecForName("GBK")->fromUnicode(QString(19, QChar(0x5385))), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextFieldWriteBytes, CutsRawBytesAndStopsAtEmbeddedZero)
{
    char field[5];
    std::memset(field, 'Z', sizeof field);
    EXPECT_FALSE(wire::writeTextBytes(field, std::string_view("abcdef")));
    EXPECT_EQ(std::string(field, 5), std::string("abcd\0", 5));

    std::memset(field, 'Z', sizeof field);
    EXPECT_FALSE(wire::writeTextBytes(field, std::string_view("ab\0cd", 5)));
    EXPECT_EQ(std::string(field, 5), std::string("ab\0\0\0", 5));

    EXPECT_TRUE(wire::writeTextBytes(field, std::string_view("abcd")));
    EXPECT_EQ(std::string(field, 5), std::string("abcd\0", 5));
}

TEST(TextFieldWriteBytes, EmptyViewWithoutStorageClearsTheField)
{
    // A default view has no data pointer at all; the sanitizer build checks
    // that no C string function is handed that null pointer.
    char field[5];
    std::memset(field, 'Z', sizeof field);
    EXPECT_TRUE(wire::writeTextBytes(field, std::string_view()));
    EXPECT_EQ(std::string(field, 5), std::string(5, '\0'));
    EXPECT_TRUE(wire::textBytes(nullptr, 0).empty());
}

// ---- state strings ----------------------------------------------------------------------

TEST(StateString, FillAndIndexStayInsideTheString)
{
    wire::SceneRecord scene{};
    wire::fillStates(scene.zones, wire::kStateKeep);
    EXPECT_EQ(std::string(scene.zones, 63), std::string(63, 'A'));
    EXPECT_EQ(scene.zones[63], '\0');
    EXPECT_EQ(scene.appliances[0], '\0') << "fill ran into the next field";

    EXPECT_TRUE(wire::setStateAt(scene.zones, 62, wire::kStateOn));
    EXPECT_EQ(wire::stateAt(scene.zones, 62), '1');
    // 63 is the terminator's place; -1 and 64 are outside the field.
    for (int outside : {-1, 63, 64, 1000}) {
        EXPECT_FALSE(wire::setStateAt(scene.zones, outside, wire::kStateOn)) << outside;
        EXPECT_EQ(wire::stateAt(scene.zones, outside), '\0') << outside;
    }
    EXPECT_EQ(scene.zones[63], '\0');
}

} // namespace
