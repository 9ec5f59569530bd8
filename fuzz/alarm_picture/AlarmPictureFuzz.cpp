// Drives the alarm snapshot download with arbitrary server bytes: the stream
// is cut into messages by the link's framer and handed to the link's inbound
// dispatch, which stores delivered chunks in "clientalarm/" and asks for the
// next one. A finished transfer is announced by the house, as the alarm
// windows hear of it.
//
// The program folder is a scratch folder holding a picture the server pushed
// earlier ("alarm/pushed.jpg") and an earlier download ("clientalarm/kept.jpg").
// After every input nothing may have been written outside "alarm/" and
// "clientalarm/" of it (abort() otherwise), and a finished picture must be
// named "clientalarm/<file>".
//
// Input: byte 0 is the size of the reads the stream is cut into (0: whole);
// the rest are records that make the stream (fuzzinput::serverStream); type
// 22 is the picture chunk.
#include "../support/FuzzInput.h"

#include "link/Client.h"
#include "wire/Framer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

using fuzzinput::Reader;
using fuzzinput::require;

namespace {

QString g_program;
QString g_outside;

void requireDownloadName(const QString &relative)
{
    require(relative.startsWith(QStringLiteral("clientalarm/")));
    require(fuzzinput::isInside(g_program + QLatin1Char('/') + relative, g_program + QStringLiteral("/clientalarm")));
}

// Every finished picture, as the windows following the house hear of it.
QObject *g_listener = nullptr;


void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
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

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/fuzz_alarm_picture-XXXXXX"));
    require(root.isValid());
    const QDir dir(root.path());
    require(dir.mkpath(QStringLiteral("program")) && dir.mkpath(QStringLiteral("outside")));
    g_program = QDir::cleanPath(dir.filePath(QStringLiteral("program")));
    g_outside = QDir::cleanPath(dir.filePath(QStringLiteral("outside")));
    // Relative paths would land beside the program folder, where nothing may appear.
    require(QDir::setCurrent(g_outside));

    home::LinkConfig config;
    config.programDirectory = g_program;
    config.settingsPath = g_program + QStringLiteral("/clientalarm/none/set.txt"); // never there
    config.pictureUdpPort = 0;
    config.replyAddress = QHostAddress(QHostAddress::LocalHost);
    CClient::SetInstanceConfig(config);
    g_listener = new QObject;
    QObject::connect(&CClient::Instance()->house(), &home::House::snapshotArrived, g_listener, requireDownloadName);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    QDir(g_program).mkpath(QStringLiteral("alarm"));
    QDir(g_program).mkpath(QStringLiteral("clientalarm"));
    writeFile(g_program + QStringLiteral("/alarm/pushed.jpg"), "pushed");
    writeFile(g_program + QStringLiteral("/clientalarm/kept.jpg"), "kept");

    CClient &link = *CClient::Instance();
    link.mirror().pendingPictures = QStringList{QStringLiteral("alarm/pushed.jpg"), QStringLiteral("alarm/next.jpg")};

    Reader in(data, size);
    const int cut = in.byte() == 0 ? wire::kMaxMessageLength : data[0];
    const QByteArray stream = fuzzinput::serverStream(in, 1 << 17);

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

    fuzzinput::requireOnlyPictureFolders(g_program, g_outside);
    fuzzinput::clearPictureFolders(g_program);
    return 0;
}
