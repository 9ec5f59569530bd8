#pragma once
// Plays an alarm clip (a fragmented MP4 of H.264, see clips/ClipWriter.h)
// into a video view: the file read through libavformat, each packet turned
// into an Annex B frame (the h264_mp4toannexb filter) and decoded by the
// program's own decoder into the view's ring, at the clip's pace from the
// packets' timestamps.
//
//   CClipPlayer player;
//   player.SetView(view);
//   player.SetStillRecording([&] { return clips.isRecording(time, zone); });
//   if (player.Open(path)) player.Play();
//
// A clip still being recorded plays as far as it has been written: at the
// end of the file, while the recording goes on or the file has grown since
// it was opened, the player waits (polling the file's size, or told by
// ReadOn) and, once the file is longer, opens it again at the last frame
// shown and plays on; its duration grows with it. A file that cannot be read
// as an H.264 clip (empty, garbage, cut before its first picture, another
// format) leaves the player in CannotPlay. Only the mov demuxer and plain
// files are let in, so that a hostile file cannot make the container
// library open anything else.
#include "H264Decoder.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CPlayWidget;

class CClipPlayer : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Closed,     // nothing opened
        Paused,     // opened, a picture shown, not advancing
        Playing,
        Waiting,    // playing, at the end of what a growing clip holds
        Ended,      // played to the end of a finished clip
        CannotPlay, // the file is no clip this player reads
    };
    Q_ENUM(State)

    // How often a player waiting at the end of a growing clip looks at the
    // file's size.
    static constexpr int kGrowthPollMs = 400;
    // The ring the player keeps in a view it sets up: pictures are shown as
    // soon as they are decoded, so a short ring does.
    static constexpr int kViewSlots = 3;

    explicit CClipPlayer(QObject *parent = nullptr);
    ~CClipPlayer() override;

    // Where the pictures go; set up by the player when it is not. Null
    // decodes without showing (pictures are still counted).
    void SetView(CPlayWidget *view);
    CPlayWidget *View() const { return m_view; }
    // Whether the clip's recording goes on (the clips model's isRecording);
    // without it only the file's growth tells.
    void SetStillRecording(std::function<bool()> stillRecording) { m_stillRecording = std::move(stillRecording); }

    // Opens the clip and shows its first picture, paused. False, in
    // CannotPlay, when the file is no playable clip; a clip being recorded
    // that holds no picture yet waits for its first instead (true).
    bool Open(const QString &path);
    void Close();

    void Play();
    void Pause();
    // From the key frame at or before `seconds`, decoded forward to the
    // frame at `seconds` (within the clip), which is shown; the player
    // keeps playing or stays paused. False when nothing is open.
    bool Seek(double seconds);
    // Reads and shows the next frame at once, whatever the clock: a step
    // while paused. False at the end of what the file holds.
    bool StepFrame();
    // The file grew (the recorder wrote fragments): a player waiting at the
    // end reads on now instead of at its next look.
    void ReadOn();

    State state() const { return m_state; }
    bool IsPlaying() const { return m_state == State::Playing || m_state == State::Waiting; }
    const QString &Path() const { return m_path; }
    // Seconds from the clip's first picture: of the picture shown, and of
    // the clip as far as it is written.
    double Position() const { return m_position; }
    double Duration() const { return m_duration; }
    // Where the alarm came, in seconds from the clip's start, when the
    // clip says.
    std::optional<double> AlarmMark() const { return m_alarmMark; }
    // Pictures decoded and shown (or counted without a view) since Open;
    // a seek's pictures decoded on the way to its target are not shown.
    std::uint64_t FramesShown() const { return m_framesShown; }
    // Times the file was opened again to read what was added to it.
    int Reopens() const { return m_reopens; }

signals:
    void stateChanged(CClipPlayer::State state);
    void positionChanged(double seconds);
    void durationChanged(double seconds);
    // The end of a finished clip was played.
    void ended();

private:
    struct Demuxer;
    struct Frame
    {
        std::vector<std::uint8_t> annexB;
        std::int64_t pts = 0; // in the stream's time base, from the clip's start
        bool key = false;
    };
    enum class Read { Frame, End, Error };

    bool openDemuxer(bool reopening);
    Read readFrame(Frame &frame);
    bool decode(const Frame &frame, bool show);
    void present(const Frame &frame);
    double secondsOf(std::int64_t pts) const;
    void updateDuration();
    void setState(State state);
    void fail();

    void scheduleNext();
    void onTick();
    // At the end of what the file holds: read on, wait or end.
    void reachedEnd();
    void lookForGrowth();
    bool fileGrew() const;
    bool stillRecording() const;
    bool reopenAtLastFrame();
    bool fetchPending();
    void restartClock();

    CPlayWidget *m_view = nullptr;
    std::function<bool()> m_stillRecording;
    std::unique_ptr<Demuxer> m_demuxer;
    CH264Decoder m_decoder;
    // Where a picture decoded and not shown goes.
    std::vector<std::uint16_t> m_scratch;
    QString m_path;
    qint64 m_sizeAtOpen = 0;
    State m_state = State::Closed;
    double m_position = 0;
    double m_duration = 0;
    std::optional<double> m_alarmMark;
    std::uint64_t m_framesShown = 0;
    int m_reopens = 0;
    // The pts of the last frame handed to the decoder, or none; pts count
    // from the clip's first frame.
    std::optional<std::int64_t> m_lastPts;
    std::optional<std::int64_t> m_firstPts; // as the file has it
    // After opening the file again: frames up to this one were played.
    std::optional<std::int64_t> m_skipThrough;
    double m_timeBase = 0; // seconds per pts
    // The frame read and due next, while playing.
    std::optional<Frame> m_pending;
    // The clock of the playing: at m_clock's start the clip was at
    // m_clockStartPts.
    QElapsedTimer m_clock;
    std::int64_t m_clockStartPts = 0;
    QTimer m_tick;
    QTimer m_growthPoll;
};
