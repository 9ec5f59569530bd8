// The rooms and devices configuration against the demo home server: a room
// added in the room list and a light added to it in the device window, each
// confirmed once the house answers, can be switched from the room window,
// and deleting the room takes its light away; a zone saved is confirmed the
// same way. Skipped while homesim is not built.
#include "HouseConfigFixture.h"

#include "HomesimHarness.h"

#include "config/DeviceSet.h"
#include "config/RoomMa.h"
#include "config/RoomSet.h"
#include "home/DeviceControl.h"
#include "security/AlarmSet.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

using namespace configtest;

namespace {

class ConfigRoundTrip : public HouseConfigTest
{
protected:
    void SetUp() override
    {
        HouseConfigTest::SetUp();
        if (!QFile::exists(homesim_test::HomesimProcess::binary()))
            GTEST_SKIP() << "homesim is not built";
        ASSERT_TRUE(homesim.start({QStringLiteral("--home"), QStringLiteral(HOME_DEMO_HOUSE)}));
        // Signed in as the administrator anna, once the house's rooms,
        // lights and terminals are in.
        signInToDemoServer(homesim.port);
        ASSERT_TRUE(waitFor([this] {
            return mirror().rooms.count() >= 6 && mirror().devices.contains(0)
                && mirror().terminals.contains(QStringLiteral("COM2:"));
        }));
    }

    template<class Condition>
    static bool waitFor(Condition condition)
    {
        return QTest::qWaitFor(condition, homesim_test::WaitMs);
    }

    // What `device <key>` on the server's console answers ends with `state`.
    bool houseShows(int key, const QString &state)
    {
        return waitFor([&] { return homesim.command(QStringLiteral("device %1").arg(key)).endsWith(state); });
    }

    // Whether `window`'s notice line has `text` waiting or has shown it.
    static bool says(const MyWidget &window, const QString &text)
    {
        return window.noticeQueue().contains(text) || window.noticeLabel()->text() == text;
    }

    int firstFreeLight()
    {
        for (int number = 0; number < 128; ++number) {
            if (!mirror().devices.contains(number))
                return number;
        }
        return -1;
    }

    homesim_test::HomesimProcess homesim;
};

TEST_F(ConfigRoundTrip, ANewRoomWithANewLightIsSwitchedFromTheRoomWindow)
{
    // The room list adds the room through its editor.
    auto rooms = openWindow<CRoomSet>();
    const std::optional<int> room = CRoomSet::nextRoomId(mirror().rooms);
    ASSERT_TRUE(room);
    duringModalRun([&] { click(rooms.get(), "addroom"); },
                   [&] {
                       CRoomMa *editor = windowOnTop<CRoomMa>();
                       ASSERT_NE(editor, nullptr);
                       editor->nameEdit()->setText(QStringLiteral("Workshop"));
                       click(editor, "reback");
                   });
    ASSERT_TRUE(waitFor([&] { return mirror().rooms.contains(*room); }));
    EXPECT_EQ(mirror().rooms.find(*room)->name(), QStringLiteral("Workshop"));
    bool listed = false;
    for (int slot = 0; slot < CRoomSet::SlotCount; ++slot)
        listed = listed || (!rooms->slotButton(slot)->isHidden() && rooms->slotButton(slot)->tag == *room);
    EXPECT_TRUE(listed) << "the room list shows the server's answer";
    EXPECT_TRUE(waitFor([&] { return says(*rooms, QStringLiteral("Room saved")); }));
    rooms.reset();

    // The device window adds a light on a free number in that room.
    const int light = firstFreeLight();
    ASSERT_GE(light, 0);
    auto devices = openWindow<CDeviceSet>(CDeviceSet::Lights);
    for (int page = 0; page < light / CDeviceSet::SlotCount; ++page)
        click(devices.get(), "rightpage");
    click(devices->slotButton(light % CDeviceSet::SlotCount));
    ASSERT_EQ(devices->selectedKey(), light);
    devices->roomCombo()->setCurrentIndex(devices->roomCombo()->findData(*room));
    devices->nameEdit()->setText(QStringLiteral("Bench lamp"));
    click(devices.get(), "ok");
    ASSERT_TRUE(waitFor([&] { return mirror().devices.contains(light); }));
    const home::Device &stored = *mirror().devices.find(light);
    EXPECT_EQ(stored.roomId(), *room);
    EXPECT_EQ(stored.transceiverKey(), QStringLiteral("COM2:"));
    EXPECT_TRUE(waitFor([&] { return says(*devices, QStringLiteral("Device saved")); }));
    // Its test switch reaches the house too.
    click(devices.get(), "on");
    EXPECT_TRUE(houseShows(light, QStringLiteral(": on")));
    click(devices.get(), "off");
    EXPECT_TRUE(houseShows(light, QStringLiteral(": off")));
    devices.reset();

    // The room window lists the room with its light, and switches it.
    auto control = openWindow<CDeviceControl>(CDeviceControl::Lights);
    MyPushButton *tab = nullptr;
    for (int turns = 0; turns < 10 && !tab; ++turns) {
        for (int i = 0; i < CDeviceControl::RoomButtonCount && !tab; ++i) {
            MyPushButton *candidate = control->roomButton(i);
            if (!candidate->isHidden() && candidate->Text() == QLatin1String("Workshop"))
                tab = candidate;
        }
        if (!tab)
            click(control.get(), "rightroom");
    }
    ASSERT_NE(tab, nullptr) << "no tab for the new room";
    click(tab);
    ASSERT_EQ(control->currentDevices().size(), 1u);
    EXPECT_EQ(control->currentDevices().front().key, light);
    click(control.get(), "button0");
    EXPECT_TRUE(houseShows(light, QStringLiteral(": on")));
    control.reset();

    // Deleting the room takes its light with it.
    rooms = openWindow<CRoomSet>();
    for (int turns = 0; turns < 10; ++turns) {
        bool onPage = false;
        for (int slot = 0; slot < CRoomSet::SlotCount; ++slot) {
            if (!rooms->slotButton(slot)->isHidden() && rooms->slotButton(slot)->tag == *room) {
                click(rooms->slotButton(slot));
                onPage = true;
            }
        }
        if (onPage)
            break;
        click(rooms.get(), "rightpage");
    }
    ASSERT_EQ(rooms->selectedRoom(), *room);
    duringModalRun([&] { click(rooms.get(), "delete"); },
                   [&] {
                       auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                       ASSERT_NE(box, nullptr);
                       for (QAbstractButton *b : box->buttons()) {
                           if (b->text() == QLatin1String("Delete"))
                               b->click();
                       }
                   });
    EXPECT_TRUE(waitFor([&] { return !mirror().rooms.contains(*room) && !mirror().devices.contains(light); }));
    EXPECT_EQ(rooms->selectedRoom(), -1);
    EXPECT_TRUE(homesim.command(QStringLiteral("device %1").arg(light)).startsWith(QLatin1String("error")));
}

// The zone window's save is answered by the house with its news of the
// zone, and the window says so.
TEST_F(ConfigRoundTrip, ASavedZoneIsConfirmedWhenTheHouseAnswers)
{
    ASSERT_TRUE(waitFor([&] { return mirror().zones.contains(0); }));
    auto zones = openWindow<CAlarmSet>();
    ASSERT_EQ(zones->selectedZone(), 0);
    zones->nameEdit()->setText(QStringLiteral("Porch"));
    click(zones.get(), "ok");
    EXPECT_TRUE(waitFor([&] { return says(*zones, QStringLiteral("Zone saved")); }));
    EXPECT_EQ(mirror().zones.find(0)->name(), QStringLiteral("Porch"));
}

} // namespace
