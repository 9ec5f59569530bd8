#pragma once
// The zone configuration tests: the house configuration driver (a temporary
// program folder, so the settings file is the test's own, and the camera
// clients' journal) with the zone configuration open over the main window,
// zones given to the link's mirror, and readers of the zone messages the
// window sent.
#include "HouseConfigFixture.h"

#include "security/AlarmSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zonetest {

using namespace configtest;

class ZoneConfigTest : public HouseConfigTest
{
protected:
    // Connected first: the log-in empties the zone table a test fills.
    void SetUp() override
    {
        HouseConfigTest::SetUp();
        connectToServer();
    }

    void TearDown() override
    {
        window.reset();
        HouseConfigTest::TearDown();
    }

    // Opens the window and drops the opening notice, so that later messages
    // are the ones under test.
    CAlarmSet &open()
    {
        window = openWindow<CAlarmSet>();
        const QList<linktest::SentMessage> opening = sentByWindow();
        EXPECT_EQ(opening.size(), 1);
        return *window;
    }

    // A zone of the server's table, as its ZoneAdd news put it there.
    void addZone(int zoneId, const wire::ZoneRecord &record)
    {
        serverSends(linktest::messageBytes(wire::makeZoneMessage(wire::MessageType::ZoneAdd, record, zoneId)));
    }
    void addZone(int zoneId, const QString &name = QStringLiteral("zone"))
    {
        wire::ZoneRecord record = CAlarmSet::newZone(zoneId).wireRecord();
        wire::writeText(record.name, name);
        addZone(zoneId, record);
    }

    void press(const char *name) { click(window.get(), name); }
    void pressZoneButton(int slot) { click(window->zoneButton(slot)); }

    // Shows the page of `zoneId` and selects it.
    void selectZone(int zoneId)
    {
        while (window->zonePage() < zoneId / CAlarmSet::ZonesPerPage)
            press("rightpage");
        pressZoneButton(zoneId % CAlarmSet::ZonesPerPage);
        ASSERT_EQ(window->selectedZone(), zoneId);
    }

    // The one zone message sent since the last look.
    std::optional<wire::ZoneMessage> sentZone(wire::MessageType type)
    {
        const QList<linktest::SentMessage> sent = sentByWindow();
        EXPECT_EQ(typesOf(sent), QList<int>{static_cast<int>(type)});
        if (sent.size() != 1 || sent.first().type != static_cast<int>(type))
            return std::nullopt;
        return decoded<wire::ZoneMessage>(sent.first());
    }

    MyPushButton *cameraButton(int number) const
    {
        return button(window.get(), QStringLiteral("video%1").arg(number));
    }

    std::unique_ptr<CAlarmSet> window;
};

} // namespace zonetest
