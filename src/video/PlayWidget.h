#pragma once
// The video view: a ring of picture slots that the decoder fills, shown one
// per tick of the frame timer, scaled to the widget and optionally turned by
// 180 degrees for cameras mounted on the ceiling. While the view is shown the
// decoder writes pictures already scaled to its size and turned (see Fit), in
// the pixel format of a window's backing store: painting one is then a plain
// copy, which the frame timer makes straight into the backing store when
// nothing else is drawn over the view. Pictures as decoded are scaled and
// turned when painted. A small status label on top carries the camera
// client's handshake texts; while the client looks for its camera the view
// draws in its middle, in the windows' colours, "Connecting..." or "Camera
// unreachable" over the camera's address. It is the link's video surface:
// the camera window hands it to the link as the place a camera's pictures
// go, and the link names the camera on it.
//
// A view may keep its last picture when its camera stops (the camera view
// does, so that switching between streams never shows black), be given a
// still picture to show until the next one comes, ask for the camera's
// sub-stream whatever the quality choice (a cell of the camera wall), and
// draw a note of its window's ("No signal") in its middle.
#include "CameraState.h"
#include "H264Decoder.h"
#include "link/CameraClient.h"

#include <QTimer>
#include <QTransform>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class QImage;
class QLabel;
class QPainter;

class CPlayWidget : public QWidget, public home::VideoSurface
{
    Q_OBJECT
public:
    static constexpr int MaxSlotCount = 30;
    static constexpr int SlotBytes = 2048000;
    // Slots start on a cache line, so that pictures can be written to them a
    // whole line at a time past the caches.
    static constexpr std::size_t SlotAlignment = 64;

    explicit CPlayWidget(QWidget *parent = nullptr);
    ~CPlayWidget() override;

    // Slots of the ring at most, whatever Setup asks (1 to MaxSlotCount):
    // a small view that shows many cameras at once keeps less memory.
    void SetSlotLimit(int count);
    int SlotLimit() const { return m_slotLimit; }

    // Allocates the ring and starts the frame timer (1000 / frameRate ms).
    // Does nothing when already set up. The slot count is capped at 30; a
    // frame rate or slot count below 1 counts as 1. Always true.
    bool Setup(int frameRate, int slotCount);

    // Reserves the next slot (SlotBytes bytes, i.e. SlotBytes / 2 pixels) and
    // counts it as queued; when the ring is full the oldest queued picture is
    // dropped. Null when the view is not set up.
    std::uint16_t *AcquireSlot();

    // Gives back the slot of the last AcquireSlot, for a frame that did not
    // decode, so that the view does not show the slot's stale content.
    void ReturnSlot();

    // Size of the queued pictures (1280 x 800 after Setup); the newest slot,
    // and every slot acquired from now on, holds a picture of that size.
    void SetPictureSize(int width, int height);
    // Size of the decoded picture, and how the decoder actually laid it into
    // the newest slot (see Fit): at another size, maybe turned already.
    void SetPictureSize(int width, int height, const CH264Decoder::Fit &slotPicture);

    // How the decoder should lay pictures into slots so that painting them is
    // a plain copy: the view's size in device pixels, turned when reverse is
    // set, in 32-bit pixels as a window's backing store holds them when they
    // fit a decoder's target. Nothing (zero sizes) while the view is not
    // visible, or when fitting is switched off.
    CH264Decoder::Fit Fit() const;
    // On by default; off, slots hold pictures as decoded and painting scales
    // and turns them (the costlier way, kept for comparison).
    void SetFitPictures(bool fit) { m_fitPictures = fit; }
    bool FitPictures() const { return m_fitPictures; }

    void ShowTip(const QString &text);
    void HideTip();
    // On by default. Off, the camera client's handshake texts are kept
    // (StatusLabel) but not shown: a view too small for them.
    void SetShowsTips(bool shows);

    // Off by default: Release shows black. On, the picture on screen stays
    // after Release, until a new picture comes, ShowStill or ClearPicture.
    void SetHoldLastPicture(bool hold) { m_holdLastPicture = hold; }
    bool HoldsLastPicture() const { return m_holdLastPicture; }
    // Shows `picture` (as it is to be seen: upright, any size, scaled when
    // painted) until the next picture of a camera; a null picture shows black.
    void ShowStill(const QImage &picture);
    void ClearPicture() { ShowStill(QImage()); }
    // What the view shows of its picture, at the view's size in device
    // pixels and turned as painted; null without a picture.
    QImage ShownPicture() const;

    // On, a camera plays its sub-stream here whatever the quality choice.
    void SetSubStreamOnly(bool on) { m_subStreamOnly = on; }
    bool SubStreamOnly() const { return m_subStreamOnly; }
    int StreamFor(int qualityChoice) const override;

    // A line of the window's (already translated) drawn where the camera's
    // state would be while no state is drawn, over the picture; empty: none.
    void SetNote(const QString &note);
    QString Note() const { return m_note; }
    // On by default: the camera's address goes under the state's text.
    void SetShowsAddress(bool shows);

    // The camera's address as the house names it ("192.168.1.65:80"),
    // shown under the state's text; kept until another camera is named.
    void SetCameraAddress(const QString &address) override;
    QString CameraAddress() const { return m_cameraAddress; }
    // What the camera client says of its camera. Connecting and Unreachable
    // are drawn over the view; the other states draw nothing.
    void SetCameraState(CameraState state);
    CameraState ShownCameraState() const { return m_cameraState; }
    // The lines drawn for the state, translated: its text, then the address
    // when there is one. Empty when the state draws nothing.
    QString StateText() const;
    // Where the view draws them; empty when it draws nothing.
    QRect StateRect() const;

    void SetReverse(bool reverse) { m_reverse = reverse; }
    bool IsReverse() const { return m_reverse; }

    // Stops the timer, frees the ring; the view shows only its black background.
    void Release();

    bool IsSetup() const { return m_initialised; }
    int SlotCount() const { return m_slotCount; }
    int QueuedCount() const { return m_queued; }
    int FrameRate() const { return m_frameRate; }
    int PictureWidth() const { return m_pictureWidth; }
    int PictureHeight() const { return m_pictureHeight; }
    // The picture on screen, or null: as decoded, or as fitted to the view.
    const QImage *CurrentPicture() const { return m_currentPicture.get(); }
    // The picture on screen is turned by 180 degrees already.
    bool CurrentPictureTurned() const { return m_currentTurned; }
    // Pictures handed in by SetPictureSize while a slot was queued for them.
    std::uint64_t PicturesReceived() const { return m_picturesReceived; }
    // Pictures of a camera the frame timer put on screen.
    std::uint64_t PicturesShown() const { return m_picturesShown; }
    // Pictures the frame timer copied straight into the window's backing
    // store, without a paint event (see copyToBackingStore).
    std::uint64_t DirectPaints() const { return m_directPaints; }
    QLabel *StatusLabel() const { return m_statusLabel; }
    const QTimer &FrameTimer() const { return m_frameTimer; }

signals:
    // SetCameraState changed the state.
    void cameraStateChanged(CameraState state);

public slots:
    // Shows the oldest queued picture, if any.
    void onTimeOut();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct AlignedFree
    {
        void operator()(std::uint16_t *pixels) const;
    };
    using PixelBuffer = std::unique_ptr<std::uint16_t[], AlignedFree>;
    static PixelBuffer allocatePixels();

    static bool pictureFitsSlot(const CH264Decoder::Fit &picture);
    // A picture fitted to the view and upright as shown is a plain copy of
    // its rows into the window's backing store: the tick does that copy and
    // flushes the view's area itself, which spares the toolkit's repaint
    // (dirty regions, a paint event, a painter's set-up) on every picture.
    // Only when nothing else draws over the view: no child shown, no widget
    // stacked above it overlapping it, the view whole inside its parents.
    // False, with nothing shown, when it cannot; the tick then repaints.
    bool copyToBackingStore();
    bool drawsAlone() const;
    void paintPicture(QPainter &painter, const QRect &area) const;
    bool showsState() const;
    // The state's panel and its lines, as fitted to the view.
    struct StateLayout
    {
        QRect panel;
        QFont titleFont;
        QFont addressFont;
        QString title;
        QString address;
        QRect titleLine;
        QRect addressLine;
    };
    StateLayout stateLayout() const;
    void paintState(QPainter &painter) const;

    bool m_initialised = false;
    bool m_reverse = false;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_slotSize = 0;
    int m_frameRate = 0;
    int m_slotCount = 0;
    int m_queued = 0;
    int m_writeIndex = 0;
    int m_readIndex = 0;
    int m_lastAcquired = -1; // slot of the last AcquireSlot while still queued
    std::array<PixelBuffer, MaxSlotCount> m_slots;
    // What each slot holds: size, pixel format and whether it is turned already.
    std::array<CH264Decoder::Fit, MaxSlotCount> m_slotPictures{};
    bool m_fitPictures = true;
    bool m_currentTurned = false;
    // The picture on screen is a still: drawn as it is, never turned.
    bool m_currentIsStill = false;
    bool m_holdLastPicture = false;
    bool m_subStreamOnly = false;
    bool m_showsAddress = true;
    bool m_showsTips = true;
    int m_slotLimit = MaxSlotCount;
    QString m_note;
    std::uint64_t m_picturesReceived = 0;
    std::uint64_t m_picturesShown = 0;
    std::uint64_t m_directPaints = 0;
    std::unique_ptr<QImage> m_currentPicture;
    PixelBuffer m_displayBuffer;
    QTransform m_rotation;
    QTimer m_frameTimer;
    QLabel *m_statusLabel = nullptr;
    CameraState m_cameraState = CameraState::Stopped;
    QString m_cameraAddress;
};
