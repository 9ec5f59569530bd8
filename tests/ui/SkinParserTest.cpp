/*
 * Checks how one line of skin text becomes a SkinElement, and how attribute splitting, number
 * reading and button style unpacking behave on their own. The table tests push rows through
 * value-parameterised fixtures, so a new case is a new row and needs no new code. Expected edges
 * are inclusive pixel positions: right is left + width - 1 and bottom is top + height - 1.
 * Malformed input is pinned down as firmly as well-formed input, so a parser change that tidies up
 * quotes or stray spaces shows up here.
 */
#include "SkinParser.h"
#include "UiTestSupport.h"

#include <climits>

namespace {

using uitest::PrintTo;

using home::ui::ButtonStyle;
using home::ui::SkinEdges;
using home::ui::SkinElement;
using home::ui::SkinKind;
using home::ui::parseSkinLine;

// One row: the line to parse and what must come out of it. A row without edges is compared with a
// default SkinEdges, one without objectName with an empty name.
struct LineCase
{
    const char *name;
    QString line;
    std::optional<SkinKind> kind; // nullopt: the line is skipped
    SkinEdges edges = {};
    QString objectName = {};
};

class SkinLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(SkinLineTest, ParsesLikeTheClient)
{
    const LineCase &c = GetParam();
    const std::optional<SkinElement> element = parseSkinLine(c.line);
    // Both sides must agree on whether there is an element before either optional is dereferenced
    // below; a mismatch ends the test here. For a skipped line nothing is left to compare.
    ASSERT_EQ(element.has_value(), c.kind.has_value());
    if (!element)
        return;
    EXPECT_EQ(element->kind, *c.kind);
    EXPECT_EQ(element->edges.left, c.edges.left);
    EXPECT_EQ(element->edges.top, c.edges.top);
    EXPECT_EQ(element->edges.right, c.edges.right);
    EXPECT_EQ(element->edges.bottom, c.edges.bottom);
    EXPECT_EQ(element->name, c.objectName);
}

// Shared by several rows below. width=100 from x=10 gives right 10 + 100 - 1 = 109, height=40 from
// y=20 gives bottom 59, and the name is expected in lower case.
const QString reback = "button x=10 y=20 width=100 height=40 name=Reback";

// Attributes apply in the order they stand. With width=100 before x=10, left is still 0, so right
// becomes 99 and stays there when left moves to 10. Without a width the right edge is -1, the same
// as for an unreadable width at x=0: 0 + 0 - 1. Sums beyond int stop at INT_MAX or INT_MIN. With
// two elements on a line the second x=5 leaves left at 1, while name=lab is still taken. The first
// field becomes the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, SkinLineTest,
    ::testing::Values(
        LineCase{"PlainButton", reback, SkinKind::Button, {10, 20, 109, 59}, "reback"},
        LineCase{"AngleBrackets", "<" + reback + " />", SkinKind::Button, {10, 20, 109, 59}, "reback"},
        LineCase{"SlashGluedToValue", "<" + reback + "/>", SkinKind::Button, {10, 20, 109, 59}, "reback"},
        LineCase{"SpaceIndented", "    " + reback, SkinKind::Button, {10, 20, 109, 59}, "reback"},
        LineCase{"TabIndentedIsSkipped", "\t" + reback, std::nullopt},
        LineCase{"CarriageReturnEnds", reback + "\r", SkinKind::Button, {10, 20, 109, 59}, "reback"},
        LineCase{"UpperCaseKindAndNames", "BUTTON X=1 Y=2 NAME=OK", SkinKind::Button, {1, 2, -1, -1}, "ok"},
        LineCase{"WidthBeforeXUsesLeftKnownThen", "button width=100 x=10", SkinKind::Button, {10, 0, 99, -1}},
        LineCase{"HeightBeforeY", "button height=40 y=20", SkinKind::Button, {0, 20, -1, 39}},
        LineCase{"SpacesAroundEqualsSpoilRest", "button x=5 y = 20 width=100", SkinKind::Button, {5, 0, -1, -1}},
        LineCase{"QuotedValueLosesItAndNext", "button x=\"10\" y=20 width=30", SkinKind::Button, {0, 0, 29, -1}},
        LineCase{"NameThenIdLaterWins", "button name=A id=B", SkinKind::Button, {}, "b"},
        LineCase{"IdThenNameLaterWins", "button id=B name=A", SkinKind::Button, {}, "a"},
        LineCase{"ValueRunsToEndOfLine", "button x=10 name=ok", SkinKind::Button, {10, 0, -1, -1}, "ok"},
        LineCase{"EqualsInsideValueKept", "button name=a=b", SkinKind::Button, {}, "a=b"},
        LineCase{"EmptyValueAtEnd", "button x=", SkinKind::Button, {}},
        LineCase{"TwoElementsFirstKindTakesAll", "<button x=1 y=2/><staticbox x=5 name=lab/>", SkinKind::Button, {1, 2, -1, -1}, "lab"},
        LineCase{"NegativeNumbers", "staticbox x=-5 width=10", SkinKind::StaticBox, {-5, 0, 4, -1}},
        LineCase{"NotANumberReadsZero", "button x=ten y=1.5 width=12px", SkinKind::Button, {0, 0, -1, -1}},
        LineCase{"OutOfRangeReadsZero", "button x=99999999999 width=5", SkinKind::Button, {0, 0, 4, -1}},
        LineCase{"HugeEdgeClampedNotOverflowed", "button x=2147483647 width=2147483647", SkinKind::Button, {INT_MAX, 0, INT_MAX, -1}},
        LineCase{"HugeNegativeEdgeClamped", "button x=-2147483648 width=-2147483648", SkinKind::Button, {INT_MIN, 0, INT_MIN, -1}},
        LineCase{"UnknownAttributesIgnored", "button colour=red x=3", SkinKind::Button, {3, 0, -1, -1}},
        LineCase{"Window", "<window x=0 y=0 width=800 height=480/>", SkinKind::Window, {0, 0, 799, 479}},
        LineCase{"Other", "other x=1", SkinKind::Other, {1, 0, -1, -1}},
        LineCase{"EveryKindKnown", "listbox x=1 y=1 width=2 height=2 id=list", SkinKind::ListBox, {1, 1, 2, 2}, "list"},
        LineCase{"UnknownKindSkipped", "slider x=1 y=2", std::nullopt},
        LineCase{"NoEqualsSkipped", "<button>", std::nullopt},
        LineCase{"ClosingTagSkipped", "</window>", std::nullopt},
        LineCase{"FirstNameWithoutSpaceSkipped", "button=5 x=1", std::nullopt},
        LineCase{"XmlDeclarationSkipped", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", std::nullopt},
        LineCase{"OneLineCommentHides", "<!-- button x=1 y=2 -->", std::nullopt},
        LineCase{"LineInsideLongCommentIsRead", "button x=7 y=8 -->", SkinKind::Button, {7, 8, -1, -1}},
        LineCase{"OnlyDelimitersAndEquals", "<<//>> \"=\"", std::nullopt},
        LineCase{"EmptyLine", "", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SkinSplitTest, SpacesAroundEqualsGiveTheDocumentedNames)
{
    using Pairs = QList<QPair<QString, QString>>;
    // A name runs up to the equals sign and a value up to the next space. The space right after
    // the second equals sign therefore ends its value at once, and "20" becomes the start of the
    // next name.
    EXPECT_EQ(home::ui::splitSkinAttributes("button x=5 y = 20 width=100"),
              (Pairs{{"button x", "5"}, {"y ", ""}, {"20 width", "100"}}));
    // A quote ends a value too, so x gets an empty one and the rest of the quoted text slides into
    // the following name. That is why the quoted row above loses both x and y.
    EXPECT_EQ(home::ui::splitSkinAttributes("button x=\"10\" y=20"),
              (Pairs{{"button x", ""}, {"10\" y", "20"}}));
    // A trailing name without an equals sign yields no pair.
    EXPECT_EQ(home::ui::splitSkinAttributes("a=1 b"), (Pairs{{"a", "1"}}));
}

TEST(SkinElementTest, TextsAndPicturesArriveLowerCased)
{
    // The two literals join into one line. Values hold no spaces here, since a space would end
    // them. expimg1 and expimg differ by one character and must land in separate fields.
    const auto element = parseSkinLine(
        "<button x=1 titletext=Hello expimg1=Door1.PNG expimg=Door12.png style=1002 "
        "stylesheet=color:Red; backimage=Main.png />");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->titleText, "hello");
    EXPECT_EQ(element->expImg1, "door1.png");
    EXPECT_EQ(element->expImg, "door12.png");
    EXPECT_EQ(element->styleSheet, "color:red;");
    EXPECT_EQ(element->backImage, "main.png");
    EXPECT_EQ(element->style, 1002);
    EXPECT_FALSE(element->hasHeight);
}

TEST(SkinElementTest, WidthAndHeightPresenceIsKnown)
{
    // An explicit zero and an absent attribute must stay distinguishable, which the edges alone do
    // not guarantee: at x=0 both would give right = -1. The flags carry that difference.
    const auto withBoth = parseSkinLine("edit x=1 y=1 width=0 height=0");
    ASSERT_TRUE(withBoth);
    EXPECT_TRUE(withBoth->hasWidth);
    EXPECT_TRUE(withBoth->hasHeight);
    // right is 1 + 0 - 1 = 0, one less than left, and that counts as width 0.
    EXPECT_EQ(withBoth->edges.width(), 0);
    const auto without = parseSkinLine("edit x=1 y=1");
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->hasWidth);
    EXPECT_FALSE(without->hasHeight);
}

struct StyleCase
{
    const char *name;
    int style;
    ButtonStyle expected;
};

class ButtonStyleTest : public ::testing::TestWithParam<StyleCase>
{
};

// Expected values list toggle, sound and autoRepeat in that order.
TEST_P(ButtonStyleTest, UnpacksToggleSoundAndRepeat)
{
    const ButtonStyle got = home::ui::buttonStyle(GetParam().style);
    EXPECT_EQ(got.toggle, GetParam().expected.toggle);
    EXPECT_EQ(got.sound, GetParam().expected.sound);
    EXPECT_EQ(got.autoRepeat, GetParam().expected.autoRepeat);
}

// A remainder of 2 makes a toggle, 1000 takes the sound away, and 2000 takes it away and repeats;
// 2002 combines repeat and toggle. A 3 sets nothing, so the remainder is compared whole and not
// bit by bit. -998 lies 2 above -1000 and must still count as plain.
INSTANTIATE_TEST_SUITE_P(Styles, ButtonStyleTest,
                         ::testing::Values(StyleCase{"Plain", 0, {false, true, false}},
                                           StyleCase{"Toggle", 2, {true, true, false}},
                                           StyleCase{"Silent", 1000, {false, false, false}},
                                           StyleCase{"SilentToggle", 1002, {true, false, false}},
                                           StyleCase{"SilentRepeat", 2000, {false, false, true}},
                                           StyleCase{"RepeatingToggle", 2002, {true, false, true}},
                                           StyleCase{"NotAFlag", 3, {false, true, false}},
                                           StyleCase{"Negative", -998, {false, true, false}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Text that is not wholly a decimal int reads as 0, with no partial result: "12px" does not give
// 12. Callers cannot tell such a 0 from a written one.
TEST(SkinNumberTest, OnlyDecimalIntegersCount)
{
    EXPECT_EQ(home::ui::skinNumber("42"), 42);
    EXPECT_EQ(home::ui::skinNumber("-7"), -7);
    EXPECT_EQ(home::ui::skinNumber(""), 0);
    EXPECT_EQ(home::ui::skinNumber("0x10"), 0);
    EXPECT_EQ(home::ui::skinNumber("12px"), 0);
    EXPECT_EQ(home::ui::skinNumber("4294967296"), 0);
}

} // namespace
