#pragma once
// The real client (link, dispatch, home screen and alarm window, offscreen)
// signed in to the demo home server in hostile mode, in a program folder of
// its own inside a watched temporary tree:
//
//   <watched>/nest/program/   the program folder (copies of the skins and
//                             pictures, an alarm sound file)
//
// Every test ends by checking that the client wrote nothing in the watched
// tree outside program/alarm/ and program/clientalarm/, and that it is still
// connected and reading the server's messages.
#include "HomesimHarness.h"
#include "LinkFakes.h"
#include "ProgramWindows.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

class CAlarmShow;
class CMainDlg;

namespace hostiletest {

// Resident memory of this process in bytes (VmRSS), 0 when unknown.
qint64 residentBytes();

// Every file and folder under `root`, relative, with size and modification
// time; symbolic links are listed, never followed.
struct Entry
{
    qint64 size = 0;
    qint64 modified = 0;
    bool operator==(const Entry &) const = default;
};
QMap<QString, Entry> treeOf(const QString &root);

// The paths that differ between two listings: added, removed or changed.
QStringList changedPaths(const QMap<QString, Entry> &before, const QMap<QString, Entry> &after);

// Of `changed` (paths relative to the watched tree), those outside the
// program folder's two picture folders.
QStringList outsidePictureFolders(const QStringList &changed);

class HostileClientTest : public ::testing::Test
{
protected:
    // Interval of the link's connection attempts while it is down.
    virtual int reconnectIntervalMs() const { return 250; }

    void SetUp() override;
    void TearDown() override;

    CClient &client();
    CMainDlg &mainWindow();
    CAlarmShow &alarmWindow();

    // Runs a "hostile ..." (or any other) console command; fails the test
    // unless it is answered "ok".
    QString run(const QString &command);
    // Waits until the server has written everything it queued and the
    // client has read it.
    void waitUntilDelivered();
    // The client still frames and applies what the server sends: a status
    // change of a terminal reaches its mirror.
    void expectClientStillListens();
    // An alarm of zone 0 still pops up. (Whether it sounds depends on the
    // zone's record, which the garbage may have replaced by the rules.)
    void expectAnAlarmStillPopsUp();
    // Logged in again after a connection loss, with the house mirrored.
    bool waitForSignedIn(int timeoutMs = homesim_test::WaitMs);
    // The alarm sound was played through the media player.
    bool alarmSounded() const;

    QString watchedPath() const { return m_watched.path(); }
    QString programPath() const;

    homesim_test::HomesimProcess homesim;
    linktest::FakePlayer player;
    QStringList cameraJournal;
    qint64 residentAtStart = 0;
    // Message boxes the server's news raised and the test closed.
    int closedBoxes = 0;

private:
    QTemporaryDir m_watched;
    QString m_previousDir;
    QMap<QString, Entry> m_treeBefore;
    std::unique_ptr<home::ProgramWindows> m_program;
    QTimer m_boxCloser;
    int m_status = 100;
};

} // namespace hostiletest
