#pragma once
// CAlarmSet, the zone configuration: the 64 defence zones nine to a page as
// buttons along the top, and for the selected zone its name, device type,
// arming class, learned wireless code, how an alarm is announced (siren,
// call, SMS, MMS), the camera that watches it (chosen among the home's IP
// cameras and shown live) and the way into its linkage editor.
//
// The window edits a working copy of the zone's record and sends it whole
// (ZoneAdd for a zone the table lacks, ZoneModify otherwise) on "OK", on
// "Back" and before another zone is selected, when anything changed. It never
// changes the zone table itself: the server's answer does. A deletion shows
// once the server confirms it (ZoneDeleted), a learned code once the server
// reports it (LearnedCode); nothing else the house reports touches the form,
// so what the user is editing stays. While the server waits for a detector's
// code, the code's field asks for the detector to be triggered. When the
// server's answer to a saved zone comes, the window the user sees then (this
// one, or the settings menu once it has been left) says so on its notice
// line.
#include "CameraChoice.h"
#include "MyWidget.h"
#include "SlotPage.h"
#include "mirror/HouseRecords.h"

#include <QPointer>
#include <QString>

#include <array>

class CClient;
class CPlayWidget;
class MyPushButton;
class QComboBox;
class QLabel;
class QLineEdit;

class CAlarmSet : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int ZonesPerPage = 9;
    static constexpr int ZoneCount = 64;
    static constexpr int LastZonePage = (ZoneCount - 1) / ZonesPerPage;

    // Made with the settings menu as parent and run modally; `link` is the
    // server link it reads the zone and terminal tables from, sends through
    // and plays cameras with.
    CAlarmSet(QWidget *parent, CClient &link);
    ~CAlarmSet() override;

    int zonePage() const { return m_slots.pager().page(); }
    int selectedSlot() const { return m_slots.selected(); }
    int selectedZone() const { return m_zoneId; }
    const home::Zone &workingCopy() const { return m_zone; }
    bool isChanged() const { return m_changed; }
    MyPushButton *zoneButton(int slot) const { return m_slots.button(slot); }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QComboBox *deviceTypeBox() const { return m_deviceTypes; }
    QComboBox *classBox() const { return m_classes; }
    QLabel *codeLabel() const { return m_code; }
    // Over the code's field while the server waits for a detector's code:
    // from "Read Code" until the code comes, the server finds it taken, or
    // the window is left.
    QLabel *codePrompt() const { return m_codePrompt; }
    CPlayWidget *videoView() const { return m_view; }
    const home::ui::CameraChoice &camera() const { return m_camera; }

    // A zone this window makes for number `zoneId`: kind 1 from zone 8 up,
    // empty name, indoor, the first device type, -1 in the field after the
    // device type, no code, every linkage position 'A' ("leave alone") and no
    // camera.
    static home::Zone newZone(int zoneId);

public slots:
    // The server deleted zone `zoneId`: its button, when shown, takes the
    // disabled look.
    void ZoneDeleted(int zoneId);
    // The server learned a wireless code for the selected zone (hexadecimal
    // text); anything that is no hexadecimal number is ignored.
    void LearnedCode(const QString &code);

private:
    void takeControls();
    void setTexts();
    void makeZoneButtons();
    void fillChoices();
    void registerCommands();

    void drawZonePage();
    void loadZone(int zoneId);
    void pickZone(int slot);
    // Sends the working copy when it differs from what was loaded.
    void save();
    // Says on the notice line that the zone was saved, once the server
    // answers for it.
    void confirmWhenAnswered(int zoneId);
    void leave();

    void learnCode();
    void showCodePrompt(bool waiting);
    void toggleFlag(home::ZoneNotification how);
    void setAllFlags(bool on);
    void showFlags();
    void runLinkage();
    void deleteZone();
    bool clickCamera(const QString &name, int value);

    // The combo box's index, or `fallback` while it shows no entry (a value
    // beyond its list).
    static int chosenIndex(const QComboBox *box, int fallback);
    // The look of a zone button that is not selected.
    static int restingPicture(const MyPushButton *button);

    QPointer<CClient> m_link;
    home::Zone m_zone{};
    int m_zoneId = 0;
    bool m_changed = false;
    // What the zone had when it was loaded (or last saved), to tell a change.
    QString m_loadedName;
    int m_loadedType = 0;
    int m_loadedClass = 0;

    home::ui::SlotPage m_slots;
    QLineEdit *m_nameEdit = nullptr;
    QComboBox *m_deviceTypes = nullptr;
    QComboBox *m_classes = nullptr;
    QLabel *m_code = nullptr;
    QLabel *m_codePrompt = nullptr;
    MyPushButton *m_all = nullptr;
    // "sound", "phone", "sms", "mms" in the order of their flag bits.
    std::array<MyPushButton *, 4> m_flagButtons{};
    CPlayWidget *m_view = nullptr;
    home::ui::CameraChoice m_camera;
};
