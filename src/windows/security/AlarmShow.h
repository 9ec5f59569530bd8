#pragma once
// CAlarmShow: the alarm window, object name "alarmshow", skin
// "./skin/alarmshow.xml".
//
// One alarm window lives for the whole run: the home screen makes it hidden
// and brings itself up, as a frameless top-level window that stays above
// every other window (the lock screen included), whenever the house reports
// an alarm. It lists the zones in alarm as a row of buttons in
// zone order, nine at a time with page arrows beyond nine and the number of
// alarms always in view, and for the zone shown gives its name, device type
// and alarm time, its four snapshots (one enlarged, the selected one framed
// in green) and the live picture of its camera. The resident disarms one
// zone or all of them, after naming themselves as one of the house's users
// while the server is reachable. The window hides itself when no alarm is
// left; there is no other way out of it than disarming.
//
// While the zone shown has an alarm clip (recorded, or being recorded right
// now) "Play clip" plays it in the camera's place, as far as it is written:
// the live camera stops meanwhile and the command becomes "Live", which
// brings the live picture back. The command follows the clips model: it
// comes when a recording of the zone begins and goes when its clip does.
#include "MyWidget.h"
#include "SlotPage.h"
#include "SnapshotStrip.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class CClient;
class CPlayWidget;
class QLabel;

namespace home::ui {
class ClipPanel;
}

class CAlarmShow : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int ZoneButtons = 9;
    static constexpr int NoZone = -1;

    CAlarmShow(QWidget *parent, CClient &link);
    ~CAlarmShow() override;

    // The window's visible flag.
    bool IsAlarmShown() const { return m_visible; }
    // Brings the window up as a frameless stay-on-top tool window and sets
    // the visible flag.
    void ShowAlarmWindow();
    // Zone -> alarm time, replacing an earlier alarm of the same zone.
    void StoreAlarm(int zoneId, const QString &alarmTime);
    bool HoldsAlarm(int zoneId) const;
    // Redraws the zone buttons from the alarm list, at `geometry` when it is
    // not empty.
    void Rebuild(int page, const QRect &geometry);
    // Drops the alarm of one zone, or every alarm for home::kAllZones.
    void RemoveAlarm(int zoneId);
    // A downloaded snapshot, as "clientalarm/<file>".
    void PictureArrived(const QString &relativePath);
    // The house's alarm: the window comes up (over its opener's place) with
    // the alarm added.
    void AlarmRaised(int zoneId, const QString &alarmTime);

    // Runs the operator login over the window; true when a user of the house
    // named themselves. By default the program's operator login window.
    using OperatorCheck = std::function<bool(QWidget *over)>;
    void setOperatorCheck(OperatorCheck check) { m_operatorCheck = std::move(check); }

    // What the window shows.
    const std::map<int, QString> &alarms() const { return m_alarms; }
    int shownZone() const { return m_shownZone; }
    int page() const { return m_zones.pager().page(); }
    int lastPage() const;
    const QString &currentCamera() const { return m_currentCamera; }
    MyPushButton *zoneButton(int slot) const { return m_zones.button(slot); }
    const home::ui::SnapshotStrip &snapshots() const { return m_snapshots; }
    CPlayWidget *videoView() const { return m_video; }
    home::ui::ClipPanel *clipPanel() const { return m_clip; }
    MyPushButton *clipButton() const { return m_clipButton; }
    // The shown zone's alarm has a clip on disk or being recorded.
    bool shownZoneHasClip() const;

public slots:
    void RetranslateTexts();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setTexts();
    void registerCommands();
    void makeZoneButtons();

    // Shows the alarm of zone `zone`: labels, snapshots and camera.
    void Show(int zone);
    void showSnapshotsOf(int zone);
    void switchCamera(const QString &camera);
    void stopCamera();
    void showCount();
    void showPageArrows();

    void pickZone(int zone);
    void disarmShown();
    void disarmAll();
    bool confirmOperator();
    void sendDisarm(int zone);
    void stopAlarmSound();
    void hideAlarmWindow();

    QString snapshotPath(int zone, int picture) const;

    void followClips();
    void showClipButton();
    void toggleClip();
    void playClip();
    // Stops the clip and plays the shown zone's camera again.
    void backToLive();
    // The clip played is the alarm of `zone` at `alarmTime`.
    bool playsClipOf(const QString &alarmTime, int zone) const;

    CClient &m_link;
    std::map<int, QString> m_alarms;
    int m_shownZone = NoZone;
    QString m_currentCamera;
    bool m_visible = false;
    home::ui::SlotPage m_zones;
    home::ui::SnapshotStrip m_snapshots;
    CPlayWidget *m_video = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_type = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_count = nullptr;
    MyPushButton *m_previous = nullptr;
    MyPushButton *m_next = nullptr;
    MyPushButton *m_clipButton = nullptr;
    home::ui::ClipPanel *m_clip = nullptr;
    OperatorCheck m_operatorCheck;
};
