// The camera registry alone, with recording camera clients: one client per
// camera key, made once and restarted on every open, its host chosen at the
// first open; the view is told the camera's address; only IP camera
// terminals are opened; clients are stopped when the registry closes them or
// goes away.
#include "LinkFakes.h"

#include "link/CameraRegistry.h"
#include "mirror/Mirror.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace linktest;

namespace {

// Also keeps the surface it was last asked to play into.
class SurfaceCamera : public FakeCamera
{
public:
    using FakeCamera::FakeCamera;
    // Notes the surface and leaves the rest to FakeCamera, so journal entry and result are those
    // of the base class. A null view is noted too, which lets a test see that a reopen without a
    // surface was passed on.
    bool StartVideo(int selector, home::VideoSurface *view) override
    {
        lastView = view;
        return FakeCamera::StartVideo(selector, view);
    }
    home::VideoSurface *lastView = nullptr;
};

// Builds the record that open reads. User and password are fixed, so their journal lines stay the
// same between tests; reverse becomes the record's 1 or 0.
home::TerminalRecord terminal(int kind, int port, bool reverse = false)
{
    home::TerminalRecord record;
    record.kind = kind;
    record.port = port;
    record.user = QStringLiteral("cu");
    record.password = QStringLiteral("cp");
    record.reverse = reverse ? 1 : 0;
    return record;
}

// All cameras from factory write into one journal. It therefore shows the order of calls across
// clients, but a line such as stop does not say which camera it came from.
class Registry : public ::testing::Test
{
protected:
    home::CameraClientFactory factory()
    {
        // The function holds this, and its cameras hold the address of journal. The registries are
        // locals of the tests and die before the fixture, which matters because their destruction
        // still writes stop lines.
        return [this] {
            ++made;
            return std::make_unique<SurfaceCamera>(&journal);
        };
    }

    QStringList journal;
    int made = 0;
    home::VideoSurface surface;
};

// The keys double as camera addresses: the host a client is given is either its key or the server
// address passed to open.
const QString kCamera = QStringLiteral("192.168.1.65");
const QString kOtherCamera = QStringLiteral("192.168.1.66");

TEST_F(Registry, MakesOneClientPerKeyAndChoosesItsHostOnlyOnce)
{
    home::CameraRegistry registry(factory());
    const home::TerminalRecord camera = terminal(home::TerminalRecord::kIpCamera, 3000, true);
    registry.open(kCamera, &camera, QStringLiteral("192.168.1.10"), 1, &surface);
    // Comparing the whole list checks the order too: address and login come before start, and
    // reverse follows it.
    EXPECT_EQ(journal, (QStringList{QStringLiteral("host 192.168.1.65"), QStringLiteral("port 3000"),
                                    QStringLiteral("user cu"), QStringLiteral("password cp"),
                                    QStringLiteral("start 1"), QStringLiteral("reverse 1")}));
    auto *client = dynamic_cast<SurfaceCamera *>(registry.client(kCamera));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->lastView, &surface);

    // Reopened after the login moved to another server: the same client, its host kept.
    journal.clear();
    // This record has another port and no reverse flag. Both changes must reach the existing
    // client together with the login, while no host line may appear.
    const home::TerminalRecord moved = terminal(home::TerminalRecord::kIpCamera, 3001);
    registry.open(kCamera, &moved, QStringLiteral("10.0.0.5"), 0, nullptr);
    EXPECT_EQ(registry.client(kCamera), client);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("port 3001"), QStringLiteral("user cu"),
                                    QStringLiteral("password cp"), QStringLiteral("start 0"),
                                    QStringLiteral("reverse 0")}));
    EXPECT_EQ(client->lastView, nullptr);

    // Another camera gets a client of its own, reached through the new server.
    journal.clear();
    registry.open(kOtherCamera, &camera, QStringLiteral("10.0.0.5"), 1, &surface);
    EXPECT_EQ(made, 2);
    EXPECT_NE(registry.client(kOtherCamera), client);
    EXPECT_EQ(journal.first(), QStringLiteral("host 10.0.0.5"));
}

// Writes the addresses it is told into the journal.
class AddressSurface : public home::VideoSurface
{
public:
    explicit AddressSurface(QStringList *journal)
        : m_journal(journal)
    {
    }
    void SetCameraAddress(const QString &address) override { *m_journal << QStringLiteral("address ") + address; }

private:
    QStringList *m_journal;
};

struct AddressCase
{
    const char *name;
    const char *key;
    int port;
    const char *serverAddress;
    const char *shown; // the address the view is told
};

void PrintTo(const AddressCase &c, std::ostream *os)
{
    *os << c.name;
}

class RegistryNamesTheCamera : public Registry, public ::testing::WithParamInterface<AddressCase>
{
};

// The view shows the camera as the terminals window lists it, key and
// port, whichever host the client reaches it through; it is told before the
// client starts, so its first text already names the camera.
TEST_P(RegistryNamesTheCamera, OnTheViewBeforeTheStart)
{
    const AddressCase &c = GetParam();
    home::CameraRegistry registry(factory());
    AddressSurface view(&journal);
    const home::TerminalRecord camera = terminal(home::TerminalRecord::kIpCamera, c.port);
    registry.open(QString::fromLatin1(c.key), &camera, QString::fromLatin1(c.serverAddress), 1, &view);
    const qsizetype told = journal.indexOf(QStringLiteral("address ") + QLatin1String(c.shown));
    ASSERT_GE(told, 0) << journal.join(QLatin1Char('|')).toStdString();
    EXPECT_LT(told, journal.indexOf(QStringLiteral("start 1")));
    EXPECT_EQ(journal.filter(QStringLiteral("address ")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Link, RegistryNamesTheCamera,
    ::testing::Values(AddressCase{"OnTheServersNetwork", "192.168.1.65", 80, "192.168.1.10", "192.168.1.65:80"},
                      AddressCase{"ReachedThroughTheServer", "192.168.1.65", 3000, "203.0.113.7", "192.168.1.65:3000"},
                      // The port as the client dials it: the record's field is wider.
                      AddressCase{"PortBeyondSixteenBits", "10.0.0.5", 65536 + 81, "10.0.0.1", "10.0.0.5:81"}),
    [](const auto &info) { return std::string(info.param.name); });

// kind counts only when hasTerminal is true; otherwise open is handed a null record.
struct NoCameraCase
{
    const char *name;
    bool hasTerminal;
    int kind;
};

void PrintTo(const NoCameraCase &c, std::ostream *os)
{
    *os << c.name;
}

// Registry already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RegistryOpensOnlyIpCameras : public Registry, public ::testing::WithParamInterface<NoCameraCase>
{
};

TEST_P(RegistryOpensOnlyIpCameras, OtherTerminalsGetNoClient)
{
    const NoCameraCase &c = GetParam();
    home::CameraRegistry registry(factory());
    const home::TerminalRecord record = terminal(c.kind, 9600);
    AddressSurface view(&journal); // and no view is told of it
    registry.open(kCamera, c.hasTerminal ? &record : nullptr, QStringLiteral("192.168.1.10"), 1, &view);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(registry.client(kCamera), nullptr);
    EXPECT_FALSE(registry.command(kCamera, 13, 0));
    registry.stop(kCamera);
    EXPECT_TRUE(journal.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Link, RegistryOpensOnlyIpCameras,
                         ::testing::Values(NoCameraCase{"UnknownTerminal", false, 0},
                                           NoCameraCase{"Transceiver", true, 0},
                                           NoCameraCase{"GsmServer", true, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Registry, WithoutAClientFromTheFactoryNothingPlays)
{
    const home::TerminalRecord camera = terminal(home::TerminalRecord::kIpCamera, 3000);
    // Here there is no factory at all, whereas the one below exists but returns an empty pointer.
    // Both must leave the key without a client.
    home::CameraRegistry noFactory({});
    noFactory.open(kCamera, &camera, QStringLiteral("192.168.1.10"), 1, &surface);
    EXPECT_EQ(noFactory.client(kCamera), nullptr);

    int asked = 0;
    home::CameraRegistry emptyHanded([&asked] {
        ++asked;
        return std::unique_ptr<home::CameraClient>();
    });
    emptyHanded.open(kCamera, &camera, QStringLiteral("192.168.1.10"), 1, &surface);
    emptyHanded.open(kCamera, &camera, QStringLiteral("192.168.1.10"), 1, &surface);
    EXPECT_EQ(emptyHanded.client(kCamera), nullptr);
    EXPECT_EQ(asked, 2); // no empty entry is kept: every open asks again
    EXPECT_FALSE(emptyHanded.command(kCamera, 13, 0));
}

TEST_F(Registry, CommandsAndStopsReachOnlyTheirOwnClient)
{
    home::CameraRegistry registry(factory());
    const home::TerminalRecord camera = terminal(home::TerminalRecord::kIpCamera, 3000);
    registry.open(kCamera, &camera, QStringLiteral("192.168.1.10"), 1, &surface);
    // Drops the lines of the opening, so just ptz 13 and stop remain to be compared. The calls for
    // the other key leave no line, because nothing was opened under it.
    journal.clear();
    EXPECT_TRUE(registry.command(kCamera, 13, 0));
    EXPECT_FALSE(registry.command(kOtherCamera, 14, 0));
    registry.stop(kOtherCamera);
    registry.stop(kCamera);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("ptz 13"), QStringLiteral("stop")}));
    // A stopped client stays for the next open.
    EXPECT_NE(registry.client(kCamera), nullptr);
}

TEST_F(Registry, ClosingStopsEveryClientAndForgetsIt)
{
    const home::TerminalRecord camera = terminal(home::TerminalRecord::kIpCamera, 3000);
    {
        // The inner block ends the registry's life before the final check, while the journal lives
        // on in the fixture.
        home::CameraRegistry registry(factory());
        registry.open(kCamera, &camera, QStringLiteral("192.168.1.10"), 1, &surface);
        registry.open(kOtherCamera, &camera, QStringLiteral("192.168.1.10"), 1, &surface);
        journal.clear();
        registry.closeAll();
        EXPECT_EQ(journal, (QStringList{QStringLiteral("stop"), QStringLiteral("stop")}));
        EXPECT_EQ(registry.client(kCamera), nullptr);

        // Opened again: a new client, with its host chosen anew.
        journal.clear();
        registry.open(kCamera, &camera, QStringLiteral("10.0.0.5"), 1, &surface);
        // Two clients were made before closeAll, so a third factory call proves that the old entry
        // was dropped and not reused.
        EXPECT_EQ(made, 3);
        EXPECT_EQ(journal.first(), QStringLiteral("host 10.0.0.5"));
        // Leaves the journal empty, so the line found after the block comes from the destructor.
        // It is a single stop because closeAll had already let go of the first two clients.
        journal.clear();
    }
    // The registry going away stops what it still holds.
    EXPECT_EQ(journal, QStringList{QStringLiteral("stop")});
}

} // namespace
