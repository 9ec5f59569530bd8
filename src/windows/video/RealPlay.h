#pragma once
// CRealPlay: the window in which the user watches the home's IP cameras.
//
// The cameras (every IP camera terminal of the mirror, in the mirror's order)
// are listed eight to a page on the skin buttons "video1" .. "video8"; the
// selected one plays in a CPlayWidget laid over the skin's "video" area. Only
// one camera plays at a time. The window draws a round pan/tilt pad itself;
// the skin adds the zoom buttons "add" and "sub" (auto-repeating), the page
// buttons "leftpage" and "rightpage" and "reback". Playing, stopping and
// steering go through the server link's camera operations.
//
// Object name "realpaly" (sic). An alarm stops the playing camera before the
// alarm window opens the zone's own.
#include "MyWidget.h"
#include "CameraButtons.h"
#include "RoundPad.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

class CClient;
class CPlayWidget;
class MyPushButton;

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

    // `link` is the server link whose cameras the window plays.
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

public slots:
    // Stops the playing camera for the alarm window; the selection stays, so
    // pressing the same camera button again does not restart it.
    void StopCurrentCamera();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerCommands();
    void ShowPage();
    void SelectCamera(const QString &name);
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
};
