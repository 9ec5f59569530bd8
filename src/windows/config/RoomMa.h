#pragma once
// CRoomMa, the room editor: the room's name and its camera, chosen among the
// home's IP cameras and shown live, with the room's lights, curtains and
// appliances listed for information, six a page. "Back" saves the room to
// the server (RoomSave) and closes; a name that cannot be saved (empty, or
// another room's) is refused with a notice, and "Back" pressed twice more
// with the same name leaves without saving. When the server's answer to the
// save comes, the window the user sees then (the room list, as a rule)
// says so on its notice line.
#include "CameraChoice.h"
#include "MyWidget.h"
#include "Pager.h"

#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class CClient;
class CPlayWidget;
class MyPushButton;
class QLineEdit;

class CRoomMa : public MyWidget
{
    Q_OBJECT
public:
    enum Category { Lights = 0, Curtains = 1, Appliances = 2 };
    static constexpr int CategoryCount = 3;
    static constexpr int DevicesPerPage = 6;
    static constexpr int PageMarkCount = 5;

    // Made with the room list as parent and run modally; edits room `roomId`
    // (a new room when the room table has no such id). `link` is the server
    // link it reads the tables from, sends through and plays cameras with.
    CRoomMa(QWidget *parent, CClient &link, int roomId);
    ~CRoomMa() override;

    int roomId() const { return m_roomId; }
    int category() const { return m_category; }
    int devicePage() const { return m_devicePager.page(); }
    // Device keys of the room in one category, in key order.
    const std::vector<int> &deviceKeys(int category) const { return m_devices.at(category); }
    MyPushButton *deviceButton(int i) const { return m_deviceButtons.at(i); }
    MyPushButton *pageMark(int i) const { return m_pageMarks.at(i); }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    CPlayWidget *videoView() const { return m_view; }
    const home::ui::CameraChoice &camera() const { return m_camera; }

private:
    void setTexts();
    void takeControls();
    void makeDeviceButtons();
    void makePageMarks();
    void registerCommands();
    void readDevices();
    void loadRoom();

    void selectCategory(int category);
    // The devices of the chosen category.
    int deviceCount() const;
    void showDevicePage();

    // "Back": saves and closes, or refuses and warns before leaving unsaved.
    void leave();
    // Sends the room; false (with a notice queued) when the name cannot be
    // saved.
    bool save();
    // Says on the notice line that the room was saved, once the server
    // answers for it.
    void confirmWhenAnswered(int roomId);

    QPointer<CClient> m_link;
    const int m_roomId;
    int m_category = Lights;
    home::ui::Pager m_devicePager{DevicesPerPage};
    // The last name that could not be saved, and whether "Back" has warned
    // that pressing it again leaves.
    QString m_refusedName;
    bool m_warned = false;

    std::array<std::vector<int>, CategoryCount> m_devices;
    std::array<MyPushButton *, DevicesPerPage> m_deviceButtons{};
    std::array<MyPushButton *, PageMarkCount> m_pageMarks{};
    std::array<MyPushButton *, CategoryCount> m_categoryButtons{};
    MyPushButton *m_leftDevice = nullptr;
    MyPushButton *m_rightDevice = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    CPlayWidget *m_view = nullptr;
    home::ui::CameraChoice m_camera;
};
