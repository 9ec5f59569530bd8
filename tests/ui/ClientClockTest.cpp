/*
 * Checks the client's clock, which is set from a date or from server text, moved on by explicit
 * calls and read back as a time and as a label. The clock is static state shared by all tests in
 * the process, so the fixture restarts it from local time after each one.
 */
#include "UiTestSupport.h"
#include "clock/ClientClock.h"

namespace {

using uitest::PrintTo;

using home::ClientClock;

class ClientClockTest : public ::testing::Test
{
protected:
    // Also runs when a test fails, so an invalid or shifted clock does not reach the next test.
    ~ClientClockTest() override { ClientClock::restartFromLocalTime(); }
};

TEST_F(ClientClockTest, StartsNearLocalTime)
{
    ClientClock::restartFromLocalTime();
    // The two times are read at different moments, so a few seconds of difference are allowed.
    EXPECT_LE(std::abs(ClientClock::now().secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(ClientClockTest, AdvancesAcrossMidnight)
{
    ClientClock::set(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    ClientClock::advance();
    EXPECT_EQ(ClientClock::now(), QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)));
    EXPECT_EQ(ClientClock::labelText(), " 00:00:00");
}

struct ServerTimeCase
{
    const char *name;
    QString text;
    bool valid;
    QString label;
};

class ServerTimeTest : public ClientClockTest, public ::testing::WithParamInterface<ServerTimeCase>
{
};

TEST_P(ServerTimeTest, ServerTextSetsClock)
{
    ClientClock::setFromServerText(GetParam().text);
    EXPECT_EQ(ClientClock::now().isValid(), GetParam().valid);
    EXPECT_EQ(ClientClock::labelText(), GetParam().label);
    ClientClock::advance(); // an invalid clock stays invalid, without harm
    EXPECT_EQ(ClientClock::now().isValid(), GetParam().valid);
}

// The first and third texts both fit the pattern, but 29 February exists in 2024 and not in 2023.
// Refused text leaves the clock invalid and its label empty.
INSTANTIATE_TEST_SUITE_P(Texts, ServerTimeTest,
                         ::testing::Values(ServerTimeCase{"Valid", "2024-02-29 13:05:09", true, " 13:05:09"},
                                           ServerTimeCase{"WrongPattern", "29.02.2024 13:05", false, ""},
                                           ServerTimeCase{"ImpossibleDate", "2023-02-29 13:05:09", false, ""},
                                           ServerTimeCase{"Empty", "", false, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientClockTest, ValidTimeAfterInvalidRunsAgain)
{
    ClientClock::setFromServerText("garbage");
    ClientClock::setFromServerText("2024-01-01 10:00:00");
    // 61 seconds carry into the minutes: 10:00:00 becomes 10:01:01.
    ClientClock::advance(61);
    EXPECT_EQ(ClientClock::labelText(), " 10:01:01");
}

} // namespace
