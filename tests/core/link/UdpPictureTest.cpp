// The link's datagram port on loopback: pushed pictures with the
// expected-number answers, the "show a picture" request, discovery replies,
// and datagrams that must not reach the file system.
#include "LinkFakes.h"

#include "wire/PictureDatagram.h"
#include "link/PictureName.h"

#include <QFile>
#include <QNetworkDatagram>
#include <QTest>
#include <QSignalSpy>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

using namespace linktest;

namespace {

// The header starts zeroed, so a short name ends in a zero without one being added here, while a
// name at least as long as the field leaves no zero at all. claimedLength lets a test put a length
// in the header that differs from the bytes that really follow.
QByteArray chunkDatagram(const QByteArray &name, int chunk, const QByteArray &data,
                         std::optional<int> claimedLength = std::nullopt)
{
    home::udp::PictureChunkHeader header{};
    header.kind = home::udp::kPictureChunk;
    std::memcpy(header.name, name.constData(), std::min<std::size_t>(name.size(), sizeof header.name));
    header.dataLength = claimedLength.value_or(static_cast<std::int32_t>(data.size()));
    header.chunk = chunk;
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + data;
}

// Plays the server: sends datagrams to the link and hears its answers.
class UdpPort : public ::testing::Test
{
protected:
    // The server socket is bound before the link is built, because the link gets the port for its
    // answers from the configuration. Port 0 lets the system pick a free port, and localPort()
    // knows it only after the bind.
    UdpPort()
    {
        server.bind(QHostAddress::LocalHost, 0);
        home::LinkConfig config;
        config.replyUdpPort = server.localPort();
        fixture = std::make_unique<LinkFixture>(config);
    }

    CClient &link() { return *fixture->link; }

    void sendToLink(const QByteArray &datagram)
    {
        server.writeDatagram(datagram, QHostAddress::LocalHost, link().udpPort());
    }

    // The next answer of the link, or "none" when nothing came in time.
    QByteArray nextAnswer()
    {
        // Waiting runs the event loop, so sockets and timers of this thread keep working
        // meanwhile; a plain sleep would hold them up.
        if (!QTest::qWaitFor([this] { return server.hasPendingDatagrams(); }, 3000))
            return "none";
        return server.receiveDatagram().data();
    }

    // Sends a datagram that needs no answer, then one that gets one, so
    // that the first has surely been handled when the answer is in.
    void sendAndSettle(const QByteArray &datagram)
    {
        // Answers are read in order, so an unexpected reply to the first datagram, such as 1,
        // would be taken in place of the settling -1 and fail the check. The settling picture has
        // one byte, less than a full chunk, and is complete at once. It leaves alarm/settle.jpg
        // behind, which the folder listings below expect. A failed ASSERT_EQ ends this helper, not
        // the calling test.
        sendToLink(datagram);
        sendToLink(chunkDatagram("settle.jpg", 0, "x"));
        ASSERT_EQ(nextAnswer(), QByteArray("-1"));
    }

    // A file that cannot be opened gives the text "missing", so an absent picture and an empty one
    // compare differently.
    QByteArray pictureFile(const QString &name) const
    {
        QFile file(fixture->path(QStringLiteral("alarm/") + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    // Declared before the fixture, so the link is destroyed first, while this socket still exists.
    QUdpSocket server;
    std::unique_ptr<LinkFixture> fixture;
};

// A full chunk of 5000 bytes does not end a picture, so one of exactly 10000 bytes needs an empty
// chunk 2 after it. The answers 1 and 2 name the chunk wanted next, and -1 says the picture is
// complete. The signal must not come before that.
TEST_F(UdpPort, PictureOfTwoFullChunksEndsWithAnEmptyThirdOne)
{
    QSignalSpy received(&link(), &CClient::pictureReceived);
    QByteArray picture(10000, '\0');
    // The pattern keeps the two halves apart: byte 0 is 0, while byte 5000 is 35000 modulo 256,
    // which is 184. Swapped or repeated chunks would not compare equal.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 7);

    sendToLink(chunkDatagram("alarm/p1.jpg", 0, picture.left(5000)));
    EXPECT_EQ(nextAnswer(), QByteArray("1"));
    sendToLink(chunkDatagram("alarm/p1.jpg", 1, picture.mid(5000)));
    EXPECT_EQ(nextAnswer(), QByteArray("2"));
    EXPECT_EQ(received.count(), 0);
    sendToLink(chunkDatagram("alarm/p1.jpg", 2, {}));
    EXPECT_EQ(nextAnswer(), QByteArray("-1"));

    EXPECT_EQ(pictureFile(QStringLiteral("p1.jpg")), picture);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), fixture->path(QStringLiteral("alarm/p1.jpg")));
}

// A chunk that skips ahead is not stored, and the answer repeats the number still wanted. Chunks 0
// and 1 make 10000 bytes; chunk 3 leaves that size alone and gets 2. The right chunk 2 then
// continues the same transfer and ends it.
TEST_F(UdpPort, ChunkAheadOfTheExpectedOneIsAnsweredWithTheExpectedNumber)
{
    sendToLink(chunkDatagram("p2.jpg", 0, QByteArray(5000, 'a')));
    ASSERT_EQ(nextAnswer(), QByteArray("1"));
    sendToLink(chunkDatagram("p2.jpg", 1, QByteArray(5000, 'b')));
    ASSERT_EQ(nextAnswer(), QByteArray("2"));
    sendToLink(chunkDatagram("p2.jpg", 3, QByteArray(10, 'd')));
    EXPECT_EQ(nextAnswer(), QByteArray("2"));
    EXPECT_EQ(pictureFile(QStringLiteral("p2.jpg")).size(), 10000);

    sendToLink(chunkDatagram("p2.jpg", 2, QByteArray(10, 'c')));
    EXPECT_EQ(nextAnswer(), QByteArray("-1"));
    EXPECT_EQ(pictureFile(QStringLiteral("p2.jpg")).right(10), QByteArray(10, 'c'));
}

// The old text has 16 bytes and the new picture 3, so writing over it without emptying the file
// would leave "newolder picture".
TEST_F(UdpPort, FirstChunkReplacesAnOldPictureOfTheSameName)
{
    // Opening a file for writing does not create its folder.
    QDir(fixture->dir.path()).mkpath(QStringLiteral("alarm"));
    QFile old(fixture->path(QStringLiteral("alarm/p3.jpg")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older picture");
    old.close();

    sendToLink(chunkDatagram("p3.jpg", 0, "new"));
    EXPECT_EQ(nextAnswer(), QByteArray("-1"));
    EXPECT_EQ(pictureFile(QStringLiteral("p3.jpg")), QByteArray("new"));
}

// Three datagrams must write nothing: 3 bytes where the header promises 5000, a negative length,
// and 100 bytes that end before the header does.
TEST_F(UdpPort, ChunkShorterThanItsDataLengthIsDropped)
{
    sendAndSettle(chunkDatagram("p4.jpg", 0, "abc", 5000));
    EXPECT_EQ(pictureFile(QStringLiteral("p4.jpg")), QByteArray("missing"));
    sendAndSettle(chunkDatagram("p4.jpg", 0, "abc", -5));
    sendAndSettle(QByteArray(100, home::udp::kPictureChunk)); // not even a header
    EXPECT_EQ(pictureFile(QStringLiteral("p4.jpg")), QByteArray("missing"));
}

struct RefusedNameCase
{
    // Becomes part of the gtest name, so it holds only letters and digits.
    const char *name;
    QByteArray datagramName;
};

class UdpRefusedName : public UdpPort, public ::testing::WithParamInterface<RefusedNameCase>
{
};

// The settling picture itself creates the alarm folder, so that folder with settle.jpg in it is
// the whole expected content. A file made from the refused name in either place would add an
// entry.
TEST_P(UdpRefusedName, WritesNothingAnywhere)
{
    sendAndSettle(chunkDatagram(GetParam().datagramName, 0, "data"));
    const QStringList inProgram = QDir(fixture->dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(inProgram, QStringList{QStringLiteral("alarm")});
    EXPECT_EQ(QDir(fixture->path(QStringLiteral("alarm"))).entryList(QDir::Files),
              QStringList{QStringLiteral("settle.jpg")});
}

// A name is refused when nothing follows its last slash or backslash, as in "alarm/", or when the
// part that remains is "..", or holds a colon or a control character.
INSTANTIATE_TEST_SUITE_P(
    Udp, UdpRefusedName,
    ::testing::Values(RefusedNameCase{"DotDot", ".."}, RefusedNameCase{"EndsInSlash", "alarm/"},
                      RefusedNameCase{"EndsInBackslash", "..\\"}, RefusedNameCase{"Empty", ""},
                      RefusedNameCase{"DriveRelative", "C:p.jpg"}, RefusedNameCase{"Control", "p\x07.jpg"},
                      // 203 bytes without a zero: the name has lost its end.
                      RefusedNameCase{"Unterminated", QByteArray(203, 'n')}),
    [](const auto &info) { return std::string(info.param.name); });

// Unlike the refused names this one has a usable last part, so the picture is accepted and stored
// in the alarm folder with the path stripped.
TEST_F(UdpPort, PathInTheNameKeepsOnlyItsFileName)
{
    sendToLink(chunkDatagram("../../../outside.jpg", 0, "x"));
    EXPECT_EQ(nextAnswer(), QByteArray("-1"));
    EXPECT_EQ(pictureFile(QStringLiteral("outside.jpg")), QByteArray("x"));
    QDir parent(fixture->dir.path());
    parent.cdUp();
    EXPECT_FALSE(QFile::exists(parent.filePath(QStringLiteral("outside.jpg"))));
}

struct ShowCase
{
    const char *name;
    // The bytes after the kind byte, with the closing zero where the case has one.
    QByteArray path;
    const char *shown; // relative to the program folder; nullptr: ignored
};

class UdpShowPicture : public UdpPort, public ::testing::WithParamInterface<ShowCase>
{
};

TEST_P(UdpShowPicture, ShowsOnlyPicturesOfThePictureFolders)
{
    const ShowCase &c = GetParam();
    QSignalSpy shown(&link(), &CClient::showPictureRequested);
    sendAndSettle(QByteArray(1, home::udp::kShowPicture) + c.path);
    if (c.shown) {
        ASSERT_EQ(shown.count(), 1);
        EXPECT_EQ(shown.at(0).at(0).toString(), fixture->path(QString::fromLatin1(c.shown)));
    } else {
        EXPECT_EQ(shown.count(), 0);
    }
}

// The lengths count the literal's closing zero: "./alarm/a.jpg" has 13 characters and is passed
// with 14. Without that zero the request is ignored. A path outside the two picture folders, or
// one that climbs out of clientalarm, falls back to its last part in alarm.
INSTANTIATE_TEST_SUITE_P(
    Udp, UdpShowPicture,
    ::testing::Values(ShowCase{"ServerPicture", QByteArray("./alarm/a.jpg", 14), "alarm/a.jpg"},
                      ShowCase{"DownloadedPicture", QByteArray("clientalarm/b.jpg", 18), "clientalarm/b.jpg"},
                      ShowCase{"ForeignPath", QByteArray("/etc/passwd", 12), "alarm/passwd"},
                      ShowCase{"Traversal", QByteArray("clientalarm/../../x.jpg", 24), "alarm/x.jpg"},
                      ShowCase{"Unterminated", QByteArray("alarm/a.jpg"), nullptr},
                      ShowCase{"NoFileName", QByteArray("alarm/", 7), nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UdpPort, DiscoveryReplyIsAnnouncedAsAFoundHost)
{
    fixture->news->take();
    sendAndSettle(",homeserver-1");
    EXPECT_EQ(fixture->news->take(), QStringList{QStringLiteral("hostFound homeserver-1")});
}

TEST_F(UdpPort, DiscoveryRequestIsASingleComma)
{
    link().BroadcastDiscovery();
    EXPECT_EQ(nextAnswer(), QByteArray(","));
}

TEST_F(UdpPort, OtherDatagramsAreIgnored)
{
    sendAndSettle(QByteArray("\x01hello"));
    sendAndSettle(QByteArray());
    EXPECT_EQ(QDir(fixture->path(QStringLiteral("alarm"))).entryList(QDir::Files),
              QStringList{QStringLiteral("settle.jpg")});
}

// ---- the file name rule itself ----------------------------------------------------------

struct NameCase
{
    const char *name;
    QString input;
    // Null for a refused name. QString compares null and empty as equal, so either result passes.
    QString confined;
};

class PictureNameRule : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(PictureNameRule, KeepsAPlainFileNameOrNothing)
{
    EXPECT_EQ(home::confinedPictureFileName(GetParam().input), GetParam().confined);
}

// Both kinds of slash separate folders, so "a\b/c.jpg" gives "c.jpg". A bad character refuses the
// whole name instead of being removed: "a/b:c" gives nothing, not "bc".
INSTANTIATE_TEST_SUITE_P(
    Udp, PictureNameRule,
    ::testing::Values(NameCase{"Plain", QStringLiteral("p2024010203040501_0.jpg"), QStringLiteral("p2024010203040501_0.jpg")},
                      NameCase{"ServerFolder", QStringLiteral("alarm/a.jpg"), QStringLiteral("a.jpg")},
                      NameCase{"WindowsPath", QStringLiteral("D:\\srv\\alarm\\a.jpg"), QStringLiteral("a.jpg")},
                      NameCase{"MixedSeparators", QStringLiteral("a\\b/c.jpg"), QStringLiteral("c.jpg")},
                      NameCase{"HiddenFileIsAFileName", QStringLiteral("alarm/.a"), QStringLiteral(".a")},
                      NameCase{"NonAscii", QStringLiteral("alarm/\u62a5\u8b66.jpg"), QStringLiteral("\u62a5\u8b66.jpg")},
                      NameCase{"DotDot", QStringLiteral("a/.."), QString()},
                      NameCase{"Colon", QStringLiteral("a/b:c"), QString()},
                      NameCase{"Tab", QStringLiteral("a\tb"), QString()},
                      NameCase{"Delete", QStringLiteral("a\x7f"), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
