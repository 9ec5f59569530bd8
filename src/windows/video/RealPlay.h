#pragma once
// CRealPlay: the window in which the user watches the home's IP cameras, in
// one of two views.
//
// The single view: the cameras (every IP camera terminal of the house, in
// the terminal table's order) are listed eight to a page on the skin buttons
// "video1" .. "video8"; the selected one plays in a CPlayWidget laid over the
// skin's "video" area, on the stream the video quality choice names. Only
// one camera plays at a time there. The window draws a round pan/tilt pad
// itself; the skin adds the zoom buttons "add" and "sub" (auto-repeating),
// the page buttons "leftpage" and "rightpage", "wall" and "reback".
//
// The camera wall ("wall"): the cameras 2 x 2 or 3 x 3 to a page
// (home::ui::CameraWall over the skin's "wallarea"), all of the page
// playing their sub-streams at once, each with its name, its state and the
// time of its last picture. "grid2" and "grid3" choose the size (kept in
// the settings file), "wallleft" and "wallright" turn the pages, "tour"
// turns them by itself every few seconds (the settings file's "walltour").
// A tap on a cell shows that camera alone in the single view; there "reback"
// and "single" go back to the wall. Switching views never shows black while
// the next stream starts: the camera's last picture stays until the new
// stream's first one comes.
//
// The window follows the house: a camera whose terminal goes leaves the
// lists (and stops), one that comes joins them; the cells name their
// cameras by the rooms that show them. Playing, stopping and steering go
// through the server link's camera operations.
//
// Object name "realpaly" (sic). An alarm stops the playing cameras, the
// single view's or the whole wall, before the alarm window opens the
// zone's own; the wall plays again when the alarm window hides.
#include "MyWidget.h"
#include "CameraButtons.h"
#include "RoundPad.h"

#include <QTimer>

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

class CClient;
class CPlayWidget;
class MyPushButton;

namespace home::ui {
class CameraWall;
}

class CRealPlay : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int CamerasPerPage = 8;
    // Commands of the centre button, which the camera client passes on as is.
    static constexpr int CentreOnCode = 12;
    static constexpr int CentreOffCode = 32;
    // Pad states besides the four directions of home::ui::RoundPad.
    static constexpr int PadIdle = 0;
    static constexpr int PadCentre = 5;

    // `link` is the server link whose cameras the window plays. The window
    // opens in the single view.
    CRealPlay(QWidget *parent, CClient &link);
    ~CRealPlay() override;

    // A disabled button (a slot without a camera) does nothing.
    void OnCommand(const QString &name, int value) override;

    // ---- state, for whoever needs to look --------------------------------------------
    int Page() const { return m_cameraButtons.page(); }
    // Index of the playing camera among the page's buttons, -1 for none.
    int CurrentCamera() const { return m_cameraButtons.slotPage().selected(); }
    int PadState() const { return m_padState; }
    const std::vector<QString> &Cameras() const { return m_cameraButtons.cameras(); }
    // The page's buttons that carry a camera, in order.
    QList<MyPushButton *> PageButtons() const;
    CPlayWidget *View() const { return m_view; }
    const home::ui::RoundPad &Pad() const { return m_pad; }

    // The camera wall is shown (else the single view).
    bool WallShown() const { return m_wallShown; }
    home::ui::CameraWall *Wall() const { return m_wall; }
    // The tour turns the wall's pages.
    bool Touring() const { return m_touring; }
    QTimer &TourTimer() { return m_tourTimer; }
    // The wall's cameras are stopped for an alarm until the alarm window hides.
    bool HeldForAlarm() const { return m_heldForAlarm; }
    // The name the wall gives camera `key`: the first room that shows it,
    // else its address.
    QString CameraName(const QString &key) const;

public slots:
    // Stops the playing camera for the alarm window; the selection stays, so
    // pressing the same camera button again does not restart it.
    void StopCurrentCamera();
    // The tour's timer: the wall's next page, from the last round to the first.
    void TourStep();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerCommands();
    void subscribe();
    void ShowPage();
    void SelectCamera(const QString &name);
    // Plays `key` in the single view, its last picture shown until the
    // stream's first.
    void PlaySingle(const QString &key);
    void StopSingle();

    // ---- the two views ------------------------------------------------------------------
    void makeWall(const QRect &area);
    void showControlsOf(bool wall);
    void ShowWall();
    // The single view with camera `key` (its page turned to it).
    void ShowSingleFrom(const QString &key);
    void ChooseSide(int side);
    void SetTouring(bool on);
    void showWallPage();
    void applyWallTexts();

    // ---- the house ----------------------------------------------------------------------
    // The cameras of the house, again: both views follow.
    void RefreshCameras();
    // The wall stops for the alarm window, which it watches to play again.
    void HoldForAlarm();
    void ResumeAfterAlarm();
    void watchAlarmWindow();

    // Sends one pan/tilt/zoom code to the playing camera.
    void SendToCurrent(int code);
    // Runs the command of the pad's state with `value` (1 press, 0 release).
    void PadAction(int value);
    void LoadPadPictures();

    // The link outlives the window in the program; a window left over after
    // the link has gone (end of the program, tests) then does nothing.
    QPointer<CClient> m_link;
    home::ui::RoundPad m_pad;
    int m_padState = PadIdle;
    bool m_centreOn = false;
    CPlayWidget *m_view = nullptr;
    home::ui::CameraButtons m_cameraButtons;
    // The single view's camera is playing (an alarm or the wall stopped it
    // otherwise; the selection stays).
    bool m_singlePlaying = false;

    home::ui::CameraWall *m_wall = nullptr;
    bool m_wallShown = false;
    // The single view was reached from the wall: "reback" goes back to it.
    bool m_singleFromWall = false;
    bool m_touring = false;
    bool m_heldForAlarm = false;
    QTimer m_tourTimer;
    QPointer<QWidget> m_alarmWindow;
};
