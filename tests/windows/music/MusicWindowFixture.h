#pragma once
// The music window tests: the window driver in a folder of the test's own
// (the play mode goes to its settings file), music lists put into the link's
// mirror, the server's music news as bytes, and readers of what was sent.
#include "ConfigWindowFixture.h"
#include "MessageBytes.h"

#include "music/MusicFile.h"
#include "music/MusicPlay.h"
#include "wire/Messages.h"
#include "wire/Records.h"

#include <QSlider>
#include <QTableWidget>

#include <cstring>

namespace musictest {

using namespace windowtest;
using wire::MessageType;

constexpr int kRequest = static_cast<int>(MessageType::Request);
constexpr int kPlayerCommand = static_cast<int>(MessageType::PlayerCommand);
constexpr int kTrackAdd = static_cast<int>(MessageType::TrackAdd);
constexpr int kTrackRemove = static_cast<int>(MessageType::TrackRemove);
constexpr int kFileImport = static_cast<int>(MessageType::FileImport);
constexpr int kFileDelete = static_cast<int>(MessageType::FileDelete);

// A player command as sent: target, argument, command.
struct Command
{
    int target = 0;
    int argument = 0;
    int command = 0;
    bool operator==(const Command &) const = default;
};

inline void PrintTo(const Command &c, std::ostream *os)
{
    *os << "{target " << c.target << ", argument " << c.argument << ", command " << c.command << "}";
}

inline Command commandOf(const linktest::SentMessage &m)
{
    Command c;
    if (m.bytes.size() >= 20) {
        std::memcpy(&c.target, m.bytes.constData() + 8, 4);
        std::memcpy(&c.argument, m.bytes.constData() + 12, 4);
        std::memcpy(&c.command, m.bytes.constData() + 16, 4);
    }
    return c;
}

inline QList<Command> commandsIn(const QList<linktest::SentMessage> &sent)
{
    QList<Command> commands;
    for (const linktest::SentMessage &m : sent) {
        if (m.type == kPlayerCommand)
            commands << commandOf(m);
    }
    return commands;
}

// The list key and name of a track or file message.
inline std::pair<int, QString> trackOf(const linktest::SentMessage &m)
{
    if (m.bytes.size() < 112)
        return {-1, QString()};
    return {m.subcode, wire::readText(m.bytes.constData() + 12, 100)};
}

inline QStringList rowsOf(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
    return rows;
}

class MusicWindowTest : public configtest::ConfigWindowTest
{
protected:
    void holdList(int key, const QStringList &names) { mirror().musicLists.insertOrReplace(key, names); }

    static QByteArray trackNews(MessageType type, int list, const QString &name)
    {
        return linktest::messageBytes(wire::makeTrackMessage(type, list, name));
    }

    static QByteArray statusNews(int playlist, int state, qint32 position, qint32 length, const QByteArray &track)
    {
        wire::PlayerStatus status = wire::makeMessage<wire::PlayerStatus>();
        status.playList = playlist;
        status.state = state;
        status.position = position;
        status.trackLength = length;
        return linktest::withTail(status, track + QByteArray(1, '\0'));
    }

    // A click on a row of a list, as the user makes it.
    static void clickRow(QTableWidget *table, int row)
    {
        ASSERT_LT(row, table->rowCount());
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

} // namespace musictest
