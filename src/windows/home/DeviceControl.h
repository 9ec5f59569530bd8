#pragma once
// CDeviceControl, the room window: the devices of one category (lights,
// curtains or appliances) room by room. A row of room tabs along the top
// (with arrows when there are more rooms than tabs), six devices a page with
// a name tile, a two-half ON|OFF (OPEN|CLOSE) switch and, where the skin has
// them, a dimmer button (lights) or a stop button (curtains); "ALL ON" and
// "ALL OFF" switch the whole room. The camera of the selected device (or of
// its room) plays beside the list.
//
// The window only sends commands; it shows no device state. The rooms and
// their devices are read from the mirror once, when the window is made.
#include "MyWidget.h"
#include "mirror/HouseRecords.h"
#include "SlotPage.h"

#include <QPointer>
#include <QString>

#include <array>
#include <map>
#include <vector>

class CClient;
class CControler;
class CInclight;
class CPlayWidget;
class MyPushButton;
class QLabel;

class CDeviceControl : public MyWidget
{
    Q_OBJECT
public:
    enum Category { Lights = 0, Curtains = 1, Appliances = 2 };
    static constexpr int RoomButtonCount = 6;
    // Rooms on a room page: page 0 shows five, later pages four after the
    // left arrow.
    static constexpr int RoomsPerLaterPage = 4;
    static constexpr int DevicesPerPage = 6;
    static constexpr int PageMarkCount = 5;
    // Remote kind of a device without an infrared pad.
    static constexpr int NoRemote = -1;
    // Remote kind of the curtain pad.
    static constexpr int CurtainRemote = home::kCurtainPad;

    // One device of the list.
    struct DeviceEntry
    {
        int kind = 0;   // the record's kind field
        bool dims = false; // a light that dims
        int key = 0;    // category x 1000 + number
        QString name;
        // The device's camera, else its room's camera, else empty.
        QString camera;
        int room = 0;   // the record's room number (0 when its room text is no number)
    };

    // Made with the main window as parent and run modally; `link` is the
    // server link it reads the device and room tables from, sends through and
    // plays cameras with. `category` is a Category.
    CDeviceControl(QWidget *parent, CClient &link, int category);
    ~CDeviceControl() override;

    // The pad kind of a device: none for lights (keys below 1000), the
    // curtain pad for curtains 1000 .. 1998, else the record's kind, where
    // kind 7 (an appliance without a pad) gives NoRemote.
    static int remoteKindOf(const DeviceEntry &entry);

    int category() const { return m_category; }
    // Room numbers in tab order, and the devices of the room shown.
    std::vector<int> roomNumbers() const;
    const std::vector<DeviceEntry> &currentDevices() const { return m_currentDevices; }
    int roomPage() const { return m_roomPager.page(); }
    int devicePage() const { return m_devicePager.page(); }
    int selectedRoomButton() const { return m_selectedRoom; }
    int selectedDevice() const { return m_selectedDevice; }
    int remoteKind() const { return m_remoteKind; }
    QString currentCamera() const { return m_currentCamera; }

    MyPushButton *roomButton(int i) const { return m_rooms.button(i); }
    CInclight *dimmer() const { return m_dimmer; }
    CPlayWidget *videoView() const { return m_view; }
    QLabel *videoBackground() const { return m_videoBackground; }
    MyPushButton *remoteButton() const { return m_remoteButton; }
    CControler *remotePad() const { return m_remotePad; }

protected:
    // A press on the window's own surface puts the dimmer popup away.
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The controls of one device slot. A control the skin lacks is a hidden
    // stand-in that is never shown.
    struct SlotControls
    {
        MyPushButton *device = nullptr;
        MyPushButton *switcher = nullptr;
        MyPushButton *dimmer = nullptr;
        MyPushButton *stop = nullptr;
        bool hasDevice = false;
        bool hasSwitch = false;
        bool hasDimmer = false;
        bool hasStop = false;
    };

    void setTexts();
    void takeControls();
    void makeRoomButtons();
    void registerCommands();
    void readDevices();

    // The last room page the right arrow turns to.
    int lastRoomPage() const;
    void showRoomPage();
    void showRoomButton(int i, int roomIndex, bool first);
    void makeArrow(int i, const char *name, const char *normal, const char *pressed);
    void selectRoom(int roomIndex);
    void showDevicePage();
    int devicePageCount() const;

    // The handlers of the control families; `n` is the number after the
    // family's prefix.
    void pressSwitch(int n);
    void pressDevice(int n);
    void pressRoom(int n);
    void pressDimmer(int n);
    void pressStop(int n);
    void switchRoom(bool on);
    void openRemotePad();

    // The entry shown in slot `n` of the device page, or nullptr.
    const DeviceEntry *entryInSlot(int n) const;
    void showRemoteButton(int kind);
    void switchCamera(const QString &camera);
    void showVideo(const QString &camera);
    bool isPlayable(const QString &camera) const;

    QPointer<CClient> m_link;
    const int m_category;

    // The infrared pad, over the camera column while it is open.
    CControler *m_remotePad = nullptr;
    CInclight *m_dimmer = nullptr;
    QLabel *m_videoBackground = nullptr;
    CPlayWidget *m_view = nullptr;
    MyPushButton *m_remoteButton = nullptr;
    MyPushButton *m_leftDevice = nullptr;
    MyPushButton *m_rightDevice = nullptr;
    std::array<MyPushButton *, PageMarkCount> m_pageMarks{};
    std::array<bool, PageMarkCount> m_hasPageMark{};
    std::array<SlotControls, DevicesPerPage> m_slots{};
    home::ui::SlotPage m_rooms;

    QString m_currentCamera;
    int m_remoteKind = NoRemote;
    home::ui::Pager m_roomPager{RoomsPerLaterPage};
    home::ui::Pager m_devicePager{DevicesPerPage};
    int m_selectedRoom = -1;
    int m_selectedDevice = -1;

    // Room number -> its devices of this category, in key order.
    std::map<int, std::vector<DeviceEntry>> m_roomDevices;
    std::vector<DeviceEntry> m_currentDevices;
};
