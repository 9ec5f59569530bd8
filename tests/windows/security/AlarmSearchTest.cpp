// The alarm record browser: records as the server's replies arrive, choosing
// one (its zone, its snapshots on disk, the missing ones queued on the link
// and fetched one after another), the snapshots' own selection, the export
// to a storage card, records whose time or zone must not become file names,
// and leaving.
#include "WindowDriver.h"

#include "ClipFiles.h"
#include "ClipPanel.h"
#include "ClipPlayer.h"
#include "MessageBytes.h"
#include "MyPushButton.h"
#include "clips/AlarmClips.h"
#include "link/AlarmSnapshots.h"
#include "link/Client.h"
#include "security/AlarmSearch.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <string_view>

namespace {

using namespace windowtest;

// The two times differ in both date and time of day, so a mix-up between records shows in the list
// and in the file names, where kTime becomes the digits 20140627123456.
constexpr char kTime[] = "2014-06-27 12:34:56";
constexpr char kOtherTime[] = "2014-06-28 02:10:05";
// Red and blue lie 190 apart in two channels, far beyond the tolerance of near(), so JPEG loss
// cannot turn one into the other.
const QColor kRed(220, 30, 30);
const QColor kBlue(30, 30, 220);

// A test brings in records through the link with record(), zones through the mirror and pictures
// through files on disk, then looks at the window, the download queue and the card. Each test has
// its own card folder.
class AlarmRecords : public WindowDriver
{
public:
    void SetUp() override
    {
        WindowDriver::SetUp();
        // A zone's deviceType is an index into this list: 2 reads "Door magnetic" and 0 reads
        // "Infrared sensor", which is also what a zone missing from the table shows.
        mirror().zoneTypeNames = {QStringLiteral("Infrared sensor"), QStringLiteral("Smoke sensor"),
                                  QStringLiteral("Door magnetic")};
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // a usable card folder.
        ASSERT_TRUE(card.isValid());
    }

    // The finder captures the fixture and asks for the path at each call, so the window must not
    // outlive the fixture. Tests keep the returned pointer in a local variable.
    std::unique_ptr<CAlarmSearch> open()
    {
        auto window = openWindow<CAlarmSearch>();
        window->setCardFinder([this] { return card.path(); });
        return window;
    }

    // The server's reply for one record; the time goes into its 20 bytes as given.
    void record(std::string_view time, int zone)
    {
        // The time comes as a string_view with its own length, so a text with a NUL inside, or an
        // empty one, can be put in the reply too.
        auto m = wire::makeMessage<wire::AlarmRecordReply>();
        wire::writeTextBytes(m.time, time);
        m.zone = zone;
        serverSends(linktest::messageBytes(m));
    }

    void addZone(int zone, const char *name, int type)
    {
        // The value-initialised record leaves the fields not set here at zero. The key is the zone
        // number counted from 0, while the list shows it plus one.
        wire::ZoneRecord z{};
        wire::writeText(z.name, QString::fromLatin1(name));
        z.deviceType = type;
        mirror().zones.insertOrReplace(zone, z);
    }

    static QString fileName(const char *time, int zone, int n)
    {
        // Builds the expected name apart from the program's own code, by dropping the dashes, the
        // space and the colons. For kTime, zone 5 and snapshot 2 it gives p2014062712345605_2.jpg;
        // the zone takes at least two digits.
        const QString digits = QString::fromLatin1(time).remove(QRegularExpression(QStringLiteral("[- :]")));
        return QStringLiteral("p%1%2_%3.jpg").arg(digits).arg(zone, 2, 10, QLatin1Char('0')).arg(n);
    }
    static QString serverName(const char *time, int zone, int n)
    {
        // The same name lies under alarm/ on the server and under clientalarm/ in the program
        // directory. The queue holds the server's form, while PictureArrived() is given the local
        // one.
        return QStringLiteral("alarm/") + fileName(time, zone, n);
    }

    // Snapshot n of a record in the downloads folder, in one colour.
    void writeSnapshot(const char *time, int zone, int n, QColor colour)
    {
        // mkpath() also succeeds when the folder is there, so this can be called repeatedly. The
        // program directory is joined to the folder name directly and therefore has to end in a
        // separator.
        ASSERT_TRUE(QDir(client().programDirectory()).mkpath(QStringLiteral("clientalarm")));
        QImage picture(64, 48, QImage::Format_RGB32);
        // One plain colour survives scaling and JPEG nearly unchanged, so the single pixel that
        // middleOf() reads is enough to tell which picture a label shows.
        picture.fill(colour);
        ASSERT_TRUE(picture.save(client().programDirectory() + QStringLiteral("clientalarm/") + fileName(time, zone, n), "JPG"));
    }
    // The same kind of picture as writeSnapshot() makes, kept in memory so that a test can send it
    // over the link in chunks.
    static QByteArray jpeg(QColor colour)
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
        return bytes;
    }

    static QColor middleOf(const QLabel *label)
    {
        const QImage image = label->pixmap().toImage();
        // A label without a pixmap gives an invalid colour, which near() turns down.
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }
    static bool near(QColor a, QColor b)
    {
        // The validity check comes first because an invalid QColor reads 0 in its channels and
        // would otherwise pass for black. A channel may be off by up to 23: a red of 205 still
        // matches the 220 of kRed.
        return a.isValid() && std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24
               && std::abs(a.blue() - b.blue()) < 24;
    }
    // Shows the program's stand-in for a snapshot that is not there.
    static bool isBlack(const QLabel *label)
    {
        const QImage standIn(QStringLiteral("./image/black.jpg"));
        return !standIn.isNull() && near(middleOf(label), standIn.pixelColor(standIn.width() / 2, standIn.height() / 2));
    }

    static QStringList rowTexts(const QTableWidget *list, int row)
    {
        // A cell without an item reads as an empty text, so a row that was added but never filled
        // compares equal to three empty strings.
        QStringList texts;
        for (int col = 0; col < list->columnCount(); ++col)
            texts << (list->item(row, col) ? list->item(row, col)->text() : QString());
        return texts;
    }

    // Calls the slot under the list's object name instead of clicking, so a test can also name a
    // row that does not exist or reach a window that lies under another.
    static void select(CAlarmSearch *window, int row) { window->OnCellClicked(QStringLiteral("list"), row, 0); }

    // Every file and folder on the card.
    QStringList cardContents() const
    {
        QStringList found;
        // Folders and hidden entries are listed too, so an empty date folder or a stray hidden
        // file left by an export shows up in the comparison.
        QDirIterator it(card.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(card.path()).relativeFilePath(it.next());
        // A directory is walked in no fixed order, so sorting is what makes the lists comparable.
        // A folder comes before its own files because its path is a prefix of theirs.
        found.sort();
        return found;
    }

    // A reference to the queue itself, which the link works through as well, so a test may clear
    // it to see whether new names are added.
    QStringList &pending() { return mirror().pendingPictures; }

    // The folder named after a date on the card, as the notices show it.
    QString dateFolder(const char *date) const
    {
        // The canonical path resolves links in the location of the temporary folder. It is empty
        // once the card folder is gone, so a test that removes the card has to call this first.
        return QDir::toNativeSeparators(QFileInfo(card.path()).canonicalFilePath() + QLatin1Char('/')
                                        + QLatin1String(date));
    }

    // Public, because the lambdas in the ExportCase table are not members and change the card
    // directly.
    QTemporaryDir card;
};

// ---- the list ----------------------------------------------------------------------------

TEST_F(AlarmRecords, OpeningAsksTheServerForEveryRecord)
{
    // The connection has to stand before the window opens, since the request checked here is sent
    // by the opening itself.
    connectToServer();
    auto window = open();
    const QList<linktest::SentMessage> sent = sentByWindow();
    // A fatal check, so that sent[0] is not read from an empty list.
    ASSERT_EQ(typesOf(sent), QList<int>{4});
    EXPECT_EQ(sent[0].subcode, 5);
    EXPECT_EQ(sent[0].argument, -1);
    EXPECT_EQ(window->list()->rowCount(), 0);
}

TEST_F(AlarmRecords, ClickingAnEmptyListDoesNothing)
{
    connectToServer();
    auto window = open();
    // Called for its side effect: it takes out what opening the window sent, so the check at the
    // end sees only what the clicks caused.
    sentByWindow();
    select(window.get(), 0);
    // The first attempt names row 0 to the slot directly, the second is a real click on the empty
    // area of the list. Both have to leave the selection at NoRow.
    QTest::mouseClick(window->list()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(window->selectedRow(), CAlarmSearch::NoRow);
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_TRUE(sentByWindow().isEmpty());
}

struct RowCase
{
    const char *name;
    std::string_view time;
    int zone;
    QStringList row;
};

class RecordRow : public AlarmRecords, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RecordRow, ShowsDateTimeAndZone)
{
    auto window = open();
    // The later date arrives first and has to stay in row 0, which shows that the list is not
    // sorted by time. It also puts the record under test in row 1.
    record(kOtherTime, 1);
    record(GetParam().time, GetParam().zone);
    ASSERT_EQ(window->list()->rowCount(), 2); // appended in arrival order
    EXPECT_EQ(rowTexts(window->list(), 0), (QStringList{"2014-06-28", "02:10:05", "D.Z 2"}));
    EXPECT_EQ(rowTexts(window->list(), 1), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordRow,
    ::testing::Values(RowCase{"ZoneZeroIsDz1", kTime, 0, {"2014-06-27", "12:34:56", "D.Z 1"}},
                      RowCase{"LastZone", kTime, 63, {"2014-06-27", "12:34:56", "D.Z 64"}},
                      // Texts the server should not send still show as they are.
                      RowCase{"ZonePastTheLast", kTime, 64, {"2014-06-27", "12:34:56", "D.Z 65"}},
                      RowCase{"SplitAtTheFirstSpace", "a b c", 5, {"a", "b c", "D.Z 6"}},
                      RowCase{"NoSpaceLeavesTheRowEmpty", "2014-06-27T12:34", 5, {"", "", ""}},
                      RowCase{"EmptyTime", "", 5, {"", "", ""}}),
    CaseName());

// ---- choosing a record -------------------------------------------------------------------

TEST_F(AlarmRecords, ChoosingARecordShowsItsZone)
{
    addZone(5, "Living motion", 2);
    auto window = open();
    record(kTime, 5);
    record(kTime, 9); // a zone the table lacks
    select(window.get(), 0);
    EXPECT_EQ(window->findChild<QLabel *>("labelname")->text(), QStringLiteral("Living motion"));
    EXPECT_EQ(window->findChild<QLabel *>("labeltype")->text(), QStringLiteral("Door magnetic"));
    // Zone 9 has no record, so the name is empty and the type falls back to index 0. The texts of
    // the record chosen before must not stay behind.
    select(window.get(), 1);
    EXPECT_EQ(window->findChild<QLabel *>("labelname")->text(), QString());
    EXPECT_EQ(window->findChild<QLabel *>("labeltype")->text(), QStringLiteral("Infrared sensor"));
    EXPECT_FALSE(mirror().zones.contains(9)); // looked up, not made
}

TEST_F(AlarmRecords, ZoneZeroSnapshotsEndIn00)
{
    // File names count zones from 0, unlike the list, so the zone shown as "D.Z 1" ends in 00 and
    // not in 01. No connection is made here: the missing names are queued all the same.
    auto window = open();
    record(kTime, 0);
    select(window.get(), 0);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(window->snapshotPath(n).endsWith(QStringLiteral("clientalarm/p2014062712345600_%1.jpg").arg(n)))
            << window->snapshotPath(n).toStdString();
    EXPECT_EQ(pending(), (QStringList{serverName(kTime, 0, 0), serverName(kTime, 0, 1), serverName(kTime, 0, 2),
                                      serverName(kTime, 0, 3)}));
}

// In each case the two lists together hold the numbers 0 to 3 once, and queued is in ascending
// order, the order in which the names must enter the queue.
struct MissingCase
{
    const char *name;
    QList<int> onDisk;
    QList<int> queued;
};

class MissingSnapshots : public AlarmRecords, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSnapshots, AreQueuedInOrderAndTheFirstIsAskedFor)
{
    connectToServer();
    // The files have to be there before select(), because choosing the record is what reads the
    // disk and decides which snapshots are missing.
    for (int n : GetParam().onDisk)
        writeSnapshot(kTime, 5, n, kRed);
    auto window = open();
    record(kTime, 5);
    sentByWindow();
    select(window.get(), 0);

    QStringList queued;
    for (int n : GetParam().queued)
        queued << serverName(kTime, 5, n);
    EXPECT_EQ(pending(), queued);
    const QList<linktest::SentMessage> sent = sentByWindow();
    if (queued.isEmpty()) {
        EXPECT_TRUE(sent.isEmpty());
    } else {
        ASSERT_EQ(typesOf(sent), QList<int>{22});
        // The picture name is read from byte 8 of the message, in a field of 256 bytes. Only the
        // first queued name is asked for; the others wait until that transfer ends.
        EXPECT_EQ(wire::readText(sent[0].bytes.constData() + 8, 256), queued.first());
    }
    // What is on disk shows; what is not shows black.
    for (int n = 0; n < 4; ++n) {
        const QLabel *thumbnail = window->snapshots().thumbnail(n);
        // With {0, 2} on disk, thumbnails 0 and 2 have to be red and 1 and 3 black, so a picture
        // put in the wrong place fails as well as one not loaded.
        EXPECT_TRUE(GetParam().onDisk.contains(n) ? near(middleOf(thumbnail), kRed) : isBlack(thumbnail)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Snapshots, MissingSnapshots,
                         ::testing::Values(MissingCase{"AllOnDisk", {0, 1, 2, 3}, {}},
                                           MissingCase{"TwoMissing", {0, 2}, {1, 3}},
                                           MissingCase{"NoneOnDisk", {}, {0, 1, 2, 3}}),
                         CaseName());

TEST_F(AlarmRecords, ChoosingTheSelectedRecordAgainDoesNotReload)
{
    // Gives the second record a picture of its own, so that moving to it visibly changes thumbnail
    // 0 before the test goes back.
    writeSnapshot(kOtherTime, 2, 0, kBlue);
    auto window = open();
    record(kTime, 5);
    record(kOtherTime, 2);
    select(window.get(), 0);
    ASSERT_TRUE(isBlack(window->snapshots().thumbnail(1)));
    writeSnapshot(kTime, 5, 1, kRed); // arrives behind the window's back
    // Choosing the first record queued its four missing snapshots. With the queue emptied, a
    // second load would show up as new names in it.
    pending().clear();

    select(window.get(), 0);
    EXPECT_TRUE(isBlack(window->snapshots().thumbnail(1)));
    EXPECT_TRUE(pending().isEmpty());

    // Another record, then back: now it is read.
    select(window.get(), 1);
    EXPECT_TRUE(near(middleOf(window->snapshots().thumbnail(0)), kBlue));
    select(window.get(), 0);
    // The red file was never announced through PictureArrived(), so only a fresh read of the disk
    // can have brought it in.
    EXPECT_TRUE(near(middleOf(window->snapshots().thumbnail(1)), kRed));
}

// ---- snapshots arriving ------------------------------------------------------------------

TEST_F(AlarmRecords, AnArrivedSnapshotShowsOnlyForTheSelectedRecord)
{
    auto window = open();
    record(kTime, 5);
    record(kTime, 6);      // same second, another zone
    record(kOtherTime, 5); // same zone, another time
    select(window.get(), 0);

    // The pictures of the other records really are on disk, so a match on the time alone or the
    // zone alone would load blue here, not merely fail to load.
    writeSnapshot(kTime, 6, 2, kBlue);
    window->PictureArrived(QStringLiteral("clientalarm/") + fileName(kTime, 6, 2));
    writeSnapshot(kOtherTime, 5, 2, kBlue);
    window->PictureArrived(QStringLiteral("clientalarm/") + fileName(kOtherTime, 5, 2));
    EXPECT_TRUE(isBlack(window->snapshots().thumbnail(2)));

    writeSnapshot(kTime, 5, 2, kRed);
    // The name is given relative to the program directory. Its time and its zone both fit the
    // selected record now, so thumbnail 2 is read.
    window->PictureArrived(QStringLiteral("clientalarm/") + fileName(kTime, 5, 2));
    EXPECT_TRUE(near(middleOf(window->snapshots().thumbnail(2)), kRed));
    EXPECT_TRUE(isBlack(window->snapshots().enlarged())); // snapshot 0 is the enlarged one
}

TEST_F(AlarmRecords, ASnapshotThatCannotBeLoadedSaysSo)
{
    auto window = open();
    record(kTime, 5);
    select(window.get(), 0);
    // The transfer ended without a picture (the server has none).
    window->PictureArrived(QStringLiteral("clientalarm/") + fileName(kTime, 5, 0));
    EXPECT_EQ(window->snapshots().thumbnail(0)->text(), QStringLiteral("No picture"));
    EXPECT_EQ(window->snapshots().enlarged()->text(), QStringLiteral("No picture"));
}

TEST_F(AlarmRecords, PressingAThumbnailEnlargesItAndFramesIt)
{
    writeSnapshot(kTime, 5, 2, kRed);
    auto window = open();
    record(kTime, 5);
    select(window.get(), 0);
    QLabel *third = window->snapshots().thumbnail(2);
    QTest::mousePress(third, Qt::LeftButton, {}, third->rect().center());
    EXPECT_EQ(window->snapshots().selected(), 2);
    EXPECT_TRUE(near(middleOf(window->snapshots().enlarged()), kRed));
    // The frame is drawn outside the thumbnail, so the whole window is grabbed and the pixel one
    // step up and left of the label is read. This needs the label's geometry to be in the window's
    // own coordinates.
    const QImage shown = grab(window.get());
    const QPoint corner = third->geometry().topLeft() - QPoint(1, 1);
    EXPECT_EQ(shown.pixelColor(corner), QColor(0, 240, 20));

    // A snapshot that never came.
    window->PictureArrived(QStringLiteral("clientalarm/") + fileName(kTime, 5, 3));
    QLabel *fourth = window->snapshots().thumbnail(3);
    QTest::mousePress(fourth, Qt::LeftButton, {}, fourth->rect().center());
    // The comparison is case-sensitive: the enlarged view reads "no picture" after a press on an
    // empty thumbnail, but "No picture" when the arrival itself fails.
    EXPECT_EQ(window->snapshots().enlarged()->text(), QStringLiteral("no picture"));
}

TEST_F(AlarmRecords, QueuedSnapshotsAreFetchedOneAfterAnother)
{
    connectToServer();
    // With snapshots 0 and 2 on disk the queue holds 1 and 3, so the second request has to skip a
    // number.
    writeSnapshot(kTime, 5, 0, kRed);
    writeSnapshot(kTime, 5, 2, kRed);
    auto window = open();
    record(kTime, 5);
    sentByWindow();
    select(window.get(), 0);
    const QString first = serverName(kTime, 5, 1), second = serverName(kTime, 5, 3);
    ASSERT_EQ(pending(), (QStringList{first, second}));
    ASSERT_EQ(typesOf(sentByWindow()), QList<int>{22});

    // The first comes in two chunks; once it is complete the second is asked for.
    const QByteArray picture = jpeg(kBlue);
    // The first message carries the bytes, the second has -1 and no data and ends the picture.
    // Only then is the file shown, its name taken from the queue and the next one asked for.
    serverSends(linktest::pictureChunk(first.toLatin1(), 0, picture));
    serverSends(linktest::pictureChunk(first.toLatin1(), -1, {}));
    EXPECT_EQ(pending(), QStringList{second});
    EXPECT_TRUE(near(middleOf(window->snapshots().thumbnail(1)), kBlue));
    QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), (QList<int>{22, 22}));
    EXPECT_EQ(wire::readText(sent[0].bytes.constData() + 8, 256), first);  // its next chunk
    EXPECT_EQ(wire::readText(sent[1].bytes.constData() + 8, 256), second); // then the next picture

    // The last picture runs through the same steps, after which the queue is empty.
    serverSends(linktest::pictureChunk(second.toLatin1(), 0, picture));
    serverSends(linktest::pictureChunk(second.toLatin1(), -1, {}));
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_TRUE(near(middleOf(window->snapshots().thumbnail(3)), kBlue));
}

// The alarm window or a box may lie over the records: the records still
// come in, and each finished download still takes the queue on.
TEST_F(AlarmRecords, UnderAnotherWindowRecordsArriveAndTheQueueGoesOn)
{
    connectToServer();
    auto window = open();
    // The cover is a child of the window but lives on the stack, so it must be declared after the
    // window. It is then destroyed first and leaves its parent, which would otherwise delete it.
    MyWidget cover(window.get(), QStringLiteral("cover"));
    cover.show();
    // Without this the test could pass with the record window still on top, and would prove
    // nothing.
    ASSERT_EQ(MyWidget::topmostOpen(), &cover);
    record(kTime, 5);
    ASSERT_EQ(window->list()->rowCount(), 1);
    EXPECT_EQ(rowTexts(window->list(), 0), (QStringList{"2014-06-27", "12:34:56", "D.Z 6"}));

    sentByWindow();
    // The slot is called directly, so the cover does not come between the test and the list.
    select(window.get(), 0);
    ASSERT_EQ(pending().size(), 4);
    ASSERT_EQ(typesOf(sentByWindow()), QList<int>{22});
    const QString first = serverName(kTime, 5, 0);
    serverSends(linktest::pictureChunk(first.toLatin1(), 0, jpeg(kBlue)));
    serverSends(linktest::pictureChunk(first.toLatin1(), -1, {}));
    EXPECT_EQ(pending().size(), 3);
    EXPECT_FALSE(pending().contains(first));
    EXPECT_TRUE(near(middleOf(window->snapshots().thumbnail(0)), kBlue));
    const QList<linktest::SentMessage> sent = sentByWindow();
    ASSERT_EQ(typesOf(sent), (QList<int>{22, 22}));
    EXPECT_EQ(wire::readText(sent[1].bytes.constData() + 8, 256), serverName(kTime, 5, 1));
    cover.close();
}

// ---- export ------------------------------------------------------------------------------

TEST_F(AlarmRecords, ExportCopiesTheSelectedRecordsSnapshotsToTheCardAndSaysWhere)
{
    writeSnapshot(kTime, 5, 0, kRed);
    writeSnapshot(kTime, 5, 3, kRed);
    // A picture of the other record in the same zone, which must not be on the card after the
    // export.
    writeSnapshot(kOtherTime, 5, 0, kRed);
    auto window = open();
    record(kOtherTime, 5);
    record(kTime, 5);

    click(window.get(), "eximg"); // nothing selected yet
    EXPECT_EQ(cardContents(), QStringList{});
    EXPECT_EQ(window->noticeQueue(), QStringList{"Choose an alarm record first"});

    select(window.get(), 1);
    click(window.get(), "eximg");
    // Snapshots 1 and 2 are not on disk and are passed over without a word. The date folder is
    // listed first, then the two files that were copied.
    EXPECT_EQ(cardContents(), (QStringList{"2014-06-27", "2014-06-27/" + fileName(kTime, 5, 0),
                                           "2014-06-27/" + fileName(kTime, 5, 3)}));
    // The notice from the first click is still queued in front, so the new one is the last. Two
    // ticks are then needed to bring it into the label.
    EXPECT_EQ(window->noticeQueue().last(), "Pictures exported to " + dateFolder("2014-06-27"));

    // The notice line shows it in the bottom bar, clear of the two commands.
    for (int tick = 0; tick < 2; ++tick)
        window->OnTick(MyWidget::NoticeTick);
    EXPECT_EQ(window->noticeLabel()->text(), "Pictures exported to " + dateFolder("2014-06-27"));
    EXPECT_FALSE(window->noticeLabel()->isHidden());
    EXPECT_TRUE(window->rect().contains(window->noticeLabel()->geometry()));
    for (const char *command : {"eximg", "reback"})
        EXPECT_FALSE(window->noticeLabel()->geometry().intersects(button(window.get(), command)->geometry()))
            << command;
}

TEST_F(AlarmRecords, ExportWithoutACardCopiesNothingAndSaysSo)
{
    writeSnapshot(kTime, 5, 0, kRed);
    auto window = open();
    // Takes the place of the finder that open() set. The card folder itself still exists, so
    // cardContents() can show that nothing was written to it.
    window->setCardFinder([] { return QString(); });
    record(kTime, 5);
    select(window.get(), 0);
    click(window.get(), "eximg");
    EXPECT_EQ(cardContents(), QStringList{});
    EXPECT_TRUE(window->isVisible());
    // The outcome has to come as a notice and not as a modal box, which would hold up the window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->noticeQueue(), QStringList{"No storage card found"});
}

// What the notice line says of an export, by what the card and the
// snapshot folder hold.
struct ExportCase
{
    const char *name;
    // Runs after the record was chosen, so its files are not yet in the thumbnails. The export has
    // to go by what is on disk at the moment of the click.
    std::function<void(AlarmRecords &)> prepare; // before the export
    const char *notice;                          // "%1": the card's date folder, "%2": the card
    QStringList onCard;
};

class ExportNotice : public AlarmRecords, public ::testing::WithParamInterface<ExportCase>
{
};

TEST_P(ExportNotice, SaysWhatHappened)
{
    const ExportCase &c = GetParam();
    auto window = open();
    record(kTime, 5);
    select(window.get(), 0);
    // Worked out before prepare() runs, because dateFolder() needs the card folder to exist and
    // one case removes it. replace() is used instead of arg() since some notices lack one or both
    // markers.
    const QString expected = QString::fromLatin1(c.notice)
                                 .replace(QLatin1String("%1"), dateFolder("2014-06-27"))
                                 .replace(QLatin1String("%2"), QDir::toNativeSeparators(card.path()));
    c.prepare(*this);
    click(window.get(), "eximg");
    EXPECT_EQ(window->noticeQueue(), QStringList{expected});
    EXPECT_EQ(cardContents(), c.onCard);
}

// The notice depends on how far the export gets. The date folder is made before the pictures are
// looked for, so "NoneDownloadedYet" leaves an empty one on the card, while a missing card folder
// is not created again.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ExportNotice,
    ::testing::Values(
        ExportCase{"SomeCopied",
                   [](AlarmRecords &t) { t.writeSnapshot(kTime, 5, 2, kRed); },
                   "Pictures exported to %1",
                   {"2014-06-27", "2014-06-27/" + AlarmRecords::fileName(kTime, 5, 2)}},
        ExportCase{"AlreadyOnTheCard",
                   [](AlarmRecords &t) {
                       t.writeSnapshot(kTime, 5, 2, kRed);
                       ASSERT_TRUE(QDir(t.card.path()).mkpath("2014-06-27"));
                       // Opening for writing creates an empty file, and that is enough: the name
                       // alone counts as already exported, whatever the file holds.
                       QFile old(t.card.filePath("2014-06-27/" + AlarmRecords::fileName(kTime, 5, 2)));
                       ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                   },
                   "The pictures are already in %1",
                   {"2014-06-27", "2014-06-27/" + AlarmRecords::fileName(kTime, 5, 2)}},
        ExportCase{"NoneDownloadedYet", [](AlarmRecords &) {}, "No pictures of this alarm to export yet",
                   {"2014-06-27"}},
        ExportCase{"CardFolderGone",
                   [](AlarmRecords &t) {
                       t.writeSnapshot(kTime, 5, 2, kRed);
                       ASSERT_TRUE(t.card.remove());
                   },
                   "Storage card folder %2 not found",
                   {}},
        ExportCase{"AFileWhereTheDateFolderGoes",
                   [](AlarmRecords &t) {
                       t.writeSnapshot(kTime, 5, 2, kRed);
                       // A plain file with the date's name keeps the folder from being made. It
                       // stays on the card and reads like the folder in the listing.
                       QFile inTheWay(t.card.filePath("2014-06-27"));
                       ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
                   },
                   "Cannot make the folder %1 on the storage card",
                   {"2014-06-27"}}),
    CaseName());

// Records whose time or zone would make a bad file name: listed, but
// choosing them reads, queues and writes nothing.
struct HostileCase
{
    const char *name;
    std::string_view time;
    int zone;
};

class HostileRecord : public AlarmRecords, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileRecord, IsListedButNeverBecomesAFileName)
{
    connectToServer();
    writeSnapshot(kTime, 5, 0, kRed);
    auto window = open();
    record(GetParam().time, GetParam().zone);
    ASSERT_EQ(window->list()->rowCount(), 1);
    sentByWindow();

    select(window.get(), 0);
    // The row is selected as any other; it is only the file names that are withheld, so the paths
    // below are empty and nothing enters the queue.
    EXPECT_EQ(window->selectedRow(), 0);
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_TRUE(sentByWindow().isEmpty());
    for (int n = 0; n < 4; ++n) {
        EXPECT_TRUE(window->snapshotPath(n).isEmpty());
        EXPECT_TRUE(isBlack(window->snapshots().thumbnail(n)));
    }
    click(window.get(), "eximg");
    // Not even the date folder is made, in contrast to a well-formed record that has no pictures
    // yet.
    EXPECT_EQ(cardContents(), QStringList{});
}

// Names are built only for the full date and time form and for zones up to 63, though the list
// itself shows zone 64. The NUL case gives its length of 20 because a view made from the plain
// literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Records, HostileRecord,
    ::testing::Values(HostileCase{"ParentFolders", "../../etc 12:00:00", 5},
                      HostileCase{"DateWithAPath", "2014-06-27/../x 12:34:56", 5},
                      HostileCase{"Empty", "", 5},
                      HostileCase{"NulInTheDate", std::string_view("2014-06\0-27 12:34:56", 20), 5},
                      HostileCase{"NoSeconds", "2014-06-27 12:34", 5},
                      HostileCase{"ZonePastTheLast", kTime, 64},
                      HostileCase{"NegativeZone", kTime, -1},
                      HostileCase{"HugeZone", kTime, 2147483647}),
    CaseName());

// ---- leaving -----------------------------------------------------------------------------

TEST_F(AlarmRecords, BackEmptiesTheDownloadsAndTheQueue)
{
    writeSnapshot(kTime, 5, 0, kRed);
    writeSnapshot(kOtherTime, 7, 1, kRed); // the alarm window's, kept no longer either
    auto window = open();
    record(kTime, 5);
    select(window.get(), 0);
    // Snapshot 0 is on disk and 1 to 3 are queued, so there is something to clear. Without this
    // check the test could pass on a queue that was empty all along.
    ASSERT_FALSE(pending().isEmpty());

    click(window.get(), "reback");
    EXPECT_TRUE(pending().isEmpty());
    // QDir::isEmpty() is also true for a folder that does not exist, so the check holds whether
    // the folder is emptied or removed.
    EXPECT_TRUE(QDir(client().programDirectory() + QStringLiteral("clientalarm")).isEmpty());
    EXPECT_FALSE(window->isVisible());
}

// ---- clips -------------------------------------------------------------------------------

class AlarmRecordClips : public AlarmRecords
{
protected:
    QString clipPath(const char *time, int zone) { return client().clips().pathOf(QLatin1String(time), zone); }
    static QString clipName(const char *time, int zone)
    {
        // Takes the name from the program's own function, unlike fileName(), so these tests do not
        // fix the form of a clip's name.
        return QFileInfo(home::alarmClipFileName(QLatin1String(time), zone)).fileName();
    }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so two missing files would compare equal. A
        // test has to check that the file is there before it compares contents.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(AlarmRecordClips, RecordsWithAClipAreMarkedAndTheirTextsStay)
{
    // Made before the records come in, so the mark on row 1 is due to the file found on disk and
    // not to a recording signal.
    ASSERT_TRUE(cliptest::makeClip(clipPath(kTime, 5), 1));
    home::AlarmClips &clips = client().clips();
    auto window = open();
    record(kOtherTime, 5);
    record(kTime, 5);
    record("2014-06-27 12:34", 5); // malformed: names no clip
    EXPECT_FALSE(window->rowShowsClipMark(0));
    EXPECT_TRUE(window->rowShowsClipMark(1));
    EXPECT_FALSE(window->rowShowsClipMark(2));
    // The mark must not take a column of its own, nor change the texts of the row.
    EXPECT_EQ(window->list()->columnCount(), 3);
    EXPECT_EQ(rowTexts(window->list(), 1), (QStringList{"2014-06-27", "12:34:56", "D.Z 6"}));

    // A recording begun is marked at once; one that failed without a file
    // loses its mark, as does a clip the budget removed.
    clips.recordingStarted(QLatin1String(kOtherTime), 5);
    EXPECT_TRUE(window->rowShowsClipMark(0));
    clips.recordingFailed(QLatin1String(kOtherTime), 5, QString());
    EXPECT_FALSE(window->rowShowsClipMark(0));
    // The file goes first and the signal follows with the bare file name, so the clip is gone
    // whether the window goes by the signal or looks at the disk.
    ASSERT_TRUE(QFile::remove(clipPath(kTime, 5)));
    clips.clipRemoved(clipName(kTime, 5));
    EXPECT_FALSE(window->rowShowsClipMark(1));
}

TEST_F(AlarmRecordClips, TheSelectedRecordsClipPlaysOverTheSnapshotAndStopsBackToThem)
{
    ASSERT_TRUE(cliptest::makeClip(clipPath(kTime, 5), 2));
    auto window = open();
    record(kOtherTime, 5);
    record(kTime, 5);
    home::ui::ClipPanel *panel = window->clipPanel();
    EXPECT_TRUE(window->clipButton()->isHidden());
    select(window.get(), 0);
    // The button stays hidden without a selection and also for a selected record that has no clip.
    EXPECT_TRUE(window->clipButton()->isHidden());

    select(window.get(), 1);
    EXPECT_FALSE(window->clipButton()->isHidden());
    EXPECT_EQ(window->clipButton()->Text(), QStringLiteral("Play clip"));
    click(window.get(), "playclip");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->geometry(), window->snapshots().enlarged()->geometry());
    EXPECT_EQ(panel->player().state(), CClipPlayer::State::Playing);
    // The first frame is already up when the click returns, with no second one yet.
    EXPECT_EQ(panel->player().FramesShown(), 1u);
    EXPECT_EQ(window->clipButton()->Text(), QStringLiteral("Stop clip"));

    click(window.get(), "playclip");
    EXPECT_TRUE(panel->isHidden());
    // The same button stops the clip, and stopping closes the player instead of pausing it, so the
    // file is not held on to.
    EXPECT_EQ(panel->player().state(), CClipPlayer::State::Closed);
    EXPECT_EQ(window->clipButton()->Text(), QStringLiteral("Play clip"));

    // Choosing another record stops the clip as well.
    click(window.get(), "playclip");
    EXPECT_FALSE(panel->isHidden());
    select(window.get(), 0);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(window->clipButton()->isHidden());
}

TEST_F(AlarmRecordClips, ExportCopiesTheClipBesideTheSnapshotsAndNeverOverwrites)
{
    writeSnapshot(kTime, 5, 0, kRed);
    ASSERT_TRUE(cliptest::makeClip(clipPath(kTime, 5), 1));
    auto window = open();
    record(kTime, 5);
    select(window.get(), 0);
    click(window.get(), "eximg");
    // The clip goes into the same date folder as the snapshots, and its name sorts before the p of
    // theirs.
    EXPECT_EQ(cardContents(), (QStringList{"2014-06-27", "2014-06-27/" + clipName(kTime, 5),
                                           "2014-06-27/" + fileName(kTime, 5, 0)}));
    // The notice names what was copied: "Pictures", "Pictures and clip", or "Clip" alone when
    // there were no snapshots.
    EXPECT_EQ(window->noticeQueue().last(), "Pictures and clip exported to " + dateFolder("2014-06-27"));
    const QString onCard = card.filePath("2014-06-27/" + clipName(kTime, 5));
    EXPECT_EQ(contents(onCard), contents(clipPath(kTime, 5)));

    // A clip of the same name on the card stays as it is.
    {
        // The inner scope closes the file, so the text is on disk before the next export looks at
        // it.
        QFile other(onCard);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write("an older copy");
    }
    click(window.get(), "eximg");
    EXPECT_EQ(contents(onCard), QByteArray("an older copy"));
    // The snapshot is on the card as well from the first export, so the second has nothing left to
    // copy.
    EXPECT_EQ(window->noticeQueue().last(), "The pictures are already in " + dateFolder("2014-06-27"));

    // The notice line keeps clear of the commands, the clip's included.
    for (const char *command : {"eximg", "playclip", "reback"})
        EXPECT_FALSE(window->noticeLabel()->geometry().intersects(button(window.get(), command)->geometry()))
            << command;
}

TEST_F(AlarmRecordClips, AClipStillBeingRecordedIsExportedOnlyOnceWhole)
{
    ASSERT_TRUE(cliptest::makeClip(clipPath(kTime, 5), 1));
    home::AlarmClips &clips = client().clips();
    // The file is complete on disk, so only the state set by this signal can hold the export back.
    // The size or content of the file would not show it.
    clips.recordingStarted(QLatin1String(kTime), 5);
    auto window = open();
    record(kTime, 5);
    select(window.get(), 0);
    click(window.get(), "eximg");
    // The date folder is made, but no part of the clip is left in it.
    EXPECT_EQ(cardContents(), QStringList{"2014-06-27"});

    clips.recordingFinished(QLatin1String(kTime), 5);
    click(window.get(), "eximg");
    EXPECT_EQ(cardContents(), (QStringList{"2014-06-27", "2014-06-27/" + clipName(kTime, 5)}));
    EXPECT_EQ(window->noticeQueue().last(), "Clip exported to " + dateFolder("2014-06-27"));
}

} // namespace
