#pragma once
// CControler, the infrared remote pad of the room window: a round direction
// pad (up, down, left, right and a centre key) painted from the remote's
// pictures, and up to eighteen picture keys laid out for the kind of remote.
// The house's transceivers know the infrared codes; the pad sends the server
// one key code per press (see wire::remoteControlCode).
//
// The room window makes the pad once, as a hidden panel over its camera
// column, sets it up for the selected device and shows it.
#include "MyWidget.h"
#include "RoundPad.h"

#include <QPointer>

#include <array>

class CClient;
class MyPushButton;

class CControler : public MyWidget
{
    Q_OBJECT
public:
    // Remote kinds. Appliances carry their kind in the device record; every
    // curtain gets the curtain pad; any other kind gets the plain pad.
    enum Kind {
        Television = 1,
        AirConditioner = 2,
        DvdPlayer = 3,
        Projector = 4,
        ProjectionScreen = 5, // up and down only
        AudioSet = 6,
        Curtain = 7,
    };

    // What the pad shows. The DVD and curtain pads alternate their look at
    // each click of the centre key (play/pause, open/close).
    enum PadState {
        Idle = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
        Centre = 5,
        IdleAlternate = 8,
        CentreAlternate = 9,
    };

    static constexpr int KeyButtonCount = 18;
    // The key number of the first picture key, "control6".
    static constexpr int FirstButtonKey = 6;
    // Key number sent for a release after a press off the pad's zones.
    static constexpr int NoKey = 0;
    // Where the room window places the panel.
    static constexpr QRect PanelPlace{25, 55, 320, 360};

    // Made by the room window with itself as parent; sends through `link`.
    CControler(QWidget *parent, CClient &link);

    // Sets the pad up for the device `deviceKey` with a remote of `kind`:
    // lays out the pad and the keys and returns to the idle look.
    void SetDevice(int deviceKey, int kind);

    int deviceKey() const { return m_deviceKey; }
    int kind() const { return m_kind; }
    int padState() const { return m_padState; }
    const home::ui::RoundPad &pad() const { return m_pad; }
    // Picture key j (key number j + 6).
    MyPushButton *keyButton(int j) const { return m_keys.at(j); }
    // The picture file the pad shows in `state` for the current kind.
    QString padPicture(int state) const;

signals:
    // "Back" was pressed: the pad has hidden itself and the room window
    // shows its camera column again.
    void returned();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void registerCommands();
    void layOutKeyRow(int count, double firstOffset, const char *const pictures[][2], bool truncate);
    void layOutKeyGrid(const QString &pictureFormat, int firstPicture, const char *const colourKeys[3]);
    void loadPadPictures();
    void sendKey(int key);

    QPointer<CClient> m_link;
    home::ui::RoundPad m_pad;
    std::array<MyPushButton *, KeyButtonCount> m_keys{};
    int m_deviceKey = 0;
    int m_kind = 0;
    int m_padState = Idle;
    // Set by a press the pad refuses (a side of the projection screen).
    bool m_swallowRelease = false;
};
