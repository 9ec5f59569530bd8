// An alarm from the demo home server end to end: it pops up with its zone,
// its four snapshots downloaded over the link, a picture the server pushes
// over UDP meanwhile, and is disarmed on the server.
#include "AlarmWindowFixture.h"

#include "HomesimHarness.h"

#include <QFile>
#include <QTcpSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace alarmtest;

class AlarmHomesim : public AlarmWindowTest
{
protected:
    bool homesimBuilt() const { return QFile::exists(homesim_test::HomesimProcess::binary()); }

    bool logIn()
    {
        if (!homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE), QStringLiteral("--picture-port"),
                            QString::number(client().udpPort())}))
            return false;
        signInToDemoServer(homesim.port);
        return QTest::qWaitFor([this] { return mirror().zones.count() > 8 && !mirror().users.isEmpty(); },
                               homesim_test::WaitMs);
    }

    int downloadedSnapshots()
    {
        return static_cast<int>(QDir(client().programDirectory() + QStringLiteral("clientalarm"))
                                    .entryList({QStringLiteral("p*_?.jpg")}, QDir::Files)
                                    .size());
    }

    homesim_test::HomesimProcess homesim;
};

TEST_F(AlarmHomesim, AnAlarmComesUpWithItsSnapshotsAndIsDisarmedOnTheServer)
{
    if (!homesimBuilt())
        GTEST_SKIP() << "homesim is not built";
    ASSERT_TRUE(logIn());

    // Zone 5, "Living motion", with a siren and a camera.
    const QString answer = homesim.command(QStringLiteral("alarm 4"));
    ASSERT_TRUE(answer.startsWith(QLatin1String("ok"))) << answer.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return alarm->isVisible() && downloadedSnapshots() == 4; },
                                homesim_test::WaitMs));
    EXPECT_EQ(alarm->shownZone(), 4);
    EXPECT_EQ(label("labelname"), QStringLiteral("Hall motion"));
    EXPECT_EQ(label("labeltime").size(), 19);
    const QSize blank = QPixmap(QStringLiteral("./image/null.png")).size();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int n = 0; n < 4; ++n) {
                const QPixmap shown = alarm->snapshots().thumbnail(n)->pixmap();
                if (shown.isNull() || shown.size() == blank)
                    return false;
            }
            return true;
        },
        homesim_test::WaitMs));
    EXPECT_FALSE(alarm->currentCamera().isEmpty());

    // A picture the server pushes over UDP while the alarm is up.
    QSignalSpy pushed(&client(), &CClient::pictureReceived);
    QTemporaryDir source;
    const QString file = source.filePath(QStringLiteral("p2014062712345604_1.jpg"));
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(file, "JPG"));
    ASSERT_TRUE(homesim.command(QStringLiteral("picture %1 127.0.0.1").arg(file)).startsWith(QLatin1String("ok")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pushed.count() == 1; }, homesim_test::WaitMs));
    EXPECT_TRUE(QFile::exists(client().programDirectory() + QStringLiteral("alarm/p2014062712345604_1.jpg")));

    // Disarmed by a user of the house: the window goes, and the server tells
    // every client that zone 5 is clear.
    homesim_test::Peer watcher;
    ASSERT_TRUE(watcher.connectTo(homesim.port));
    ASSERT_EQ(watcher.login("admin", "admin123"), 3);
    alarm->setOperatorCheck([](QWidget *) { return true; });
    click(alarm.get(), "alarmcancel");
    EXPECT_FALSE(alarm->isVisible());
    EXPECT_EQ(downloadedSnapshots(), 0);
    // The watcher below waits without the event loop: send the disarm first.
    client().tcpSocket()->flush();
    bool cleared = false;
    while (!cleared) {
        const std::optional<QByteArray> notice = watcher.waitFor(3);
        ASSERT_TRUE(notice.has_value()) << "the server reported no disarm";
        const auto fields = wire::readMessage<wire::Notice>(notice->constData(), static_cast<int>(notice->size()));
        cleared = fields && fields->subcode == 8 && fields->value == 4;
    }
}

} // namespace
