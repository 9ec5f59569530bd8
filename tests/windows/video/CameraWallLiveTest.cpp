// The camera wall on real streams through the program's camera clients: one
// cell's camera misbehaves (sends garbage, stalls, closes, never answers)
// while three others play, and the others go on showing new pictures. The
// pictures are counted; nothing is timed.
#include "CamsimProcess.h"
#include "LinkServices.h"

#include "CameraWall.h"
#include "ClickSound.h"
#include "PlayWidget.h"
#include "link/Client.h"
#include "video/RealPlay.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

#include <signal.h>

namespace {

constexpr int kWaitMs = 30000; // upper bound only
constexpr int kGoodCameras = 3;
// A second of video at camsim's 25 pictures a second.
constexpr std::uint64_t kMorePictures = 25;

// What the fourth camera does wrong: a camsim misbehaviour from its start,
// or something done to a playing camsim.
enum class Trouble { FromStart, Stall, Close };

struct HostileCase
{
    const char *label;
    QStringList arguments;
    Trouble trouble;
};

void PrintTo(const HostileCase &c, std::ostream *os)
{
    *os << c.label;
}

class CameraWallLive : public ::testing::TestWithParam<HostileCase>
{
protected:
    static void SetUpTestSuite()
    {
        for (int i = 0; i < kGoodCameras; ++i) {
            auto camera = std::make_unique<CamsimProcess>();
            if (camera->Start({"--scene", QString::number(i), "--fps", "25"}))
                s_good.push_back(std::move(camera));
        }
    }
    static void TearDownTestSuite() { s_good.clear(); }

    void SetUp() override
    {
        ASSERT_EQ(s_good.size(), std::size_t(kGoodCameras)) << "camsim did not start";
        m_previousDir = QDir::currentPath();
        const QDir program(QStringLiteral(HOME_PROGRAM_DIR));
        for (const char *sub : {"skin", "image", "language"})
            QFile::link(program.filePath(QLatin1String(sub)), m_folder.filePath(QLatin1String(sub)));
        QDir::setCurrent(m_folder.path());
        home::ui::ClickSound::setSink([] {});
        home::LinkConfig config = home::programLinkConfig();
        config.openMediaPlayer = {};
        config.programDirectory = m_folder.path();
        config.settingsPath = m_folder.filePath(QStringLiteral("set.txt"));
        config.pictureUdpPort = 0;
        config.replyAddress = QHostAddress(QHostAddress::LocalHost);
        CClient::SetInstanceConfig(config);
        link = CClient::Instance();
        link->SetServerAddress(QStringLiteral("127.0.0.1"));
    }

    void TearDown() override
    {
        if (m_stopped > 0)
            ::kill(pid_t(m_stopped), SIGCONT);
        window.reset();
        CClient::DestroyInstance();
        CClient::SetInstanceConfig({});
        home::ui::ClickSound::setSink({});
        QDir::setCurrent(m_previousDir);
    }

    // Camera n of the house, off the server's network: reached through the
    // server's address at its port.
    void addCamera(int n, quint16 port)
    {
        home::TerminalRecord camera;
        camera.kind = home::TerminalRecord::kIpCamera;
        camera.port = port;
        camera.user = camera.password = QStringLiteral("730412");
        link->mirror().terminals.insertOrReplace(QStringLiteral("192.168.7.%1").arg(10 + n), camera);
    }

    home::ui::CameraWall &wall() { return *window->Wall(); }
    std::uint64_t shown(int cell) { return wall().cellView(cell)->PicturesShown(); }

    // Every good cell has shown `counts[cell]` pictures or more.
    bool goodCellsReach(const std::vector<std::uint64_t> &counts)
    {
        return QTest::qWaitFor(
            [&] {
                for (int cell = 0; cell < kGoodCameras; ++cell) {
                    if (shown(cell) < counts[cell])
                        return false;
                }
                return true;
            },
            kWaitMs);
    }

    std::vector<std::uint64_t> goodCounts(std::uint64_t more)
    {
        std::vector<std::uint64_t> counts;
        for (int cell = 0; cell < kGoodCameras; ++cell)
            counts.push_back(shown(cell) + more);
        return counts;
    }

    static std::vector<std::unique_ptr<CamsimProcess>> s_good;
    CClient *link = nullptr;
    MyWidget mainWindow{nullptr, QStringLiteral("maindlg")};
    std::unique_ptr<CRealPlay> window;
    qint64 m_stopped = 0;

private:
    QString m_previousDir;
    QTemporaryDir m_folder;
};

std::vector<std::unique_ptr<CamsimProcess>> CameraWallLive::s_good;

TEST_P(CameraWallLive, TheOtherCellsGoOnShowingNewPictures)
{
    const HostileCase &c = GetParam();
    CamsimProcess hostile;
    ASSERT_TRUE(hostile.Start(c.arguments));
    for (int n = 0; n < kGoodCameras; ++n)
        addCamera(n, s_good[n]->Port());
    addCamera(kGoodCameras, hostile.Port()); // the fourth cell, last in the house

    mainWindow.show();
    window = std::make_unique<CRealPlay>(&mainWindow, *link);
    window->show();
    window->OnCommand(QStringLiteral("wall"), 0);
    ASSERT_TRUE(window->WallShown());
    ASSERT_EQ(wall().shownCells(), kGoodCameras + 1);

    // All of the wall plays, the troubled camera as far as it does.
    ASSERT_TRUE(goodCellsReach(goodCounts(kMorePictures))) << "the good cameras did not play";
    if (c.trouble != Trouble::FromStart) {
        const std::uint64_t before = shown(kGoodCameras);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(kGoodCameras) > before + 5; }, kWaitMs))
            << "the fourth camera did not play";
        if (c.trouble == Trouble::Stall) {
            m_stopped = hostile.ProcessId();
            ASSERT_EQ(::kill(pid_t(m_stopped), SIGSTOP), 0);
        } else {
            hostile.Stop();
        }
    }

    // The trouble goes on; the other cells keep getting pictures.
    EXPECT_TRUE(goodCellsReach(goodCounts(kMorePictures)));
    EXPECT_TRUE(goodCellsReach(goodCounts(kMorePictures)));
    for (int cell = 0; cell < kGoodCameras; ++cell)
        EXPECT_EQ(wall().cellView(cell)->ShownCameraState(), CameraState::Playing) << cell;
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, CameraWallLive,
    ::testing::Values(HostileCase{"Garbage", {"--hostile", "garbage"}, Trouble::FromStart},
                      HostileCase{"HugeFrames", {"--hostile", "huge-frame"}, Trouble::FromStart},
                      HostileCase{"Noise", {"--hostile", "noise"}, Trouble::FromStart},
                      HostileCase{"NeverAnswers", {"--hostile", "silent"}, Trouble::FromStart},
                      HostileCase{"StallsWhilePlaying", {}, Trouble::Stall},
                      HostileCase{"ClosesWhilePlaying", {}, Trouble::Close}),
    [](const ::testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.label); });

} // namespace
