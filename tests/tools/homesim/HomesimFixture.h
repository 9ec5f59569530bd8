#pragma once
#include "HomesimHarness.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace homesim_test {

// A fresh homesim on free ports with the test house for every test.
class HomesimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(HomesimProcess::binary())) << "homesim is not built";
        ASSERT_TRUE(server.start(extraArguments())) << "homesim did not start";
    }
    virtual QStringList extraArguments() const { return {}; }

    std::unique_ptr<Peer> connectedPeer()
    {
        auto peer = std::make_unique<Peer>();
        EXPECT_TRUE(peer->connectTo(server.port));
        return peer;
    }
    std::unique_ptr<Peer> loggedInPeer(const QByteArray &user = "root", const QByteArray &password = "rootpw")
    {
        auto peer = connectedPeer();
        const int result = peer->login(user, password);
        EXPECT_TRUE(result == 3 || result == 13) << "login result " << result;
        return peer;
    }

    HomesimProcess server;
};

// Parameter structs (anything with a `name`) print as their name in failure messages.
template <typename Case>
auto operator<<(std::ostream &os, const Case &c) -> decltype(c.name, os)
{
    return os << c.name;
}

inline QList<qint32> typesOf(const QList<QByteArray> &messages)
{
    QList<qint32> types;
    for (const QByteArray &m : messages)
        types << raw::type(m);
    return types;
}

} // namespace homesim_test
