#pragma once
// The room window tests: the shared window driver with a house put into the
// link's mirror before the window opens (the window reads it once, then).
#include "HomeWindowFixture.h"

#include "home/DeviceControl.h"
#include "home/Controler.h"
#include "home/Inc.h"

#include <QLabel>

namespace hometest {

class RoomWindowTest : public HomeWindowTest
{
protected:
    void TearDown() override
    {
        window.reset();
        HomeWindowTest::TearDown();
    }

    void addRoom(int id, const QString &name, const QString &camera = QString())
    {
        wire::RoomRecord room{};
        wire::writeText(room.name, name);
        wire::writeText(room.camera, camera);
        mirror().rooms.insertOrReplace(id, room);
    }

    // A device under `key`; `room` is the record's room text as the server
    // sends it.
    void addDevice(int key, const QString &room, const QString &name, int kind = 0,
                   const QString &camera = QString())
    {
        wire::DeviceRecord device{};
        device.category = key / 1000;
        device.kind = kind;
        wire::writeText(device.room, room);
        wire::writeText(device.name, name);
        wire::writeText(device.camera, camera);
        mirror().devices.insertOrReplace(key, device);
    }

    // `count` devices of the category of `firstKey` in room `room`, named
    // D<key>.
    void addDevices(int firstKey, int count, int room = 0)
    {
        for (int key = firstKey; key < firstKey + count; ++key)
            addDevice(key, QString::number(room), QStringLiteral("D%1").arg(key));
    }

    void addCameraTerminal(const QString &key)
    {
        home::TerminalRecord camera;
        camera.kind = home::TerminalRecord::kIpCamera;
        camera.port = 80;
        mirror().terminals.insertOrReplace(key, camera);
    }

    CDeviceControl &open(int category = CDeviceControl::Lights)
    {
        window = openWindow<CDeviceControl>(category);
        return *window;
    }

    void press(const char *name) { click(window.get(), name); }

    // A press on the right half of a split button (its "off" half).
    static void clickRightHalf(MyPushButton *target)
    {
        ASSERT_NE(target, nullptr);
        const QPoint at(target->width() * 3 / 4, target->height() / 2);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }

    MyPushButton *slotControl(const char *family, int slot) const
    {
        return button(window.get(), QStringLiteral("%1%2").arg(QLatin1String(family)).arg(slot));
    }

    // The names the device slots show, "-" for a hidden slot.
    QStringList shownDevices() const
    {
        QStringList shown;
        for (int slot = 0; slot < CDeviceControl::DevicesPerPage; ++slot) {
            MyPushButton *device = slotControl("device", slot);
            shown << (device->isHidden() ? QStringLiteral("-") : device->Text());
        }
        return shown;
    }

    // What the six room tabs show: the room's name, "<" and ">" for the
    // arrows, "-" for a hidden tab.
    QStringList roomTabs() const
    {
        QStringList tabs;
        for (int i = 0; i < CDeviceControl::RoomButtonCount; ++i) {
            MyPushButton *tab = window->roomButton(i);
            if (tab->isHidden())
                tabs << QStringLiteral("-");
            else if (tab->objectName() == QLatin1String("leftroom"))
                tabs << QStringLiteral("<");
            else if (tab->objectName() == QLatin1String("rightroom"))
                tabs << QStringLiteral(">");
            else
                tabs << tab->Text();
        }
        return tabs;
    }

    std::vector<int> currentKeys() const
    {
        std::vector<int> keys;
        for (const CDeviceControl::DeviceEntry &entry : window->currentDevices())
            keys.push_back(entry.key);
        return keys;
    }

    static QByteArray deviceCommand(wire::DeviceAction action, int key)
    {
        return linktest::messageBytes(wire::makeDeviceCommand(action, key));
    }

    static QList<QByteArray> bytesOf(const QList<linktest::SentMessage> &sent)
    {
        QList<QByteArray> bytes;
        for (const linktest::SentMessage &message : sent)
            bytes << message.bytes;
        return bytes;
    }

    std::unique_ptr<CDeviceControl> window;
};

} // namespace hometest
