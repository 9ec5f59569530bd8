// The whole inbound path with the program's windows open, offscreen: the
// server's byte stream is cut into messages by the link's framer and applied
// by the link's dispatch to the house, which the main window, its alarm
// window and the window on top (one of the windows that show server data)
// follow.
// Queued work (repaints, warning boxes) runs after the stream; a box that
// opens is closed again at once.
//
// The windows are built once: the main window at the start, each window on
// top the first time an input picks it (and again after it served
// kUsesPerWindow inputs, so that what it collects from the news, log rows,
// alarm records, stays bounded). Between inputs the house starts afresh as
// after a new login: its tables emptied with every reset announced (the
// windows follow the signals as they do in the program), the settings copy,
// the arming states and the picture downloads back to their start, the
// alarm window emptied and hidden, queued events run. A window's own
// collections (log rows) may still carry over; a crash found that way
// shows again with the inputs before it.
//
// The program folder is a scratch folder (the build's skins and pictures,
// nothing else); after every input it may hold nothing new outside "alarm/"
// and "clientalarm/" (abort() otherwise).
//
// Input: byte 0 picks the window on top (its low four bits; 0: the main
// window alone) and whether the windows paint (bits 4 and 5 both clear:
// painting is most of an input's time, and what it reads of the house
// changes little from one input to the next, so one input in four paints),
// byte 1
// the size of the reads the stream is cut into (0: whole); the rest are
// records that make the stream (fuzzinput::serverStream).
#include "../support/FuzzInput.h"

#include "ClickSound.h"
#include "SkinnedWindowHooks.h"
#include "MyWidget.h"
#include "config/AllSet.h"
#include "config/Log.h"
#include "config/PhoneSet.h"
#include "config/RoomSet.h"
#include "config/SysDevice.h"
#include "home/AutoSet.h"
#include "home/SceneMa.h"
#include "link/Client.h"
#include "login/UserMa.h"
#include "main/MainDlg.h"
#include "music/MusicFile.h"
#include "music/MusicPlay.h"
#include "security/AlarmMa.h"
#include "security/AlarmSearch.h"
#include "security/AlarmSet.h"
#include "security/AlarmShow.h"
#include "security/ControlSet.h"
#include "video/RealPlay.h"
#include "wire/Framer.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using fuzzinput::Reader;
using fuzzinput::require;

namespace {

class SilentPlayer : public home::MediaPlayerPort
{
public:
    void Control(int, int) override {}
    void Add(const QByteArray &) override {}
};

using Opener = std::function<std::unique_ptr<MyWidget>(QWidget *, CClient &)>;

template<class W, class... Args>
Opener opener(Args... args)
{
    return [=](QWidget *parent, CClient &link) -> std::unique_ptr<MyWidget> {
        return std::make_unique<W>(parent, link, args...);
    };
}

struct Program
{
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/fuzz_dispatch-XXXXXX")};
    QString folder;
    SilentPlayer player;
    std::unique_ptr<CMainDlg> mainWindow;
    std::unique_ptr<home::SkinnedWindowHooks> layer;
    std::vector<Opener> windows;
    // Built on first pick, index = pick - 1.
    struct Kept
    {
        std::unique_ptr<MyWidget> window;
        int uses = 0;
        bool rebuilt = false;
    };
    std::vector<Kept> kept;
    QTimer boxCloser;
};

Program *g_program = nullptr;

const QStringList kProgramFiles = {QStringLiteral("image"), QStringLiteral("skin"), QStringLiteral("set.txt")};

void copyFolder(const QString &from, const QString &to)
{
    QDir(to).mkpath(QStringLiteral("."));
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
}

constexpr int kUsesPerWindow = 128;

// The house as a new login finds it, announced the way the link announces
// emptied tables, so that the windows kept open follow.
void resetHouse(CClient &link)
{
    home::Mirror &mirror = link.mirror();
    link.CancelPictureDownloads();
    mirror.clearOnConnectionLoss();
    mirror.rooms.clear();
    mirror.pendingPictures.clear();
    mirror.indoorArmState = 0;
    mirror.outdoorArmState = 0;
    link.systemSettings().store(home::ServerSettings());
    home::House &house = link.house();
    for (auto reset : {&home::House::usersReset, &home::House::scenesReset, &home::House::devicesReset,
                       &home::House::timersReset, &home::House::zonesReset, &home::House::terminalsReset,
                       &home::House::roomsReset, &home::House::musicReset, &home::House::armStatesChanged,
                       &home::House::settingsChanged})
        emit (house.*reset)();
}

MyWidget *windowOnTop(Program &p, CClient &link, std::size_t pick)
{
    Program::Kept &kept = p.kept[pick - 1];
    if (!kept.window) {
        kept.window = p.windows[pick - 1](p.mainWindow.get(), link);
        kept.uses = 0;
    }
    ++kept.uses;
    return kept.window.get();
}

} // namespace

// Every allocation's stack goes into the address sanitizer's stack store,
// which keeps each distinct stack for good. Its frame-pointer unwinder walks
// on through Qt's and the system's frames (built without frame pointers) and
// reads whatever the stack holds there, so nearly every input adds new
// "stacks": about 1 KB of memory an input that is never given back (half a
// gigabyte after half a million inputs). Two frames (the allocator and its
// caller) are all that unwinds cleanly, and they keep the store at a few
// thousand stacks. For the whole allocation stacks of a finding, run its
// input with ASAN_OPTIONS=malloc_context_size=30 (the environment wins over
// this).
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2";
}

// fontconfig keeps blocks of its first font lookups where the leak checker
// cannot see them; they are the system library's, once per process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the windows live to the end of the run, and the
    // application must not go before them.
    new QApplication(*argc, *argv);
    home::ui::ClickSound::setSink([] {});
    // Every window's pictures stay decoded: with the default limit the
    // windows of a run evict each other's, and an input spends its time in
    // the picture decoder.
    QPixmapCache::setCacheLimit(256 * 1024);

    // The windows stay up to the end of the run; only the scratch folder is
    // removed then.
    g_program = new Program;
    Program &p = *g_program;
    require(p.root.isValid());
    p.root.setAutoRemove(false);
    std::atexit([] { QDir(g_program->folder).removeRecursively(); });
    p.folder = QDir::cleanPath(p.root.path());
    const QDir built(QStringLiteral(FUZZ_PROGRAM_DIR));
    require(QFile::link(built.filePath(QStringLiteral("image")), p.folder + QStringLiteral("/image")));
    copyFolder(built.filePath(QStringLiteral("skin")), p.folder + QStringLiteral("/skin"));
    require(QDir::setCurrent(p.folder));

    home::LinkConfig config;
    config.programDirectory = p.folder;
    config.settingsPath = p.folder + QStringLiteral("/set.txt");
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    config.openMediaPlayer = [] { return &g_program->player; };
    CClient::SetInstanceConfig(config);
    CClient &link = *CClient::Instance();
    p.mainWindow = std::make_unique<CMainDlg>(link);
    p.mainWindow->tickTimer()->stop();
    p.layer = std::make_unique<home::SkinnedWindowHooks>();
    link.SetMainWindow(p.layer.get());
    p.mainWindow->show();
    // The first paint loads the fonts; done here, it is not counted to an input.
    p.mainWindow->grab();

    p.windows = {
        opener<CSysDevice>(),  opener<CLog>(),        opener<CPhoneSet>(), opener<CAlarmSearch>(),
        opener<CAllSet>(),     opener<CUserMa>(),     opener<CAlarmSet>(), opener<CControlSet>(),
        opener<CAlarmMa>(),    opener<CSceneMa>(),    opener<CAutoSet>(0), opener<CRoomSet>(),
        opener<CMusicPlay>(),  opener<CMusicFile>(),  opener<CRealPlay>(),
    };
    p.kept.resize(p.windows.size());

    // Warning boxes run modally; close each as soon as it is up.
    p.boxCloser.setInterval(0);
    QObject::connect(&p.boxCloser, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->done(QDialog::Rejected);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2 || size > 1 << 15)
        return 0;
    Program &p = *g_program;
    CClient &link = *CClient::Instance();

    Reader in(data, size);
    const std::uint8_t pickByte = in.byte();
    const std::size_t pick = (pickByte & 0x0f) % (p.windows.size() + 1);
    const bool paints = (pickByte & 0x30) == 0;
    const std::uint8_t cutByte = in.byte();
    const int cut = cutByte == 0 ? wire::kMaxMessageLength : cutByte;
    const QByteArray stream = fuzzinput::serverStream(in, 1 << 16);

    // Updates off, the windows do all but paint.
    p.mainWindow->setUpdatesEnabled(paints);
    MyWidget *window = pick > 0 ? windowOnTop(p, link, pick) : nullptr;
    if (window)
        window->show();
    static wire::Framer framer; // kept off the stack, cleared per input
    framer.clear();
    for (qsizetype at = 0; at < stream.size(); at += cut) {
        const int piece = static_cast<int>(std::min<qsizetype>(cut, stream.size() - at));
        framer.feed(stream.constData() + at, piece, [&link](const char *message, int length) {
            // An exact copy: a reader that looks past the message's end
            // trips the address sanitizer.
            auto exact = std::make_unique<char[]>(static_cast<std::size_t>(length));
            std::memcpy(exact.get(), message, static_cast<std::size_t>(length));
            link.dispatch().Dispatch(exact.get(), length);
        });
    }

    // What the messages queued: repaints, timers at 0, warning boxes.
    // The ticks come first, so that one round of events (and one paint)
    // takes what both queued.
    p.boxCloser.start();
    if (window)
        window->OnTick(MyWidget::RefreshTick);
    p.mainWindow->OnTick(MyWidget::RefreshTick);
    QCoreApplication::processEvents();
    p.boxCloser.stop();
    if (window) {
        window->hide();
        // The first of each window goes after its first input, so that a
        // window's close with a house in it is part of every run; then one in
        // kUsesPerWindow.
        Program::Kept &kept = p.kept[pick - 1];
        if (kept.uses == 1 && !kept.rebuilt) {
            kept.window.reset();
            kept.rebuilt = true;
        } else if (kept.uses >= kUsesPerWindow) {
            kept.window.reset();
        }
    }
    p.mainWindow->alarmWindow()->RemoveAlarm(wire::kAllZones);
    p.mainWindow->alarmWindow()->hide();
    resetHouse(link);
    // The repaints the resets queued join the next input's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The working folder is the program folder, so relative paths are checked too.
    fuzzinput::requireOnlyPictureFolders(p.folder, QString(), kProgramFiles);
    fuzzinput::clearPictureFolders(p.folder);
    return 0;
}
