#pragma once
// The room and device configuration tests: the configuration window driver
// with a house put into the link's mirror before a window opens (the windows
// read it when they open), the camera clients' journal, and readers of what
// the windows sent.
#include "ConfigWindowFixture.h"

#include "PlayWidget.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <cstring>
#include <optional>

namespace configtest {

class HouseConfigTest : public ConfigWindowTest
{
protected:
    void SetUp() override
    {
        ConfigWindowTest::SetUp();
        // Cameras on the server's network are reached at their own address.
        client().SetServerAddress(QStringLiteral("127.0.0.1"));
    }

    void addRoom(int id, const QString &name, const QString &camera = QString())
    {
        wire::RoomRecord room{};
        wire::writeText(room.name, name);
        wire::writeText(room.camera, camera);
        mirror().rooms.insertOrReplace(id, room);
    }

    // A device under `key`; `room` is the record's room text as the server
    // sends it.
    void addDevice(int key, const QString &room, const QString &name, int kind = 0,
                   const QString &camera = QString(), const QString &transceiver = QStringLiteral("COM2:"))
    {
        wire::DeviceRecord device{};
        device.category = key / 1000;
        device.kind = kind;
        device.slot = static_cast<std::uint8_t>(key % 8);
        wire::writeText(device.room, room);
        wire::writeText(device.name, name);
        wire::writeText(device.camera, camera);
        wire::writeText(device.transceiver, transceiver);
        mirror().devices.insertOrReplace(key, device);
    }

    void addTerminal(const QString &key, int kind)
    {
        home::TerminalRecord terminal;
        terminal.kind = kind;
        terminal.port = kind == home::TerminalRecord::kIpCamera ? 80 : 4001;
        mirror().terminals.insertOrReplace(key, terminal);
    }
    void addCamera(const QString &key) { addTerminal(key, home::TerminalRecord::kIpCamera); }
    void addTransceiver(const QString &key) { addTerminal(key, 0); }

    // IP cameras 127.0.0.10, 127.0.0.11, ... (the terminal table's order is
    // the order of the keys).
    QStringList addCameras(int count)
    {
        QStringList keys;
        for (int i = 0; i < count; ++i) {
            keys << QStringLiteral("127.0.0.%1").arg(10 + i);
            addCamera(keys.last());
        }
        return keys;
    }

    // ---- the camera clients -------------------------------------------------------

    QStringList &journal() { return link->cameraJournal; }
    int starts() const
    {
        return static_cast<int>(link->cameraJournal.filter(QRegularExpression(QStringLiteral("^start "))).size());
    }
    int stops() const { return static_cast<int>(link->cameraJournal.count(QStringLiteral("stop"))); }
    // The camera last started, by the host its client was made for (each
    // camera's client is made once, at its first start).
    QString hostOfLastClient() const
    {
        const QStringList hosts = link->cameraJournal.filter(QRegularExpression(QStringLiteral("^host ")));
        return hosts.isEmpty() ? QString() : hosts.last().mid(5);
    }

    // ---- what the windows sent ----------------------------------------------------

    template<wire::MessageLayout M>
    static M decoded(const linktest::SentMessage &sent)
    {
        std::optional<M> message = wire::readMessage<M>(sent.bytes.constData(), static_cast<int>(sent.bytes.size()));
        EXPECT_TRUE(message.has_value()) << "type " << sent.type;
        return message.value_or(M{});
    }

    // The one message the window sent since the last look, as M.
    template<wire::MessageLayout M>
    std::optional<M> onlyMessage()
    {
        const QList<linktest::SentMessage> sent = sentByWindow();
        EXPECT_EQ(sent.size(), 1) << ::testing::PrintToString(typesOf(sent));
        if (sent.size() != 1)
            return std::nullopt;
        return decoded<M>(sent.first());
    }

    // A record text of `size` bytes without a terminating zero.
    template<std::size_t N>
    static void fillWithoutZero(char (&field)[N], char c)
    {
        std::memset(field, c, N);
    }
};

} // namespace configtest
