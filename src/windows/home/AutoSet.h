#pragma once
// CAutoSet, the timer editor. A timer makes the home server act on one target
// at up to six times of day on chosen weekdays. The editor shows the targets
// of one category eight to a page along the top (lights, curtains and
// appliances by device number, scenes in id order; the defence zones have the
// skin's two group buttons instead), the six time cells of the selected
// target, the hour and minute of the selected cell with buttons that step
// them, the cell's action (on/open/arm or off/close/disarm) and the weekdays.
//
// Edits stay in a working copy of the target's TimerRecord until they are
// saved: with OK, when another target is chosen or another page shown, and
// with Back. The editor never changes the timer table itself: the server's
// TimerSave answer does, and the dispatch asks the editor to load the
// selected target again after the server deletes a timer. When the server's
// answer to a save comes, the window the user sees then (the editor, or the
// timer menu once the editor has been left) says so on its notice line.
#include "MyWidget.h"
#include "Pager.h"
#include "mirror/HouseRecords.h"

#include <QPixmap>
#include <QRect>

#include <array>
#include <optional>
#include <vector>

class CClient;
class MyPushButton;
class QLabel;

class CAutoSet : public MyWidget
{
    Q_OBJECT
public:
    enum Category { Lights = 0, Curtains = 1, Appliances = 2, Zones = 3, Scenes = 4 };
    enum AdjustMode { AdjustHour, AdjustMinute };

    static constexpr int TargetsPerPage = 8;
    static constexpr int CellCount = home::Timer::kSlots;
    static constexpr int DayCount = 7;
    // Pages 0..15 hold the device numbers 0..127.
    static constexpr int LastDevicePage = 15;
    // Timer ids: the device key (category x 1000 + number), 3000 + 8 x page +
    // group for the defence zones, 4000 + scene id for scenes.
    static constexpr int ScenesTimerBase = 4000;
    static constexpr char ObjectName[] = "autoset";

    // Made with its opener as parent and run modally; `link` is the server
    // link it reads the tables from and saves through. `category` is a
    // Category and fixes the skin and the targets.
    CAutoSet(QWidget *parent, CClient &link, int category);

public slots:
    // Loads the selected target's timer from the timer table again; the
    // house's news of a deleted timer calls it.
    void ReloadSelectedTimer();

public:
    // The record of a target without a timer: no times, every weekday,
    // every action off.
    static home::Timer emptyTimer();
    // Where time cell `cell` (0..5) is painted.
    static QRect cellRect(int cell);

    int category() const { return m_category; }
    int page() const { return m_pager.page(); }
    int selectedSlot() const { return m_slot; }
    int selectedCell() const { return m_cell; }
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    AdjustMode adjustMode() const { return m_mode; }
    bool isChanged() const { return m_changed; }
    const home::Timer &workingCopy() const { return m_timer; }
    // The timer id of the selected target; none for a scene button without
    // a scene.
    std::optional<int> selectedTimerId() const;

    // The target buttons of the page: eight made here, or the skin's "30"
    // and "31" for the defence zones.
    int targetCount() const { return static_cast<int>(m_targets.size()); }
    MyPushButton *targetButton(int slot) const { return m_targets.at(slot); }
    QLabel *timeLabel(int cell) const { return m_timeLabels.at(cell); }
    QLabel *stateLabel(int cell) const { return m_stateLabels.at(cell); }
    QLabel *typeLabel() const { return m_typeLabel; }
    QLabel *positionLabel() const { return m_positionLabel; }

    // Clicks that end an auto-repeat (value 10 or more) change nothing.
    void OnCommand(const QString &name, int value) override;

protected:
    // Paints the six time cells over the backgrounds.
    void paintEvent(QPaintEvent *event) override;
    // A press inside a time cell selects it.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setTexts();
    void takeControls();
    void makeTargets();
    void registerCommands();

    void drawPage();
    void turnPage(bool forward);
    int lastPage() const;
    void pickTarget(int slot);
    std::optional<int> timerIdOf(int slot) const;

    void loadTimer(std::optional<int> timerId);
    void showTargetNames(std::optional<int> timerId);
    void showCell();
    void showOpenClose(bool open);
    QString stateText(bool on) const;
    // The disambiguation of "Open" and "Close" for this category.
    const char *actionComment() const;

    void adjust(int step);
    void setAction(bool open);
    void clearCell();
    void pickDay(const QString &name);
    bool save();
    // Says on the notice line that the timer was saved, once the server
    // answers for it.
    void confirmWhenAnswered(int timerId);

    CClient &m_link;
    const int m_category;
    home::ui::Pager m_pager{TargetsPerPage};

    std::vector<MyPushButton *> m_targets;
    std::array<QLabel *, CellCount> m_timeLabels{};
    std::array<QLabel *, CellCount> m_stateLabels{};
    std::array<MyPushButton *, DayCount> m_days{};
    MyPushButton *m_allDays = nullptr;
    MyPushButton *m_hourButton = nullptr;
    MyPushButton *m_minuteButton = nullptr;
    MyPushButton *m_openButton = nullptr;
    MyPushButton *m_closeButton = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_positionLabel = nullptr;
    QPixmap m_cellPicture;
    QPixmap m_selectedCellPicture;

    home::Timer m_timer;
    int m_slot = 0;
    int m_cell = 0;
    int m_hour = 0;
    int m_minute = 0;
    AdjustMode m_mode = AdjustHour;
    bool m_changed = false;
};
