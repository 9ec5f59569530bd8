// The demo server's user table: what it keeps of an addition or a change
// (protected administrators, creation dates, levels it does not hand out),
// the rule that one enabled administrator always remains, and user records
// with unterminated or empty names.
#include "HomesimFixture.h"

#include <QTemporaryFile>

#include <functional>

using namespace homesim_test;

namespace {

using homesim_test::operator<<; // readable parameters in failure messages

QByteArray userMessage(qint32 type, const QByteArray &oldName, const QByteArray &name, qint32 level,
                       qint32 enabled = 1, const QByteArray &created = "2030-01-01 00:00:00")
{
    QByteArray m = raw::message(type, 100);
    raw::putText(m, 8, oldName);
    raw::putText(m, 29, name);
    raw::putText(m, 50, "pw");
    raw::putText(m, 71, created);
    raw::putInt32(m, 92, enabled);
    raw::putInt32(m, 96, level);
    return m;
}

// The user records the server lists for a table request, by name.
QMap<QByteArray, QByteArray> userTable(Peer &peer)
{
    peer.send(raw::request(0));
    QMap<QByteArray, QByteArray> users;
    for (const QByteArray &m : peer.drain())
        if (raw::type(m) == 5)
            users.insert(raw::text(m, 29, 21), m);
    return users;
}

struct KeptCase {
    const char *name;
    std::function<QByteArray()> change;
    const char *user;   // the user the news is about
    qint32 enabled;     // as the server keeps it
    qint32 level;
    const char *created; // nullptr: the server's own date
};

class KeptByTheServer : public HomesimTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptByTheServer, AsItTellsEveryClient)
{
    const KeptCase &c = GetParam();
    auto sender = loggedInPeer();
    auto other = loggedInPeer("kid", "kidpw");
    sender->send(c.change());
    const QList<QByteArray> news = other->drain();
    ASSERT_EQ(news.size(), 1);
    EXPECT_EQ(raw::text(news[0], 29, 21), c.user);
    EXPECT_EQ(raw::int32(news[0], 92), c.enabled);
    EXPECT_EQ(raw::int32(news[0], 96), c.level);
    if (c.created)
        EXPECT_EQ(raw::text(news[0], 71, 21), c.created);
    else
        EXPECT_FALSE(raw::text(news[0], 71, 21).isEmpty());

    // A later table request lists the user as the news said.
    const QByteArray listed = userTable(*sender).value(c.user);
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(raw::int32(listed, 92), c.enabled);
    EXPECT_EQ(raw::int32(listed, 96), c.level);
    EXPECT_EQ(raw::text(listed, 71, 21), raw::text(news[0], 71, 21));
}

INSTANTIATE_TEST_SUITE_P(Users, KeptByTheServer, ::testing::Values(
    KeptCase{"ProtectedAdministratorStaysEnabledAndProtected",
             [] { return userMessage(7, "keeper", "keeper", 0, 0); }, "keeper", 1, 2, nullptr},
    KeptCase{"RenameKeepsTheCreationDate",
             [] { return userMessage(7, "kid", "kiddo", 0, 1, "2030-01-01 00:00:00"); }, "kiddo", 1, 0, nullptr},
    KeptCase{"NewUserCannotBeProtected",
             [] { return userMessage(5, "", "zoe", 2, 1, "2014-07-01 10:00:00"); }, "zoe", 1, 1,
             "2014-07-01 10:00:00"},
    KeptCase{"AdministratorDemotedWhileAnotherRemains",
             [] { return userMessage(7, "root", "root", 0, 0); }, "root", 0, 0, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomesimTest, RenameKeepsTheDateTheUserWasCreatedWith)
{
    auto peer = loggedInPeer();
    const QByteArray before = raw::text(userTable(*peer).value("kid"), 71, 21);
    peer->send(userMessage(7, "kid", "kiddo", 0, 1, "2030-01-01 00:00:00"));
    peer->drain();
    EXPECT_EQ(raw::text(userTable(*peer).value("kiddo"), 71, 21), before);
}

TEST_F(HomesimTest, BadUserRecordsAreRefusedOrKeptWithinTheirField)
{
    auto peer = loggedInPeer();
    // An empty name is no user.
    peer->send(userMessage(5, "", "", 0));
    EXPECT_EQ(typesOf(peer->drain()), QList<qint32>{20});
    // A level the table does not know.
    peer->send(userMessage(5, "", "odd", 7));
    EXPECT_EQ(typesOf(peer->drain()), QList<qint32>{20});
    // A name that fills its field without a zero is read to the field's end
    // and no further (the password after it stays the password).
    QByteArray unterminated = userMessage(5, "", "", 0);
    unterminated.replace(29, 21, QByteArray(21, 'x'));
    peer->send(unterminated);
    const QList<QByteArray> news = peer->drain();
    ASSERT_EQ(typesOf(news), QList<qint32>{5});
    EXPECT_EQ(raw::text(news[0], 50, 21), "pw");
    // Deleting or changing a user that does not exist changes nothing.
    peer->send(userMessage(6, "nobody", "", 0));
    EXPECT_TRUE(peer->drain().isEmpty());
    peer->send(userMessage(7, "nobody", "nobody", 0));
    EXPECT_EQ(typesOf(peer->drain()), QList<qint32>{20});
    EXPECT_EQ(userTable(*peer).size(), 5);
}

// A house whose only administrator is not protected.
class OneAdministrator : public HomesimTest
{
protected:
    QStringList extraArguments() const override
    {
        if (!m_home.open())
            return {};
        m_home.write(R"({"users":[{"name":"anna","password":"a","level":1},
                                  {"name":"guest","password":"g","level":0}]})");
        m_home.close();
        return {QStringLiteral("--home"), m_home.fileName()};
    }
    mutable QTemporaryFile m_home;
};

struct LastAdminCase {
    const char *name;
    QByteArray change;
};

class LastAdministrator : public OneAdministrator, public ::testing::WithParamInterface<LastAdminCase> {};

TEST_P(LastAdministrator, IsKept)
{
    auto peer = loggedInPeer("anna", "a");
    peer->send(GetParam().change);
    EXPECT_EQ(typesOf(peer->drain()), QList<qint32>{20});
    const QByteArray anna = userTable(*peer).value("anna");
    EXPECT_EQ(raw::int32(anna, 96), 1);
    EXPECT_EQ(raw::int32(anna, 92), 1);
}

INSTANTIATE_TEST_SUITE_P(Users, LastAdministrator, ::testing::Values(
    LastAdminCase{"Deleted", userMessage(6, "anna", "", 0)},
    LastAdminCase{"DemotedToGuest", userMessage(7, "anna", "anna", 0)},
    LastAdminCase{"Disabled", userMessage(7, "anna", "anna", 1, 0)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OneAdministrator, AnotherAdministratorLetsTheFirstGo)
{
    auto peer = loggedInPeer("anna", "a");
    peer->send(userMessage(7, "guest", "guest", 1));
    EXPECT_EQ(typesOf(peer->drain()), QList<qint32>{7});
    peer->send(userMessage(6, "anna", "", 0));
    EXPECT_EQ(typesOf(peer->drain()), QList<qint32>{6});
    EXPECT_EQ(userTable(*peer).keys(), QList<QByteArray>{"guest"});
}

} // namespace
