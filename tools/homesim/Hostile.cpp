/*
 * Sends broken, extreme or very many messages to the demo server's own clients, to try how the
 * client copes. The commands build their bytes from sound sample messages or from a recorded
 * session. Most bursts go through a queue that a timer empties piece by piece; the flood is
 * delivered at once, and picture names also travel by UDP. Separately, it can close connections
 * right after login, driven by the server's loggedIn signal. Because sending is paced, a command's
 * answer may come before its bytes have left; "hostile pending" shows what still waits.
 */
#include "Hostile.h"

#include "ByteIO.h"
#include "HomeServer.h"
#include "HouseService.h"
#include "Protocol.h"

#include <QDateTime>
#include <QtEndian>

#include <limits>
#include <random>

namespace homesim {

using namespace proto;

namespace {

// The interval between two queued pieces, so that they tend to reach the client as separate reads
// instead of one run of bytes.
constexpr int PaceMs = 2;
constexpr qint32 IntMin = std::numeric_limits<qint32>::min();
constexpr qint32 IntMax = std::numeric_limits<qint32>::max();

// Writes that do not fit whole are dropped without notice, so callers may aim at a field that a
// short message lacks.
void putInt32(QByteArray &m, int offset, qint32 value)
{
    if (offset >= 0 && offset + 4 <= m.size())
        qToLittleEndian<qint32>(value, m.data() + offset);
}

// Gives 0 where the bytes are missing. The offset must not be negative, as only the upper end is
// checked.
qint32 int32At(const QByteArray &m, int offset)
{
    return offset + 4 <= m.size() ? qFromLittleEndian<qint32>(m.constData() + offset) : 0;
}

// Changes the length stated at byte 4 and leaves the body alone, which is how header and body are
// made to disagree. The message comes in by value, so the caller's copy keeps its true length.
QByteArray withLength(QByteArray m, qint32 length)
{
    putInt32(m, 4, length);
    return m;
}

// The zero bytes that bring a client's framing back in step after a burst.
QByteArray resyncBlock() { return QByteArray(MaxMessage + 16, '\0'); }
// Queued as a piece of its own behind the long block, so it goes out on a later timer tick.
QByteArray resyncTail() { return QByteArray(16, '\0'); }

// The name must fit between nameOffset and the end: replace() would lengthen the record otherwise,
// and it would no longer have the size its kind prescribes.
QByteArray recordOf(int size, int nameOffset, const char *name)
{
    QByteArray record(size, '\0');
    record.replace(nameOffset, int(qstrlen(name)), name);
    return record;
}

// FNV-1a, to tell two bursts apart in a command's answer.
quint32 digest(const QByteArray &bytes)
{
    quint32 hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

QString hex(quint32 value) { return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')); }

// Works in 64 bits so that the commands can compare the number with their limits before narrowing
// it; 4294967296 is then refused as a seed instead of becoming 0.
bool toInt(const QString &text, qint64 *value)
{
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

} // namespace

// The timer is only set up here; queue() starts it when there is something to send.
Hostile::Hostile(HouseService *service, HomeServer *server, quint16 picturePort, QObject *parent)
    : QObject(parent), m_service(service), m_server(server), m_picturePort(picturePort)
{
    m_pacer.setInterval(PaceMs);
    connect(&m_pacer, &QTimer::timeout, this, &Hostile::step);
    connect(server, &HomeServer::loggedIn, this, &Hostile::onLoggedIn);
}

QString Hostile::help()
{
    return QStringLiteral(
        "hostile truncated [type] | hostile unterminated | hostile mutate <seed> [rounds] | "
        "hostile picture-names <folder> | hostile flood <count> <zone> | hostile drop-after-login <count> | "
        "hostile pending");
}

QString Hostile::execute(const QStringList &words)
{
    const QString what = words.value(1).toLower();
    if (what == QLatin1String("truncated"))
        return truncated(words);
    if (what == QLatin1String("unterminated"))
        return unterminated();
    if (what == QLatin1String("mutate"))
        return mutateCommand(words);
    if (what == QLatin1String("picture-names"))
        return pictureNames(words);
    if (what == QLatin1String("flood"))
        return flood(words);
    if (what == QLatin1String("drop-after-login"))
        return dropAfterLogin(words);
    // Counts the pieces still waiting. At 0 the last one has been handed to the server, so a
    // script can poll this before it goes on to the next burst.
    if (what == QLatin1String("pending"))
        return QStringLiteral("ok hostile pending %1").arg(m_pending.size());
    return QStringLiteral("error hostile: usage: %1").arg(help());
}

// The loops rely on the types between each pair of bounds being consecutive numbers. A type added
// inside a range is covered at once, but gets the bare default message until sample() has a case
// for it.
QList<qint32> Hostile::serverTypes()
{
    QList<qint32> types{TerminalState, Notice};
    for (qint32 type = UserAdd; type <= RoomDelete; ++type)
        types << type;
    types << ArmState;
    for (qint32 type = TrackAdd; type <= FileDelete; ++type)
        types << type;
    return types;
}

// Builds one well-formed message of the given type. It has to be sound, so that a client's trouble
// with a derived case comes from the one thing spoiled in it. The ids used for zones, devices,
// scenes, timers and rooms are repeated in unterminated(), so change both together.
QByteArray Hostile::sample(qint32 type)
{
    switch (type) {
    case TerminalState:
        return terminalMessage({QStringLiteral("COM2:"), 4001, terminal::Transceiver, 1, {}, {}, false});
    case Notice:
        return noticeMessage(notice::Clock, 0, QStringLiteral("2014-06-27 12:34:56"));
    case UserAdd:
    case UserDelete:
    case UserModify:
        return userMessage(type, QStringLiteral("hostile"),
                           {QStringLiteral("hostile"), QStringLiteral("pw"), QStringLiteral("2014-06-27 12:34:56"), true, 1});
    case ZoneAdd:
    case ZoneModify:
    case ZoneDelete:
        return recordMessage(type, ZoneKind, 5, recordOf(ZoneKind.recordSize, zone::Name, "hostile zone"));
    case DeviceAdd:
    case DeviceModify:
    case DeviceDelete:
        return recordMessage(type, DeviceKind, 3, recordOf(DeviceKind.recordSize, device::Name, "hostile light"));
    case SceneAdd:
    case SceneModify:
    case SceneDelete:
        return recordMessage(type, SceneKind, 2, recordOf(SceneKind.recordSize, scene::Name, "hostile scene"));
    case TimerSave:
    case TimerDelete:
        return recordMessage(type, TimerKind, 3, recordOf(TimerKind.recordSize, 0, "0800"));
    case ZoneArmMap:
        return zoneArmMap(QByteArray(ZoneMapZones, '\1'));
    case ShowText:
        return showText(QStringLiteral("hostile text"));
    case AlarmRecordReply:
        return alarmRecordReply(QStringLiteral("2014-06-27 12:34:56"), 1);
    case AlarmPictureChunk:
        return pictureChunk(QStringLiteral("alarm/hostile.jpg"), 0, QByteArray(64, 'j'));
    case PhoneSettings: {
        QByteArray m = header(PhoneSettings, phone::Length);
        m.replace(phone::FirstGroup, 4, "86-1");
        return m;
    }
    case LogRecord:
        return logRecord(QStringLiteral("2014-06-27 12:34:56"), QStringLiteral("root"), QStringLiteral("hostile"),
                         logrecord::System);
    case SystemSettings: {
        QByteArray m = header(SystemSettings, settings::Length);
        putInt32(m, settings::Repeat, 30);
        return m;
    }
    case SettingsResultText:
        return settingsResultText(QStringLiteral("hostile 1.0"));
    case RoomSave:
    case RoomDelete:
        return recordMessage(type, RoomKind, 9, recordOf(RoomKind.recordSize, room::Name, "hostile room"));
    case ArmState:
        return armState(1, 3);
    case TrackAdd:
    case TrackRemove:
    case FileImport:
    case FileDelete:
        return trackMessage(type, 0, QStringLiteral("hostile.mp3"));
    case PlayerCommand:
        return playerCommand(1, 40, player::Volume);
    case PlayerStatus:
        return playerStatus(0, player::Playing, 16384, 163840, QStringLiteral("hostile.mp3"));
    // An unknown type still gives a 16-byte message, so "hostile truncated" also works with a
    // number that is in no list.
    default:
        return header(type, 16);
    }
}

// Derives broken versions of one sample in three groups: impossible lengths over a full body,
// short bodies with a matching length, and lengths that promise more than is there. Each case is
// returned bare; the caller adds the zeros that follow it.
QList<QByteArray> Hostile::truncatedCases(qint32 type)
{
    const QByteArray whole = sample(type);
    const int n = int(whole.size());
    QList<QByteArray> cases;
    // Declared lengths that no message can have, in front of the whole body.
    for (const qint32 length : {0, 1, 2, 3, 4, 5, 6, 7, -1, -n, IntMin, MaxMessage + 1, IntMax})
        cases << withLength(whole, length);
    // Consistent headers, bodies shorter than the type has.
    for (const int length : {9, n / 2, n - 1}) {
        // For a 100-byte sample this gives messages of 9, 50 and 99 bytes. The test drops lengths
        // that would leave no body, or would not shorten a small sample at all.
        if (length > HeaderSize && length < n)
            cases << withLength(whole.left(length), length);
    }
    // Declared lengths past the bytes present: the rest comes from what follows.
    cases << whole.left(qMax(HeaderSize + 1, n / 2));
    // The body is complete here, but the header claims the largest length allowed, so the reader
    // goes on waiting until the zeros behind the case fill it up.
    cases << withLength(whole, MaxMessage);
    return cases;
}

// Queues the broken cases of one type, or of each type in serverTypes() when none is given.
QString Hostile::truncated(const QStringList &words)
{
    QList<qint32> types = serverTypes();
    if (words.size() == 3) {
        qint64 type = 0;
        if (!toInt(words.at(2), &type))
            return QStringLiteral("error hostile: usage: hostile truncated [type]");
        types = {qint32(type)};
    }
    int count = 0;
    for (const qint32 type : std::as_const(types)) {
        const QList<QByteArray> cases = truncatedCases(type);
        // Each case gets its own run of zeros, so a wrong length in one case eats into those and
        // not into the next case.
        for (const QByteArray &bytes : cases)
            queueWithTail(bytes);
        count += int(cases.size());
    }
    return QStringLiteral("ok hostile truncated %1 cases to %2 clients").arg(count).arg(clientCount());
}

QString Hostile::unterminated()
{
    // Every text field filled to its end and beyond, without a terminator;
    // ids and switches keep values the client accepts, so the texts are read.
    // The headers are sound, so the whole burst frames as it is.
    int count = 0;
    QByteArray burst;
    const auto send = [&](const QByteArray &m) {
        burst += m;
        ++count;
    };
    for (const qint32 type : serverTypes()) {
        QByteArray m = sample(type);
        const int n = int(m.size());
        QByteArray filled = m;
        // Overwrites everything behind the header, numbers included: an id then reads 0x41414141,
        // which is 1094795585. The switch below puts back the fields a client would look at before
        // it gets to the text.
        filled.replace(HeaderSize, n - HeaderSize, QByteArray(n - HeaderSize, 'A'));
        switch (type) {
        case Notice:
            // Three subcodes are tried on the same filled body, each with a value of 0.
            for (const qint32 subcode : {notice::LearnCode, notice::Alarm, notice::Clock}) {
                QByteArray notice = filled;
                putInt32(notice, notice::Subcode, subcode);
                putInt32(notice, notice::Value, 0);
                send(notice);
            }
            // Goes on to the next type; a break would also send the plain filled message, whose
            // subcode is made of letters.
            continue;
        case ZoneAdd: case ZoneModify: case ZoneDelete:
            putInt32(filled, ZoneKind.idOffset(), 5);
            break;
        case DeviceAdd: case DeviceModify: case DeviceDelete:
            putInt32(filled, DeviceKind.idOffset(), 3);
            break;
        case SceneAdd: case SceneModify: case SceneDelete:
            putInt32(filled, SceneKind.idOffset(), 2);
            break;
        case TimerSave: case TimerDelete:
            putInt32(filled, TimerKind.idOffset(), 3);
            break;
        case RoomSave: case RoomDelete:
            putInt32(filled, RoomKind.idOffset(), 9);
            break;
        case AlarmRecordReply:
            putInt32(filled, 28, 1);
            break;
        case AlarmPictureChunk:
            putInt32(filled, picture::Chunk, 0);
            // States just the data bytes that are present, so the chunk is sound apart from its
            // unterminated texts.
            putInt32(filled, picture::DataLength, n - picture::Data);
            break;
        case TrackAdd: case TrackRemove: case FileImport: case FileDelete:
            putInt32(filled, track::List, 6);
            break;
        case PlayerCommand:
            continue; // no text
        case ShowText: case SettingsResultText: case PlayerStatus: {
            // Texts that run to the end of the message, and of the largest one.
            QByteArray longest = header(type, MaxMessage);
            longest.replace(HeaderSize, MaxMessage - HeaderSize, QByteArray(MaxMessage - HeaderSize, 'A'));
            // Sent in addition to the normal-sized message, which follows after the switch, so
            // these types count twice.
            send(longest);
            break;
        }
        default:
            break;
        }
        send(filled);
    }
    queue(burst);
    return QStringLiteral("ok hostile unterminated %1 messages to %2 clients").arg(count).arg(clientCount());
}

// Strings together `rounds` copies of the session, each message possibly spoiled in one way. The
// random numbers come from the seed alone, so a burst that upset a client can be sent again.
// Adding, removing or moving a draw changes the bytes that each seed stands for. Messages must
// have at least one byte behind the header, which recordedSession() sees to.
QByteArray Hostile::mutate(const QList<QByteArray> &session, quint32 seed, int rounds)
{
    std::mt19937 random(seed);
    // Plain modulo instead of a standard distribution, whose results may differ between libraries.
    // A bound of 0 is raised to 1 and gives 0, so there is no division by zero.
    const auto below = [&random](int bound) { return int(random() % quint32(qMax(bound, 1))); };
    static constexpr qint32 boundary[] = {0, -1, 1, 7, 8, 63, 64, 127, 128, 255, 256, 999, 1000, 6999, 7000,
                                          7024, 6144, 6145, IntMin, IntMax};
    QByteArray out;
    for (int round = 0; round < rounds; ++round) {
        for (const QByteArray &original : session) {
            QByteArray m = original;
            const int n = int(m.size());
            // Of the eight outcomes, 6 and 7 leave the message alone, and 5 touches the length in
            // one of four draws, about one message in 32. That is kept rare because a wrong length
            // upsets the framing of the messages behind it.
            switch (below(8)) {
            case 0: // a few bytes flipped
                for (int flips = 1 + below(4); flips > 0; --flips)
                    m[HeaderSize + below(n - HeaderSize)] = char(random());
                break;
            case 1: // a 32-bit field set to a boundary value
                // Fields are counted in steps of 4 from the end of the header: a 10-byte body
                // offers offsets 0 and 4, both whole. With fewer than 4 bytes the offset is 0 and
                // putInt32() refuses the write.
                putInt32(m, HeaderSize + 4 * below((n - HeaderSize) / 4), boundary[below(int(std::size(boundary)))]);
                break;
            case 2: { // a span of text without a terminator
                const int from = HeaderSize + below(n - HeaderSize);
                m.replace(from, n - from, QByteArray(n - from, char('A' + below(26))));
                break;
            }
            case 3: { // cut short, the header saying so
                // At least one body byte stays: a 10-byte body is cut to between 1 and 9 bytes. A
                // body of one byte is left whole.
                const int length = HeaderSize + 1 + below(n - HeaderSize - 1);
                m = withLength(m.left(length), length);
                break;
            }
            case 4: // another type with this body
                // Draws a type from -3 to 42, while length and body remain those of the original.
                putInt32(m, 0, below(46) - 3);
                break;
            case 5: // a length that is wrong, rarely
                if (below(4) == 0)
                    putInt32(m, 4, boundary[below(int(std::size(boundary)))]);
                break;
            default: // left as it was
                break;
            }
            out += m;
        }
    }
    return out;
}

// Collects the answers a client would get after login by putting made-up requests to the service
// directly, with no socket. They gather in a local Outbox that is never delivered, so connected
// clients see nothing of them. The result is kept, so later bursts start from the same messages
// even if the house has changed meanwhile.
const QList<QByteArray> &Hostile::recordedSession()
{
    if (!m_recorded.isEmpty())
        return m_recorded;
    QString user, password;
    // Takes the first enabled user with a level above 0 from the house itself, so the recording
    // does not depend on a fixed account.
    for (const User &u : m_service->house().users) {
        if (u.enabled && u.level > 0) {
            user = u.name;
            password = u.password;
            break;
        }
    }
    SessionState state;
    state.peer = QStringLiteral("(recording)");
    Outbox out;
    QByteArray login = header(Login, login::Length);
    login.replace(login::User, int(user.toUtf8().size()), user.toUtf8());
    login.replace(login::Password, int(password.toUtf8().size()), password.toUtf8());
    m_service->handle(state, login, out);
    // Time-dependent answers (heartbeat, event log) are left out so that a
    // seed gives the same bytes in every run.
    QList<QPair<qint32, qint32>> requests{{request::Users, -1},     {request::Zones, -1},   {request::Devices, -1},
                                          {request::Scenes, -1},    {request::Timers, 0},   {request::Terminals, -1},
                                          {request::Rooms, -1},     {request::AlarmRecords, -1}, {request::Phone, -1},
                                          {request::Version, -1},   {request::PlayerState, -1}};
    // The music list is asked for once per list number, from 0 up to and including track::Local.
    for (qint32 list = 0; list <= track::Local; ++list)
        requests.append({request::MusicList, list});
    for (const auto &[subcode, argument] : std::as_const(requests)) {
        QByteArray m = header(Request, request::Length);
        putInt32(m, request::Subcode, subcode);
        putInt32(m, request::Argument, argument);
        m_service->handle(state, m, out);
    }
    for (const Outbox::Item &item : std::as_const(out.items)) {
        // Messages that are a bare header are left out, because mutate() picks positions behind
        // the header and would have none to pick.
        if (int32At(item.message, 4) > HeaderSize)
            m_recorded << item.message;
    }
    return m_recorded;
}

QString Hostile::mutateCommand(const QStringList &words)
{
    qint64 seed = 0, rounds = 1;
    // The seed has to fit the 32 bits the generator is started with; the limit on rounds bounds
    // the memory, since the burst is built in one piece.
    if (words.size() < 3 || words.size() > 4 || !toInt(words.at(2), &seed) || seed < 0 || seed > 0xffffffffll
        || (words.size() == 4 && (!toInt(words.at(3), &rounds) || rounds < 1 || rounds > 1000)))
        return QStringLiteral("error hostile: usage: hostile mutate <seed 0..4294967295> [rounds 1..1000]");
    const QList<QByteArray> &session = recordedSession();
    const QByteArray bytes = mutate(session, quint32(seed), int(rounds));
    // In pieces of at most one message buffer, each read on its own.
    for (qsizetype at = 0; at < bytes.size(); at += MaxMessage)
        queue(bytes.mid(at, MaxMessage));
    // One run of zeros closes the whole burst. Between the mutated messages there is none, so a
    // wrong length may swallow the messages that come after it.
    queueWithTail({});
    // The digest covers the bytes without the closing zeros; equal digests for the same seed and
    // rounds show that two runs sent the same thing.
    return QStringLiteral("ok hostile mutate seed %1: %2 messages, %3 bytes, digest %4, to %5 clients")
        .arg(seed)
        .arg(session.size() * rounds)
        .arg(bytes.size())
        .arg(hex(digest(bytes)))
        .arg(clientCount());
}

// Offers the client picture names that would lead out of its picture folder or that make poor file
// names. The folder given is used to form absolute names, so a test can look there for files that
// should not have appeared.
QString Hostile::pictureNames(const QStringList &words)
{
    if (words.size() != 3)
        return QStringLiteral("error hostile: usage: hostile picture-names <folder for absolute names>");
    const QString folder = words.at(2);
    // Covers steps to the parent in both slash styles, absolute, drive and home forms, names
    // without a file part, and a line break. The last two have 247 and 304 characters behind the
    // slash, either side of the 255 that many file systems allow.
    const QStringList names{
        QStringLiteral("../escape-up.jpg"),
        QStringLiteral("../../escape-up2.jpg"),
        QStringLiteral("alarm/../../escape-through.jpg"),
        QStringLiteral("..\\..\\escape-back.jpg"),
        QStringLiteral("alarm\\..\\..\\escape-mixed.jpg"),
        folder + QStringLiteral("/escape-absolute.jpg"),
        folder + QStringLiteral("/program/escape-absolute2.jpg"),
        QStringLiteral("C:\\escape-drive.jpg"),
        QStringLiteral("C:escape-drive2.jpg"),
        QStringLiteral("~/escape-home.jpg"),
        QStringLiteral("alarmalarm/../escape-replace.jpg"),
        QStringLiteral(".."),
        QStringLiteral("."),
        QStringLiteral("alarm/"),
        QStringLiteral("alarm/.."),
        QStringLiteral("alarm/bad\nname.jpg"),
        QStringLiteral("alarm/") + QString(243, QLatin1Char('n')) + QStringLiteral(".jpg"),
        QStringLiteral("alarm/") + QString(300, QLatin1Char('m')) + QStringLiteral(".jpg"),
    };
    const QByteArray data(100, 'x');
    int count = 0;
    // The headers are sound, so the whole burst frames as it is.
    QByteArray burst;
    for (const QString &name : names) {
        // Over TCP: a first chunk, a finished transfer, and a later chunk.
        for (const qint32 chunk : {0, picture::Finished, 3}) {
            QByteArray m = header(AlarmPictureChunk, picture::Data + int(data.size()));
            // A name as long as the field fills it without a terminating zero, so a reader has to
            // stop at the field's width by itself.
            const QByteArray encoded = name.toUtf8().left(picture::NameWidth);
            m.replace(picture::Name, int(encoded.size()), encoded);
            putInt32(m, picture::Chunk, chunk);
            putInt32(m, picture::DataLength, int(data.size()));
            m.replace(picture::Data, int(data.size()), data);
            burst += m;
            ++count;
        }
        // Over UDP: a one-chunk picture, and the "show this picture" datagram.
        const QByteArray encoded = name.toUtf8().left(datagram::NameWidth);
        QByteArray chunk(datagram::Data + int(data.size()), '\0');
        chunk[0] = datagram::PictureChunk;
        chunk.replace(datagram::Name, int(encoded.size()), encoded);
        putInt32(chunk, datagram::DataLength, int(data.size()));
        putInt32(chunk, datagram::Chunk, 0);
        chunk.replace(datagram::Data, int(data.size()), data);
        // Carries the name at full length with its terminator, unlike the chunk above, whose field
        // cuts it.
        const QByteArray show = QByteArray(1, '\x0e') + name.toUtf8() + '\0';
        // Datagrams leave at once, while the TCP burst is queued after the loop, so they may well
        // arrive first. With one client address the 18 names count 18 * (3 + 2) = 90.
        for (const QHostAddress &host : m_server->clientAddresses()) {
            m_udp.writeDatagram(chunk, host, m_picturePort);
            m_udp.writeDatagram(show, host, m_picturePort);
            count += 2;
        }
    }
    queue(burst);
    return QStringLiteral("ok hostile picture-names %1 sent to %2 clients").arg(count).arg(clientCount());
}

// Builds `count` messages in one block with a single real alarm in the middle, so a test can see
// whether the client still notices it. Unlike the other bursts it goes past the timer and is
// delivered in one go.
QString Hostile::flood(const QStringList &words)
{
    qint64 count = 0, zone = 0;
    if (words.size() != 4 || !toInt(words.at(2), &count) || !toInt(words.at(3), &zone) || count < 1
        || count > 10'000'000)
        return QStringLiteral("error hostile: usage: hostile flood <count 1..10000000> <zone>");
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Messages that replace what they change, never add to a table: what
    // grows is what the client keeps of the flood itself.
    const QString longText = QString(100, QLatin1Char('f'));
    const QList<QByteArray> kinds{
        QByteArray(),  // a text of its own, below
        noticeMessage(notice::Clock, 0, now),
        armState(3, 3),
        zoneArmMap(QByteArray(ZoneMapZones, '\0')),
        terminalMessage({QStringLiteral("COM2:"), 4001, terminal::Transceiver, 1, {}, {}, false}),
        playerStatus(0, player::Playing, 16384, 163840, QStringLiteral("flood.mp3")),
        playerCommand(1, 40, player::Volume),
        logRecord(now, QStringLiteral("flood"), QStringLiteral("flood"), logrecord::System),
        alarmRecordReply(now, 1),
        settingsResultText(QStringLiteral("flood 1.0")),
        noticeMessage(notice::AlarmEnded, 63),
        header(99, 16),
    };
    QByteArray bytes;
    // A rough 100 bytes per message, to spare repeated copying while the block grows; it is no
    // limit.
    bytes.reserve(count * 100);
    // For 1000 messages the alarm is number 500, counted from 0; a flood of 1 is just the alarm.
    const qint64 middle = count / 2;
    for (qint64 i = 0; i < count; ++i) {
        if (i == middle) {
            bytes += noticeMessage(notice::Alarm, qint32(zone), now);
            continue;
        }
        // Every other message a text for the notice line.
        const QByteArray &kind = kinds.at(i % 2 == 0 ? 0 : 1 + int((i / 2) % (kinds.size() - 1)));
        bytes += kind.isEmpty() ? showText(QStringLiteral("%1 %2").arg(i).arg(longText)) : kind;
    }
    Outbox out;
    out.broadcast(bytes);
    m_server->deliver(out);
    return QStringLiteral("ok hostile flood %1 messages, %2 bytes, alarm of zone %3 at message %4, to %5 clients")
        .arg(count)
        .arg(bytes.size())
        .arg(zone)
        .arg(middle)
        .arg(clientCount());
}

// Sets how many coming logins are cut off. A new call replaces what was left of the previous one,
// and 0 ends it.
QString Hostile::dropAfterLogin(const QStringList &words)
{
    qint64 count = 0;
    if (words.size() != 3 || !toInt(words.at(2), &count) || count < 0 || count > 1'000'000)
        return QStringLiteral("error hostile: usage: hostile drop-after-login <count>");
    m_dropsLeft = int(count);
    m_dropped = 0;
    return QStringLiteral("ok hostile drop-after-login %1").arg(count);
}

void Hostile::onLoggedIn(Session *session)
{
    if (m_dropsLeft <= 0)
        return;
    // The counts are updated before the close, so the line reported below already includes this
    // client.
    --m_dropsLeft;
    ++m_dropped;
    // The login's answers are written first, then the connection closes.
    session->close();
    emit activity(QStringLiteral("hostile: closed %1 after its login (%2 so far, %3 to come)")
                      .arg(session->state.peer)
                      .arg(m_dropped)
                      .arg(m_dropsLeft));
}

// The timer is started only when idle; starting it again while it runs would put off the next tick
// with each call.
void Hostile::queue(const QByteArray &bytes)
{
    m_pending.push_back(bytes);
    if (!m_pacer.isActive())
        m_pacer.start();
}

// Meant for bytes that may leave the client in the middle of a message; bursts with sound headers
// use queue() directly.
void Hostile::queueWithTail(const QByteArray &bytes)
{
    queue(bytes + resyncBlock());
    queue(resyncTail());
}

// Sends one piece per tick to the clients logged in at that moment. With none connected the pieces
// are used up all the same, and a client that logs in halfway gets the rest. The timer stops on
// the first tick that finds the queue empty.
void Hostile::step()
{
    if (m_pending.empty()) {
        m_pacer.stop();
        return;
    }
    Outbox out;
    out.broadcast(m_pending.front());
    m_pending.pop_front();
    m_server->deliver(out);
}

int Hostile::clientCount() const
{
    return int(m_server->clientAddresses().isEmpty() ? 0 : m_server->sessionCount());
}

} // namespace homesim
