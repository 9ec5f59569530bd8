#pragma once
// The scene window tests: the shared window driver plus the scene news the
// scripted server sends.
#include "WindowDriver.h"

#include "HomesimHarness.h"

#include <QFile>

namespace hometest {

using namespace windowtest;

class HomeWindowTest : public WindowDriver
{
protected:
    static bool homesimBuilt() { return QFile::exists(homesim_test::HomesimProcess::binary()); }

    // Starts `homesim` with the demo house and logs the link in to it as the
    // administrator anna; true once `ready` holds for the mirror.
    template<class Ready>
    bool logInToDemoHouse(homesim_test::HomesimProcess &homesim, Ready ready)
    {
        if (!homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)}))
            return false;
        signInToDemoServer(homesim.port);
        return waitFor(ready);
    }

    template<class Condition>
    static bool waitFor(Condition condition)
    {
        return QTest::qWaitFor(condition, homesim_test::WaitMs);
    }

    static QByteArray sceneNews(wire::MessageType type, int sceneId, const QString &name = QString())
    {
        wire::SceneRecord record{};
        wire::writeText(record.name, name);
        return linktest::messageBytes(wire::makeSceneMessage(type, record, sceneId));
    }

    void addScenes(int count, int firstId = 0)
    {
        for (int i = 0; i < count; ++i)
            serverSends(sceneNews(wire::MessageType::SceneAdd, firstId + i, QStringLiteral("S%1").arg(firstId + i)));
    }
};

} // namespace hometest
