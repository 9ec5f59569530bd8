#pragma once
// A link connected to the scripted server, and what it sent read back as
// raw bytes: the header's type and length and the fields at their offsets,
// as the server reads them.
#include "FakeServer.h"
#include "LinkFakes.h"

#include <QByteArray>
#include <QList>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace commandstest {

// One field of a message the server receives: `bytes` at `offset`.
struct Field
{
    int offset;
    QByteArray bytes;
};

inline Field i32(int offset, std::int32_t value)
{
    return {offset, QByteArray(reinterpret_cast<const char *>(&value), sizeof value)};
}
inline Field u16(int offset, std::uint16_t value)
{
    return {offset, QByteArray(reinterpret_cast<const char *>(&value), sizeof value)};
}
inline Field u8(int offset, std::uint8_t value) { return {offset, QByteArray(1, char(value))}; }
// A text field: the text's bytes and the zero that ends them.
inline Field text(int offset, const QByteArray &value) { return {offset, value + QByteArray(1, '\0')}; }
// `count` zero bytes: a field left empty.
inline Field zeros(int offset, int count) { return {offset, QByteArray(count, '\0')}; }

// A message as the server must receive it.
struct Expected
{
    int type;
    int length;
    std::vector<Field> fields;
};

inline void expectMessage(const QByteArray &bytes, const Expected &expected)
{
    ASSERT_GE(bytes.size(), 8);
    std::int32_t header[2];
    std::memcpy(header, bytes.constData(), sizeof header);
    EXPECT_EQ(header[0], expected.type);
    EXPECT_EQ(header[1], expected.length);
    ASSERT_EQ(bytes.size(), expected.length);
    for (const Field &field : expected.fields)
        EXPECT_EQ(bytes.mid(field.offset, field.bytes.size()).toHex(' '), field.bytes.toHex(' '))
            << "field at " << field.offset;
}

// A link logged in (as far as the link knows) to the scripted server.
class ConnectedLink
{
public:
    ConnectedLink()
    {
        CClient &client = link();
        client.SetServerAddress(QStringLiteral("127.0.0.1"));
        client.SetServerPort(server.port());
        client.PrepareLogin();
        client.ConnectToServer();
        EXPECT_TRUE(server.waitForConnections(1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.isConnected(); }, 5000));
        // The login, the user table, the heartbeat and the connection notice.
        EXPECT_TRUE(server.waitForMessages(4));
        m_seen = static_cast<int>(server.received.size());
    }

    CClient &link() { return *f.link; }

    // Everything the link sent since the last call: a marker request goes
    // out behind it and everything before the marker is taken.
    QList<QByteArray> sent()
    {
        link().Send(wire::makeRequest(wire::RequestCode::ServerVersion, kMarker));
        const auto isMarker = [](const linktest::SentMessage &m) { return m.type == 4 && m.argument == kMarker; };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !server.received.isEmpty() && isMarker(server.received.constLast()); }, 5000));
        QList<QByteArray> all;
        for (int i = m_seen; i + 1 < server.received.size(); ++i)
            all << server.received.at(i).bytes;
        m_seen = static_cast<int>(server.received.size());
        return all;
    }

    linktest::LinkFixture f;
    linktest::FakeServer server;

private:
    static constexpr int kMarker = 0x5eed;
    int m_seen = 0;
};

// A row of a command table: what the house holds before, the command, and
// every message it must send, in order.
template<class Commands>
struct CommandCase
{
    const char *name;
    std::function<void(home::Mirror &)> before;
    std::function<void(Commands &)> command;
    std::vector<Expected> expected;
};

template<class Commands>
void PrintTo(const CommandCase<Commands> &c, std::ostream *os)
{
    *os << c.name;
}

template<class Commands>
void runCase(const CommandCase<Commands> &c)
{
    ConnectedLink connected;
    if (c.before)
        c.before(connected.link().mirror());
    Commands commands(connected.link());
    c.command(commands);
    const QList<QByteArray> sent = connected.sent();
    ASSERT_EQ(sent.size(), static_cast<qsizetype>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectMessage(sent.at(static_cast<qsizetype>(i)), c.expected[i]);
    }
}

} // namespace commandstest
