// The broker URL of the bridge's settings and command line: what is taken
// from it, what makes it invalid, and that the password never comes back out.
#include "QtPrinters.h"
#include "TestCases.h"
#include "mqtt/MqttClient.h"

#include <gtest/gtest.h>

namespace {

using home::mqtt::MqttClient;
using testcases::PrintTo;

struct GoodUrl
{
    const char *name;
    const char *url;
    const char *host;
    quint16 port;
    const char *user = "";
    const char *password = "";
    bool tls = false;
    const char *written = nullptr; // toUrl() of the result, when not just host and port
};

class MqttUrlGood : public testing::TestWithParam<GoodUrl>
{
};

TEST_P(MqttUrlGood, GivesItsPartsAndWritesBackWithoutPassword)
{
    const GoodUrl &c = GetParam();
    const auto options = MqttClient::fromUrl(QString::fromUtf8(c.url));
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->host, QString::fromUtf8(c.host));
    EXPECT_EQ(options->port, c.port);
    EXPECT_EQ(options->user, QString::fromUtf8(c.user));
    EXPECT_EQ(options->password, QString::fromUtf8(c.password));
    EXPECT_EQ(options->tls, c.tls);

    const QString written = MqttClient::toUrl(*options);
    if (c.written) {
        EXPECT_EQ(written, QString::fromUtf8(c.written));
    }
    if (!options->password.isEmpty()) {
        EXPECT_FALSE(written.contains(options->password)) << written.toStdString();
    }
    const auto again = MqttClient::fromUrl(written);
    ASSERT_TRUE(again.has_value()) << written.toStdString();
    EXPECT_EQ(again->host, options->host);
    EXPECT_EQ(again->port, options->port);
    EXPECT_EQ(again->user, options->user);
    EXPECT_EQ(again->tls, options->tls);
    EXPECT_TRUE(again->password.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Urls, MqttUrlGood,
    testing::Values(
        GoodUrl{.name = "PlainDefaultPort", .url = "mqtt://broker.lan", .host = "broker.lan", .port = 1883,
                .written = "mqtt://broker.lan:1883"},
        GoodUrl{.name = "UserAndPort", .url = "mqtt://bridge@10.0.0.5:1884", .host = "10.0.0.5", .port = 1884,
                .user = "bridge", .written = "mqtt://bridge@10.0.0.5:1884"},
        GoodUrl{.name = "TlsDefaultPort", .url = "mqtts://broker.lan", .host = "broker.lan", .port = 8883,
                .tls = true, .written = "mqtts://broker.lan:8883"},
        GoodUrl{.name = "TlsOwnPort", .url = "mqtts://broker.lan:9000", .host = "broker.lan", .port = 9000,
                .tls = true},
        GoodUrl{.name = "PasswordTakenNotWritten", .url = "mqtt://bridge:s3cret@broker.lan", .host = "broker.lan",
                .port = 1883, .user = "bridge", .password = "s3cret", .written = "mqtt://bridge@broker.lan:1883"},
        GoodUrl{.name = "EncodedUserAndPassword", .url = "mqtt://home%40lan:p%3Aw%40rd@broker", .host = "broker",
                .port = 1883, .user = "home@lan", .password = "p:w@rd"},
        GoodUrl{.name = "UpperCaseScheme", .url = "MQTTS://Broker.LAN", .host = "broker.lan", .port = 8883,
                .tls = true},
        GoodUrl{.name = "Ipv6", .url = "mqtt://[::1]:1999", .host = "::1", .port = 1999,
                .written = "mqtt://[::1]:1999"},
        GoodUrl{.name = "TrailingSlashAndBlanks", .url = "  mqtt://broker/ ", .host = "broker", .port = 1883},
        GoodUrl{.name = "HighestPort", .url = "mqtt://broker:65535", .host = "broker", .port = 65535}),
    testcases::CaseName());

struct BadUrl
{
    const char *name;
    const char *url;
};

class MqttUrlBad : public testing::TestWithParam<BadUrl>
{
};

TEST_P(MqttUrlBad, IsRefused)
{
    EXPECT_FALSE(MqttClient::fromUrl(QString::fromUtf8(GetParam().url)).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Urls, MqttUrlBad,
    testing::Values(BadUrl{"Empty", ""},
                    BadUrl{"OnlyBlanks", "   "},
                    BadUrl{"NoScheme", "broker.lan:1883"},
                    BadUrl{"BareHost", "broker.lan"},
                    BadUrl{"OtherScheme", "http://broker.lan"},
                    BadUrl{"WebSocketScheme", "ws://broker.lan:9001"},
                    BadUrl{"TcpScheme", "tcp://broker.lan:1883"},
                    BadUrl{"NoHost", "mqtt://"},
                    BadUrl{"NoHostButPort", "mqtt://:1883"},
                    BadUrl{"NoAuthority", "mqtt:broker.lan"},
                    BadUrl{"PortZero", "mqtt://broker:0"},
                    BadUrl{"PortTooHigh", "mqtt://broker:65536"},
                    BadUrl{"PortNotANumber", "mqtt://broker:abc"},
                    BadUrl{"NegativePort", "mqtt://broker:-1"},
                    BadUrl{"Path", "mqtt://broker/zemra/status"},
                    BadUrl{"Query", "mqtt://broker?client=1"},
                    BadUrl{"Fragment", "mqtt://broker#x"},
                    BadUrl{"PasswordWithoutUser", "mqtt://:secret@broker"},
                    BadUrl{"BlankInHost", "mqtt://bro ker"},
                    BadUrl{"UnclosedIpv6", "mqtt://[::1:1883"}),
    testcases::CaseName());

} // namespace
