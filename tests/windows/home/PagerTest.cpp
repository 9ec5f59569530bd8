// The paging helper of list windows and the box names of the state rows.
#include "HomeWindowFixture.h"

#include "Pager.h"
#include "StateRowGrid.h"
#include "mirror/MirrorTable.h"

using home::ui::Pager;
using home::ui::StateRowGrid;
using hometest::PrintTo;

// The argument of forward is the last page allowed, so a second step past page 1 is refused and
// the page stays put. An index counts across pages: slot 2 on page 1, with eight to a page, is 1 *
// 8 + 2 = 10.
TEST(Pager, MovesWithinItsBounds)
{
    Pager pager(8);
    EXPECT_FALSE(pager.back());
    EXPECT_TRUE(pager.forward(1));
    EXPECT_FALSE(pager.forward(1));
    EXPECT_EQ(pager.page(), 1);
    EXPECT_EQ(pager.indexOf(2), 10);
    EXPECT_TRUE(pager.back());
    EXPECT_EQ(pager.page(), 0);
}

TEST(Pager, LastPageCountsAnAddSlotAsAnItem)
{
    const Pager pager(8);
    // Pages count from 0, and an empty list still has page 0. Eight items just fill it, the ninth
    // opens page 1, and 17 items leave one on page 2.
    EXPECT_EQ(pager.lastPageFor(0), 0);
    EXPECT_EQ(pager.lastPageFor(8), 0);
    EXPECT_EQ(pager.lastPageFor(8 + 1), 1); // eight scenes and the add slot
    EXPECT_EQ(pager.lastPageFor(17), 2);
}

TEST(Pager, EntriesOnPageWalkTheTableInKeyOrder)
{
    home::MirrorTable<int, QString> table;
    // Inserted out of order on purpose. By key the table reads 3, 5, 9, 17, 40, so with two to a
    // page, page 1 holds 9 and 17, and page 2 only 40.
    for (int key : {40, 3, 17, 5, 9})
        table.insertOrReplace(key, QString::number(key));
    Pager pager(2);
    ASSERT_TRUE(pager.forward(2));
    const auto page = pager.entriesOnPage(table);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].first, 9);
    EXPECT_EQ(*page[1].second, QStringLiteral("17"));
    ASSERT_TRUE(pager.forward(2));
    EXPECT_EQ(pager.entriesOnPage(table).size(), 1u);
}

struct BoxNameCase
{
    const char *name;
    const char *control;
    int row; // -1: not a box
    bool on;
};

class StateRowBoxName : public ::testing::TestWithParam<BoxNameCase>
{
};

// A box name is 1 for on or 0 for off, followed by the row, 0 to 11, without a leading zero. So
// "111" is the on box of row 11 and "011" its off box, while "112" would be row 12 and "001"
// writes row 1 as 01; both are refused.
TEST_P(StateRowBoxName, ReadsOnlyTheNamesTheGridGives)
{
    const BoxNameCase &c = GetParam();
    const auto box = StateRowGrid::parseBoxName(QString::fromLatin1(c.control));
    if (c.row < 0) {
        // A refused name yields no box, so the test ends here before row and on are read.
        EXPECT_FALSE(box.has_value());
        return;
    }
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->row, c.row);
    EXPECT_EQ(box->on, c.on);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Names, StateRowBoxName,
                         ::testing::Values(BoxNameCase{"OnFirst", "10", 0, true},
                                           BoxNameCase{"OnLast", "111", 11, true},
                                           BoxNameCase{"OffRow1", "01", 1, false},
                                           BoxNameCase{"OffRow11", "011", 11, false},
                                           BoxNameCase{"PastTheRows", "112", -1, false},
                                           BoxNameCase{"LeadingZero", "001", -1, false},
                                           BoxNameCase{"Sign", "1-1", -1, false},
                                           BoxNameCase{"NoRow", "1", -1, false},
                                           BoxNameCase{"SlotName", "3", -1, false},
                                           BoxNameCase{"Command", "light", -1, false}),
                         [](const auto &info) { return std::string(info.param.name); });
