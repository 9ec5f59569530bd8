#pragma once
// The picture button every clickable control of the client is made of. It
// draws one of its pictures (chosen by index: 0 normal, 1 pressed or
// selected, 3 disabled or right half pressed) scaled to its size, with an
// optional text on top, and reports everything through excute(int):
//   push button  - 0 at release;
//   toggle       - the new state (1 or 0) at press;
//   auto-repeat  - 1 at press, 1 every 100 ms once held for 1.5 s, and at
//                  release 0 (short press) or 12 (after repeating).
#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QTimer;

class MyPushButton : public QWidget
{
    Q_OBJECT
public:
    // Behaviours (SetMode).
    enum Mode { PushMode = 1, ToggleMode = 2 };
    // Picture indices by convention.
    enum Picture { NormalPicture = 0, PressedPicture = 1, DisabledPicture = 3 };
    // Values excute() reports.
    enum Report {
        Released = 0,            // a push button let go (or a toggle switched off)
        Pressed = 1,             // a press, a toggle switched on, or a repeat step
        PressedWhileRepeating = 10,
        ReleasedAfterRepeat = 12,
    };
    static constexpr int FirstRepeatMs = 1500;
    static constexpr int NextRepeatMs = 100;
    static constexpr int PressedShift = 3;

    explicit MyPushButton(const QString &text, QWidget *parent = nullptr);

    // Sets the picture for `index` (a missing file gives an empty picture).
    // The first picture ever given moves the button to its parent's origin
    // and sizes it one pixel larger than the picture in each direction.
    // Only the file's header is read here; the picture is decoded the first
    // time it is drawn, so that windows built long before they are shown
    // (the home screen behind the sign-in) cost little to build.
    void SetImage(int index, const QString &path);
    int ImageIndex() const { return m_imageIndex; }
    QString ImagePath(int index) const;
    bool HasImage(int index) const { return m_imageFiles.contains(index); }

    // The button's own enabled state; the widget itself stays enabled so that
    // disabled toggles still toggle. Shows picture 0 or 3.
    void SetEnable(bool enabled);
    bool IsEnable() const { return m_enabled; }

    void SetText(const QString &text);
    QString Text() const { return m_text; }
    void SetTextColor(const QColor &color);
    QColor TextColor() const { return m_textColor; }

    void SetMode(int mode);
    int Mode() const { return m_mode; }
    void SetSound(bool on);
    bool IsSound() const { return m_sound; }
    void SetAutoRepeat(bool on);
    bool IsAutoRepeat() const { return m_autoRepeat; }

    // Splits the face into two halves; the text "ON|OFF" puts ON on the left
    // and OFF on the right.
    void SetSplitText();
    bool IsSplit() const { return m_split; }

    // Draws the text at the bottom edge, moved down by `offset`.
    void SetTextOffset(int offset);
    int TextOffset() const { return m_textOffset; }
    bool IsTextAtBottom() const { return m_textAtBottom; }

    // Free for the window's use.
    int tag = -1;
    // After a press: 1 for the left half (or the whole face), 0 for the right.
    int pressedHalf = -1;
    QString userText;

signals:
    void excute(int iIndex);

public slots:
    void SetImageIndex(int index);
    void TimeAuto();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasDistinctPressedPicture() const { return m_imagePath0 != m_imagePath1; }
    // The picture drawn for the current index (picture 0 when it has none),
    // decoded on first use; null when there is none.
    const QPixmap *shownPicture();
    void shiftPressed(bool pressed);

    bool m_repeating = false;
    bool m_sound = true;
    bool m_autoRepeat = false;
    bool m_enabled = true;
    bool m_textAtBottom = false;
    bool m_split = false;
    int m_textOffset = 0;
    int m_mode = PushMode;
    QString m_text;
    QString m_imagePath0;
    QString m_imagePath1;
    QMap<int, QString> m_imageFiles; // every picture given, by index
    QMap<int, QPixmap> m_images;     // the ones decoded so far
    bool m_sized = false;
    QColor m_textColor = Qt::black;
    int m_imageIndex = 0;
    QTimer *m_repeatTimer = nullptr;
    // Whether the press moved the button for the pressed look, so the release
    // moves it back exactly once even if the pictures or state changed meanwhile.
    bool m_shifted = false;
};
