#pragma once
// CDeviceSet, the device configuration of one category (lights, curtains or
// appliances): the category's 128 device numbers as slot buttons, eight to a
// page on sixteen pages, configured numbers bright and free ones faint. The
// selected number's record fills a form - the room, the name, the appliance
// type or whether a light dims, the wireless transceiver that drives it and
// the camera that shows it - that "OK" saves to the server (DeviceAdd for a
// free number, DeviceModify for a configured one). "Delete" deletes the
// device, "ON" and "OFF" switch it to try it. The window never changes the
// device table itself: the server's news does, and when that news answers a
// save, the window the user sees then says so on its notice line.
#include "CameraChoice.h"
#include "MyWidget.h"
#include "Pager.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CClient;
class CPlayWidget;
class MyPushButton;
class QComboBox;
class QLabel;
class QLineEdit;

class CDeviceSet : public MyWidget
{
    Q_OBJECT
public:
    enum Category { Lights = 0, Curtains = 1, Appliances = 2 };
    static constexpr int SlotCount = 8;
    static constexpr int PageCount = 16;

    // Made with the settings menu as parent and run modally; `category` is a
    // Category (any other value is taken as Lights). `link` is the server
    // link it reads the tables from, sends through and plays cameras with.
    CDeviceSet(QWidget *parent, CClient &link, int category);
    ~CDeviceSet() override;

    void OnComboxChange(QComboBox *combo, int index) override;

    int category() const { return m_category; }
    int page() const { return m_pager.page(); }
    int selectedSlot() const { return m_selectedSlot; }
    // The device key of the selected number.
    int selectedKey() const;
    bool isExisting() const { return m_existing; }
    QString selectedTransceiver() const { return m_selectedTransceiver; }
    MyPushButton *slotButton(int slot) const { return m_slots.at(slot); }
    // The check button of transceiver `i` (terminal table order) and its label.
    MyPushButton *transceiverButton(int i) const { return m_transceivers.at(i).button; }
    QLabel *transceiverLabel(int i) const { return m_transceivers.at(i).label; }
    int transceiverCount() const { return static_cast<int>(m_transceivers.size()); }
    QComboBox *roomCombo() const { return m_rooms; }
    QComboBox *typeCombo() const { return m_types; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    MyPushButton *dimmableToggle() const { return m_dimmable; }
    CPlayWidget *videoView() const { return m_view; }
    const home::ui::CameraChoice &camera() const { return m_camera; }

private:
    struct Transceiver
    {
        MyPushButton *button = nullptr;
        QLabel *label = nullptr;
        QString name; // the terminal's key, as written
    };

    void setTexts();
    void takeControls();
    void fillRooms();
    void fillTypes();
    void makeTransceivers();
    void makeSlots();
    void registerCommands();

    void showDevicePage();
    void pickSlot(int slot);
    void loadDevice(int key);
    void markTransceiver();
    void pickTransceiver(MyPushButton *button);
    void proposeRoomCamera(int roomId);
    QString roomCamera(int roomId) const;

    void save();
    // Says on the notice line that the device was saved, once the server
    // answers for it.
    void confirmWhenAnswered(int deviceKey);
    void deleteDevice();
    void test(bool on);

    QPointer<CClient> m_link;
    const int m_category;
    home::ui::Pager m_pager{SlotCount};
    int m_selectedSlot = 0;
    int m_lastRoomId = -1;
    std::uint8_t m_slotByte = 0;
    bool m_existing = false;
    // While a device's record fills the form, the room combo's changes
    // propose nothing.
    bool m_loading = false;

    std::array<MyPushButton *, SlotCount> m_slots{};
    MyPushButton *m_selectedSlotButton = nullptr;
    QComboBox *m_rooms = nullptr;
    QComboBox *m_types = nullptr;       // appliances only
    MyPushButton *m_dimmable = nullptr; // lights only
    QLineEdit *m_nameEdit = nullptr;
    CPlayWidget *m_view = nullptr;

    std::vector<Transceiver> m_transceivers;
    MyPushButton *m_selectedTransceiverButton = nullptr;
    QString m_selectedTransceiver;

    home::ui::CameraChoice m_camera;
};
