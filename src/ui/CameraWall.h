#pragma once
// The camera wall: the home's IP cameras side by side, 2 x 2 or 3 x 3 cells
// to a page, each cell a video view of its own under a caption with the
// camera's name, a mark of its state and the time of its last picture.
// More cameras than cells make pages. A tap on a cell reports its camera.
//
//   m_wall = new home::ui::CameraWall(this);
//   m_wall->setGeometry(area);
//   m_wall->setPlayer({.start = ..., .stop = ...});
//   m_wall->setNamer([](const QString &key) { ... });
//   m_wall->setCameras(keys);
//   m_wall->start();
//
// While the wall runs, the cameras of its page play, each into its cell on
// its sub-stream; paging and a change of grid stop the cameras that leave the
// page and start those that come. Stopping the wall stops every camera of it
// and leaves each cell its last picture. A cell that starts a camera shows
// that camera's last picture (see rememberPicture) until the new stream's
// first one comes, or black for a camera never seen.
//
// What a cell says of its camera comes from its view (the camera client's
// reachability state) and from the wall's one-second tick: a camera that
// has answered but sent no new picture for kNoSignalTicks ticks has no
// signal. Texts are the window's (setTexts), so that they are translated
// with the window.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class CPlayWidget;

namespace home::ui {

class CameraWall : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinSide = 2;
    static constexpr int kMaxSide = 3;
    static constexpr int kMaxCells = kMaxSide * kMaxSide;
    // Ticks (seconds) without a new picture before a camera has no signal.
    static constexpr int kNoSignalTicks = 5;
    // Ring slots of a cell's view: a cell shows small pictures of a
    // sub-stream, and nine of them play at once.
    static constexpr int kCellSlots = 3;
    static constexpr int kGap = 8;

    // What a cell says of its camera.
    enum class CellState {
        Idle,        // no camera, or the wall is stopped
        Connecting,  // no connection yet, or connected and no picture yet
        Unreachable, // the retry rule keeps failing
        NoSignal,    // connected, and no new picture for kNoSignalTicks ticks
        Playing,
    };

    // How the window plays a camera into a cell and stops it.
    struct Player
    {
        std::function<void(const QString &key, CPlayWidget *view)> start;
        std::function<void(const QString &key)> stop;
    };
    // The window's texts, translated: for a camera that answered and has
    // sent no picture yet, and one whose pictures stopped. While the camera
    // is sought, the view itself says "Connecting..." or "Camera unreachable".
    struct Texts
    {
        QString connecting;
        QString noSignal;
    };

    explicit CameraWall(QWidget *parent = nullptr);
    ~CameraWall() override;

    void setPlayer(Player player) { m_player = std::move(player); }
    // The name a cell shows for a camera key.
    void setNamer(std::function<QString(const QString &key)> namer);
    void setTexts(Texts texts);
    // Shows the names again (the house renamed what names a camera).
    void refreshNames();

    // Cells across and down: 2 or 3 (others are taken to the nearer). The
    // page becomes the one that holds the first camera of the page shown.
    void setSide(int side);
    int side() const { return m_side; }
    int cellsPerPage() const { return m_side * m_side; }

    // The cameras, in order. Cameras still on the page shown go on playing
    // in their cells; the page is kept when it still exists.
    void setCameras(std::vector<QString> keys);
    const std::vector<QString> &cameras() const { return m_cameras; }

    int page() const { return m_page; }
    // Pages that hold any camera; 1 without cameras.
    int pageCount() const;
    // Shows page `page` (taken into 0 .. pageCount() - 1).
    void showPage(int page);
    // One page on or back; false at the last or first page.
    bool forward();
    bool back();
    // One page on, from the last to the first (the tour).
    void nextPageAround();

    // The page's cameras play.
    void start();
    // Every camera of the wall stops; the cells keep their pictures.
    void stop();
    bool isRunning() const { return m_running; }

    // ---- the cells of the page shown ------------------------------------
    // Cells that carry a camera.
    int shownCells() const;
    QString cellKey(int cell) const;
    CPlayWidget *cellView(int cell) const;
    CellState cellState(int cell) const;
    QString cellName(int cell) const;
    // "hh:mm:ss" of the client clock when its camera's last picture came;
    // empty before the first.
    QString cellTime(int cell) const;
    // The cell's place in the wall, and the part its caption takes.
    QRect cellRect(int cell) const;
    QRect captionRect(int cell) const;
    // The cell at `point` (wall coordinates) that carries a camera, or -1.
    int cellAt(const QPoint &point) const;

    // The last picture seen of a camera, for the view that plays it next.
    void rememberPicture(const QString &key, const QImage &picture);
    QImage pictureOf(const QString &key) const;
    // Shows the last picture of `key` on `view`, or black for none.
    void showPictureOf(const QString &key, CPlayWidget *view) const;

    const QTimer &tickTimer() const { return m_tick; }
    QTimer &tickTimer() { return m_tick; }

signals:
    void cellTapped(const QString &key);

public slots:
    // The wall's second: the cells' picture times and who has no signal.
    void tick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Cell;

    // Gives the cells the cameras of the page shown, stopping and starting
    // what changes while the wall runs.
    void assignPage();
    void layoutCells();
    void startCell(int cell);
    void stopCell(int cell);
    void updateCell(int cell);
    int cellOf(const QWidget *cell) const;
    int firstIndex() const { return m_page * cellsPerPage(); }

    int m_side = kMinSide;
    int m_page = 0;
    bool m_running = false;
    std::vector<QString> m_cameras;
    std::array<Cell *, kMaxCells> m_cells{};
    Player m_player;
    std::function<QString(const QString &key)> m_namer;
    Texts m_texts;
    std::map<QString, QImage> m_pictures;
    QTimer m_tick;
};

} // namespace home::ui
