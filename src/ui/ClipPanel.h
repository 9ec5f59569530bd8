#pragma once
// An alarm clip played in a window: a video view of its own over the clip
// controls (ClipControls), and the player between them. A window lays the
// panel over its picture area and hands it a clip:
//
//   m_clip = new home::ui::ClipPanel(this);
//   m_clip->setGeometry(area);
//   m_clip->play(path, [this] { return clips.isRecording(time, zone); });
//   connect(&clips, &home::AlarmClips::grew, m_clip, ...readOn...);
//
// The panel shows itself while it holds a clip and hides on stop(). A file
// that cannot be played leaves the panel up with the kit's note for it in
// the view's middle; a clip still being recorded has the controls' red dot.
#include <QString>
#include <QWidget>

#include <functional>

class CClipPlayer;
class CPlayWidget;

namespace home::ui {

class ClipControls;

class ClipPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ClipPanel(QWidget *parent = nullptr);
    ~ClipPanel() override;

    // Opens the clip and plays it from its start; false when it cannot be
    // played (the panel shows so). `stillRecording` tells whether the
    // recording of the clip goes on.
    bool play(const QString &path, std::function<bool()> stillRecording = {});
    // Closes the clip and hides the panel.
    void stop();
    // The file grew: a player waiting at its end reads on.
    void readOn();
    // The recording ended or failed: the red dot goes.
    void recordingEnded();

    bool holdsClip() const;
    const QString &path() const;
    // The kit's text for a file that cannot be played, translated.
    static QString cannotPlayText();

    CClipPlayer &player() { return *m_player; }
    ClipControls *controls() const { return m_controls; }
    CPlayWidget *view() const { return m_view; }

signals:
    // The clip played to its end.
    void ended();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showState();

    CPlayWidget *m_view = nullptr;
    ClipControls *m_controls = nullptr;
    CClipPlayer *m_player = nullptr;
    std::function<bool()> m_stillRecording;
};

} // namespace home::ui
