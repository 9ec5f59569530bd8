// The code that signs a disarm: a user of the house and its password, as
// the operator login checks them, and a lockout that keeps codes from being
// guessed quickly.
#include "BridgeTestHouse.h"
#include "TestCases.h"

#include "bridge/OperatorCodeCheck.h"

#include <gtest/gtest.h>

using home::bridge::OperatorCodeCheck;

namespace {

using testcases::PrintTo;

// CClient::CheckLogin over the test house's users.
int checkLogin(const home::Mirror &house, const QString &user, const QString &password)
{
    const home::UserRecord *record = house.users.find(user);
    if (!record)
        return 0;
    if (record->password != password)
        return 1;
    if (!record->enabled)
        return 2;
    return record->level > 0 ? 3 : 13;
}

struct Clock
{
    qint64 now = 1000;
};

class CodeFixture
{
public:
    explicit CodeFixture(const QString &defaultUser = {})
        : check([this](const QString &u, const QString &p) { return checkLogin(house, u, p); }, defaultUser,
                [this] { return clock.now; })
    {
        bridgetest::fillHouse(house);
    }

    home::Mirror house;
    Clock clock;
    OperatorCodeCheck check;
};

struct CodeCase
{
    const char *name;
    const char *defaultUser;
    const char *code;
    bool accepted;
    const char *user;
    bool advanced;
};

class OperatorCode : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(OperatorCode, IsAUserOfTheHouseWithItsPassword)
{
    const CodeCase &c = GetParam();
    CodeFixture f(QString::fromUtf8(c.defaultUser));
    const OperatorCodeCheck::Verdict verdict = f.check.verify(QString::fromUtf8(c.code));
    EXPECT_EQ(verdict.accepted, c.accepted);
    EXPECT_EQ(verdict.user, QString::fromUtf8(c.user));
    EXPECT_EQ(verdict.advanced, c.advanced);
    EXPECT_EQ(verdict.reason.isEmpty(), c.accepted);
    // Every password of the test house ends in "pw".
    EXPECT_FALSE(verdict.reason.contains(QLatin1String("pw"))) << "the reason names the code";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, OperatorCode,
    ::testing::Values(CodeCase{"AdvancedUser", "", "root:rootpw", true, "root", true},
                      CodeCase{"OrdinaryUser", "", "kid:kidpw", true, "kid", false},
                      CodeCase{"ColonsAfterTheFirstBelongToThePassword", "", "kid:kidpw:", false, "", false},
                      CodeCase{"WrongPassword", "", "root:kidpw", false, "", false},
                      CodeCase{"DisabledUser", "", "old:oldpw", false, "", false},
                      CodeCase{"UnknownUser", "", "nobody:rootpw", false, "", false},
                      CodeCase{"PasswordAloneWithoutSigningUser", "", "rootpw", false, "", false},
                      CodeCase{"PasswordAloneForTheSigningUser", "root", "rootpw", true, "root", true},
                      CodeCase{"NamedUserBeforeTheSigningUser", "root", "kid:kidpw", true, "kid", false},
                      CodeCase{"EmptyUserName", "root", ":rootpw", false, "", false},
                      CodeCase{"EmptyCode", "root", "", false, "", false}),
    testcases::CaseName{});

TEST(OperatorCode, WrongCodesInARowLockEveryCodeOutForAWhile)
{
    CodeFixture f;
    for (int i = 0; i < OperatorCodeCheck::kFailuresAllowed; ++i)
        EXPECT_FALSE(f.check.verify(QStringLiteral("root:guess%1").arg(i)).accepted);
    // Locked: even the right code is refused until the time is over.
    EXPECT_TRUE(f.check.isLockedOut());
    EXPECT_FALSE(f.check.verify(QStringLiteral("root:rootpw")).accepted);
    f.clock.now += OperatorCodeCheck::kFirstLockoutMs - 1;
    EXPECT_FALSE(f.check.verify(QStringLiteral("root:rootpw")).accepted);
    f.clock.now += 1;
    EXPECT_TRUE(f.check.verify(QStringLiteral("root:rootpw")).accepted);
    // The right code ended the count: the next wrong one does not lock.
    EXPECT_FALSE(f.check.verify(QStringLiteral("root:guess")).accepted);
    EXPECT_FALSE(f.check.isLockedOut());
}

TEST(OperatorCode, EachWrongCodeAfterALockoutLocksLonger)
{
    CodeFixture f;
    qint64 lastLockout = 0;
    for (int round = 0; round < 8; ++round) {
        // Wrong codes until locked.
        while (!f.check.isLockedOut())
            f.check.verify(QStringLiteral("root:guess"));
        qint64 lockout = 0;
        while (f.check.isLockedOut()) {
            f.clock.now += 1000;
            lockout += 1000;
        }
        EXPECT_GE(lockout, lastLockout);
        EXPECT_LE(lockout, OperatorCodeCheck::kLongestLockoutMs);
        lastLockout = lockout;
    }
    EXPECT_EQ(lastLockout, OperatorCodeCheck::kLongestLockoutMs);
}

} // namespace
