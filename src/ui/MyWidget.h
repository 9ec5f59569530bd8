#pragma once
// The window base of the client. Every window is a MyWidget of 800 x 480
// pixels that
//  - takes its controls and background pictures from a skin file (LoadSkin);
//  - hands the signals of its controls to four virtual handlers with the
//    lower-cased object name of the control (OnCommand, OnCellClicked,
//    OnComboxChange) and runs a one-second tick (OnTick) that shows the client
//    clock in "maindlg", "allset" and "autoset", drives two optional periodic
//    hooks and steps the notice line (ShowMessage);
//  - sits over its opener: the main window is the only top-level window, every
//    other window is a frameless child covering its opener exactly, run
//    modally with exec();
//  - swallows Escape, and ends the application on a close request from the
//    window system.
// topmostOpen() tells which skinned window the user currently sees.
#include "CommandTable.h"
#include "TextTable.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QTimer;

namespace home::ui {

// A background picture of a skin, drawn scaled into its rectangle (inclusive
// edges). Without a width the picture's own size is stored at the first paint.
struct SkinBackground
{
    QString image; // file name under "./image/"
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

} // namespace home::ui

class MyWidget : public QDialog
{
    Q_OBJECT
public:
    static constexpr int WindowWidth = 800;
    static constexpr int WindowHeight = 480;
    static constexpr int TickMs = 1000;

    // What a call of OnTick stands for.
    enum TickKind {
        RefreshTick = 1, // the refresh period was reached, or a refresh from outside
        EveryTick = 2,   // every tick, while the every-tick switch is on
        NoticeTick = 3,  // the notice line steps (the default handler steps it)
    };

    // Windows pass their opener as parent; only the main window and the
    // start-up login window have none.
    explicit MyWidget(QWidget *parent, const QString &objectName);
    ~MyWidget() override;

    // Creates the skin's controls as children and fills the background list.
    // A missing file leaves the window without skinned controls.
    void LoadSkin(const QString &path);

    // Queues an (already translated) text on the notice line; it shows at the
    // next tick.
    void ShowMessage(const QString &text);

    // Handlers for derived windows. `name` is the control's object name,
    // lower-cased for commands and as set for cells. The default command
    // handler runs the window's command table.
    virtual void OnCellClicked(const QString &name, int row, int col);
    virtual void OnCommand(const QString &name, int value);
    // `kind` is a TickKind.
    virtual void OnTick(int kind);
    virtual void OnComboxChange(QComboBox *combo, int index);

    // The skinned window the user sees: the one most recently shown (exec'd
    // or shown) that is still open. nullptr when none is open.
    static MyWidget *topmostOpen();
    // Every open skinned window, bottom first.
    static QList<MyWidget *> openWindows();

    // Full-screen mode: windows without an opener have no frame and, like
    // the alarm popup, sit at the centre of the screen instead of its corner,
    // over a backdrop that fills the rest. Set before the first window is made.
    static void SetCentredOnScreen(bool centred);

    // The window's texts: set once at construction, applied at once and again
    // on every language change.
    void SetTexts(std::vector<home::ui::TextEntry> entries);
    const home::ui::TextTable &texts() const { return m_texts; }
    // The window's commands, registered at construction.
    home::ui::CommandTable &commands() { return m_commands; }

    QList<home::ui::SkinBackground> &backgrounds() { return m_backgrounds; }
    QLabel *noticeLabel() const { return m_noticeLabel; }
    QLabel *clockLabel() const { return m_clockLabel; }
    QTimer *tickTimer() const { return m_tickTimer; }
    QStringList noticeQueue() const { return m_noticeQueue; }
    int noticePeriod() const { return m_noticePeriod; }
    int refreshPeriod() const { return m_refreshPeriod; }
    int everyTick() const { return m_everyTick; }

public slots:
    void TimeUpdate();
    void ExcuteCommand(int iIndex);
    void ExcuteCellClicked(int iRow, int iCol);
    void ExcuteComboxChange(int index);

protected:
    // Ticks between two calls of OnTick(1); 0 or less: never.
    void SetRefreshPeriod(int ticks) { m_refreshPeriod = ticks; }
    // Greater than 0: OnTick(2) at every tick.
    void SetEveryTick(int value) { m_everyTick = value; }
    // Ticks between two notice line steps; -1 or 0: not stepped.
    void SetNoticePeriod(int ticks) { m_noticePeriod = ticks; }

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Factors for positions a window computes itself; nothing changes them.
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;

private:
    void stepNoticeLine();
    bool showsClock() const;

    int m_noticePeriod = -1;
    int m_refreshCounter = 0;
    int m_noticeCounter = 0;
    int m_refreshPeriod = -1;
    int m_everyTick = -1;
    QLabel *m_noticeLabel = nullptr;
    QStringList m_noticeQueue;
    QList<home::ui::SkinBackground> m_backgrounds;
    QTimer *m_tickTimer = nullptr;
    QLabel *m_clockLabel = nullptr;
    home::ui::TextTable m_texts;
    home::ui::CommandTable m_commands;
};
