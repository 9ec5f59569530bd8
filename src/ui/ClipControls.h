#pragma once
// The controls of an alarm clip, one strip a finger tall: a round play and
// pause button, the position slider with the alarm's place marked on its
// track, and the time ("0:07 / 0:40"). Drawn in the colours of the kit's
// other controls (Palette.h). A tap on the button asks to play or pause; a
// tap or a drag on the slider asks, when the finger lifts, to go to that
// place. A clip still being recorded has a red dot before its time; a note
// (a window's text, already translated) stands in for the time.
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

namespace home::ui {

class ClipControls : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit ClipControls(QWidget *parent = nullptr);

    void setPlaying(bool playing);
    bool playing() const { return m_playing; }
    void setDuration(double seconds);
    void setPosition(double seconds);
    void setAlarmMark(std::optional<double> seconds);
    void setRecording(bool recording);
    void setNote(const QString &note);

    double duration() const { return m_duration; }
    // The position shown: the player's, or the finger's while it drags.
    double shownPosition() const;
    std::optional<double> alarmMark() const { return m_alarmMark; }
    bool recording() const { return m_recording; }
    // The time text shown, or the note when there is one.
    QString timeText() const;

    // "m:ss" below an hour, "h:mm:ss" from one; negative reads as 0.
    static QString clockText(double seconds);
    // The mark of a record that has a clip, `side` pixels square: a play
    // triangle on a small plate, in the controls' colours.
    static QPixmap clipMark(int side);

    // Where the parts lie in the strip.
    QRect buttonRect() const;
    QRect trackRect() const;
    QRect timeRect() const;
    // The slider's place of a time and the time of a place on it.
    int xOf(double seconds) const;
    double secondsAt(int x) const;

signals:
    void playPauseClicked();
    void seekRequested(double seconds);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QSize sizeHint() const override { return {320, kHeight}; }

private:
    int timeWidth() const;

    bool m_playing = false;
    bool m_recording = false;
    double m_duration = 0;
    double m_position = 0;
    std::optional<double> m_alarmMark;
    std::optional<double> m_dragTo;
    QString m_note;
};

} // namespace home::ui
