#pragma once
// The scene window tests: the shared window driver plus the scene news the
// scripted server sends.
#include "WindowDriver.h"

namespace hometest {

using namespace windowtest;

class HomeWindowTest : public WindowDriver
{
protected:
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
