// The address the resident types: a host, and a port after a colon.
#include "link/ServerAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddress, TakesAPortOnlyWhenItIsOne)
{
    struct Case
    {
        const char *typed;
        const char *host;
        int port; // 0: none typed
    };
    const Case cases[] = {
        {"192.168.1.10", "192.168.1.10", 0},
        {"192.168.1.10:12000", "192.168.1.10", 12000},
        {"home.example.org:65535", "home.example.org", 65535},
        {"  10.0.0.9:80  ", "10.0.0.9", 80},
        {"myhouse", "myhouse", 0},
        {"10.0.0.9:", "10.0.0.9:", 0},
        {":11000", ":11000", 0},
        {"10.0.0.9:0", "10.0.0.9:0", 0},
        {"10.0.0.9:65536", "10.0.0.9:65536", 0},
        {"10.0.0.9:-1", "10.0.0.9:-1", 0},
        {"10.0.0.9:+80", "10.0.0.9:+80", 0},
        {"10.0.0.9:8 0", "10.0.0.9:8 0", 0},
        {"fe80::1", "fe80::1", 0},
        {"", "", 0},
    };
    for (const Case &c : cases) {
        const home::ServerAddress address = home::ServerAddress::parse(QString::fromLatin1(c.typed));
        EXPECT_EQ(address.host, QLatin1String(c.host)) << c.typed;
        EXPECT_EQ(address.port.value_or(0), c.port) << c.typed;
    }
    EXPECT_EQ((home::ServerAddress{QStringLiteral("10.0.0.9"), std::nullopt}.text(11000)), QStringLiteral("10.0.0.9:11000"));
}

} // namespace
