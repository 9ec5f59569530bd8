/*
 * Shows a list of cameras as a square grid of cells, one page at a time. All the cells are made
 * once and reused: a change of grid side, page or list ends in assignPage(), which stops,
 * reassigns, lays out and starts cells as needed. While the wall runs, a timer compares each
 * view's count of shown pictures with the last one seen, to tell a live camera from a silent one.
 * A cell's state is not stored but worked out by cellState() from the view and that silence. The
 * last picture of each camera is kept by key, so it can be shown again before new ones arrive.
 */
#include "CameraWall.h"

#include "ClickSound.h"
#include "Palette.h"
#include "PlayWidget.h"
#include "clock/ClientClock.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace home::ui {

namespace {

// Caption heights by grid side; the picture below keeps 16:9.
int captionHeightFor(int side)
{
    return side <= 2 ? 24 : 20;
}

// The mark of a cell's state.
const QColor kPlayingMark{0x3d, 0xd6, 0x8c};
const QColor kConnectingMark{0xf2, 0xb5, 0x3a};
const QColor kTroubleMark{0xef, 0x5b, 0x5b};

QColor markOf(CameraWall::CellState state)
{
    switch (state) {
    case CameraWall::CellState::Playing:
        return kPlayingMark;
    case CameraWall::CellState::Connecting:
        return kConnectingMark;
    case CameraWall::CellState::Unreachable:
    case CameraWall::CellState::NoSignal:
        return kTroubleMark;
    case CameraWall::CellState::Idle:
        break;
    }
    return palette::kInkDisabled;
}

} // namespace

// One cell: the caption drawn here, the picture in a view of its own below
// it, so that nothing is ever drawn over the picture and the view can put
// each picture straight on the screen.
class CameraWall::Cell : public QWidget
{
public:
    explicit Cell(CameraWall *wall)
        : QWidget(wall)
        , m_wall(wall)
        , view(new CPlayWidget(this))
    {
        view->SetHoldLastPicture(true);
        view->SetSubStreamOnly(true);
        view->SetSlotLimit(kCellSlots);
        view->SetShowsAddress(false);
        // The handshake's texts do not fit a cell; the state and "No signal" say enough.
        view->SetShowsTips(false);
        // A cell stays hidden until assignPage() gives it a camera.
        hide();
    }

    void place(const QRect &rect, int captionHeight)
    {
        m_captionHeight = captionHeight;
        setGeometry(rect);
        // One pixel stays free at the left, right and bottom, where the border painted by
        // paintEvent() shows.
        view->setGeometry(1, captionHeight, rect.width() - 2, rect.height() - captionHeight - 1);
        // The view's own state texts, sized to the cell like the caption.
        QFont stateFont = font();
        stateFont.setPixelSize(std::max(10, captionHeight * 3 / 5));
        view->setFont(stateFont);
        update();
    }

    QRect caption() const { return QRect(0, 0, width(), m_captionHeight); }

    CameraWall *m_wall;
    CPlayWidget *view;
    QString key;
    QString name;
    QString time;
    // Set from startCell() to stopCell(). It says that the camera was asked for, not that pictures
    // arrive.
    bool playing = false;
    // The view's picture count when it was last seen to change; a different count at a tick means
    // new pictures.
    std::uint64_t shownAtTick = 0;
    // Ticks in a row without a new picture, counted once the camera has answered.
    int quietTicks = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The frame around the picture and the caption's strip.
        painter.fillRect(rect(), palette::kPanelBorder);
        painter.fillRect(caption().adjusted(1, 1, -1, 0), palette::kPanel);

        const CellState state = m_wall->cellState(m_wall->cellOf(this));
        // A caption 24 high gives a mark 8 wide, so the text starts at 7 + 8 + 6 = 21.
        const int mark = std::max(6, m_captionHeight / 3);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(markOf(state));
        const int markLeft = 7;
        painter.drawEllipse(QRectF(markLeft, (m_captionHeight - mark) / 2.0, mark, mark));

        QFont timeFont = font();
        timeFont.setBold(false);
        timeFont.setPixelSize(std::max(9, m_captionHeight / 2));
        QFont nameFont = timeFont;
        nameFont.setBold(true);
        nameFont.setPixelSize(std::max(10, m_captionHeight * 11 / 20));
        const QFontMetrics timeMetrics(timeFont);
        const int timeWidth = time.isEmpty() ? 0 : timeMetrics.horizontalAdvance(time);
        const int textLeft = markLeft + mark + 6;
        const int right = width() - 7;
        if (!time.isEmpty()) {
            painter.setFont(timeFont);
            painter.setPen(palette::kInkSoft);
            painter.drawText(QRect(right - timeWidth, 0, timeWidth, m_captionHeight), Qt::AlignRight | Qt::AlignVCenter,
                             time);
        }
        painter.setFont(nameFont);
        painter.setPen(palette::kInk);
        // The name gets what the time leaves, less a gap of 8, and is cut with an ellipsis. In a
        // cell 322 wide with a mark of 8 and no time that is 315 - 21 = 294.
        const int nameWidth = std::max(0, right - textLeft - (timeWidth ? timeWidth + 8 : 0));
        painter.drawText(QRect(textLeft, 0, nameWidth, m_captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameWidth));
    }

    // A tap on the picture or the caption: the press and the release in the
    // cell (the view leaves its mouse events to the cell).
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        if (m_pressed)
            ClickSound::play();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Letting go outside the cell cancels the tap, and a cell without a camera reports none.
        const bool tapped = m_pressed && rect().contains(event->position().toPoint()) && !key.isEmpty();
        m_pressed = false;
        if (tapped)
            emit m_wall->cellTapped(key);
    }

private:
    int m_captionHeight = 20;
    bool m_pressed = false;
};

CameraWall::CameraWall(QWidget *parent)
    : QWidget(parent)
{
    for (int i = 0; i < kMaxCells; ++i) {
        m_cells[i] = new Cell(this);
        // A cell keeps its index for life, whichever camera it shows, so the captured i stays
        // right.
        connect(m_cells[i]->view, &CPlayWidget::cameraStateChanged, this, [this, i] { updateCell(i); });
    }
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &CameraWall::tick);
}

CameraWall::~CameraWall()
{
    // Playing cameras are stopped here, while the members stopCell() uses still exist; the cells
    // themselves are deleted later, by QWidget's destructor.
    stop();
}

int CameraWall::cellOf(const QWidget *cell) const
{
    // A widget that is no cell gives -1, which cellState() answers with Idle.
    const auto it = std::find(m_cells.begin(), m_cells.end(), cell);
    return it == m_cells.end() ? -1 : int(it - m_cells.begin());
}

void CameraWall::setNamer(std::function<QString(const QString &key)> namer)
{
    m_namer = std::move(namer);
    refreshNames();
}

void CameraWall::setTexts(Texts texts)
{
    m_texts = std::move(texts);
    for (int i = 0; i < kMaxCells; ++i)
        updateCell(i);
}

void CameraWall::refreshNames()
{
    for (Cell *cell : m_cells) {
        // Without a namer the key itself is shown.
        cell->name = cell->key.isEmpty() || !m_namer ? cell->key : m_namer(cell->key);
        cell->update(cell->caption());
    }
}

void CameraWall::setSide(int side)
{
    side = std::clamp(side, kMinSide, kMaxSide);
    if (side == m_side)
        return;
    // Taken before m_side changes, so that the first camera shown stays in view. If that is camera
    // 12 and a page now holds 9, the page becomes 12 / 9 = 1, cameras 9 to 17.
    const int first = firstIndex();
    m_side = side;
    m_page = first / cellsPerPage();
    assignPage();
}

void CameraWall::setCameras(std::vector<QString> keys)
{
    m_cameras = std::move(keys);
    // A shorter list may have lost the present page. pageCount() is at least 1, so the upper bound
    // never falls below 0.
    m_page = std::clamp(m_page, 0, pageCount() - 1);
    assignPage();
}

int CameraWall::pageCount() const
{
    const int count = static_cast<int>(m_cameras.size());
    // Rounded up: 10 cameras at 4 a page give (10 + 3) / 4 = 3 pages. An empty list still has one
    // page.
    return count == 0 ? 1 : (count + cellsPerPage() - 1) / cellsPerPage();
}

void CameraWall::showPage(int page)
{
    page = std::clamp(page, 0, pageCount() - 1);
    if (page == m_page)
        return;
    m_page = page;
    assignPage();
}

bool CameraWall::forward()
{
    if (m_page + 1 >= pageCount())
        return false;
    showPage(m_page + 1);
    return true;
}

bool CameraWall::back()
{
    if (m_page == 0)
        return false;
    showPage(m_page - 1);
    return true;
}

void CameraWall::nextPageAround()
{
    // After the last page comes page 0; with a single page showPage() finds nothing to change.
    showPage(m_page + 1 < pageCount() ? m_page + 1 : 0);
}

void CameraWall::assignPage()
{
    // Entries past the page or the end of the list stay empty, which stops and hides their cells
    // below.
    std::array<QString, kMaxCells> wanted;
    for (int i = 0; i < cellsPerPage(); ++i) {
        const int index = firstIndex() + i;
        if (index < static_cast<int>(m_cameras.size()))
            wanted[i] = m_cameras[index];
    }
    // First every camera that leaves its cell stops, then the cells take
    // their new cameras: a camera that moves to another cell is stopped in
    // its old one before it starts in the new one.
    for (int i = 0; i < kMaxCells; ++i) {
        // A camera that keeps its cell is left playing. The cell's key must still be the old one
        // here, as stopCell() stops and remembers the picture by it.
        if (m_cells[i]->playing && m_cells[i]->key != wanted[i])
            stopCell(i);
    }
    for (int i = 0; i < kMaxCells; ++i) {
        Cell *cell = m_cells[i];
        if (cell->key != wanted[i]) {
            cell->key = wanted[i];
            cell->name = cell->key.isEmpty() || !m_namer ? cell->key : m_namer(cell->key);
            // The time and the note belonged to the camera that was here before; the still below
            // replaces its picture as well.
            cell->time.clear();
            cell->view->SetNote({});
            showPictureOf(cell->key, cell->view);
        }
        cell->setVisible(!wanted[i].isEmpty());
    }
    layoutCells();
    // On a wall that is not running the cells only get their cameras, and start() plays them
    // later. Cells that kept playing are passed over.
    if (m_running) {
        for (int i = 0; i < kMaxCells; ++i) {
            if (!m_cells[i]->key.isEmpty() && !m_cells[i]->playing)
                startCell(i);
        }
    }
}

void CameraWall::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void CameraWall::layoutCells()
{
    const int n = m_side;
    const int caption = captionHeightFor(n);
    // As wide as the wall allows, unless the height is the tighter bound.
    const int byWidth = (width() - (n - 1) * kGap) / n;
    // The cell width whose 16:9 picture fills a row's share of the height. A share of 205 with a
    // caption of 24 leaves 180 for the picture: 180 * 16 / 9 + 2 = 322, the 2 being the side
    // borders.
    const int byHeight = ((height() - (n - 1) * kGap) / n - caption - 1) * 16 / 9 + 2;
    // The tighter bound wins, but a cell never gets narrower than 32, even on a wall too small for
    // the grid.
    const int cellWidth = std::max(32, std::min(byWidth, byHeight));
    // The way back from width to height: 322 gives 24 + 320 * 9 / 16 + 1 = 205.
    const int cellHeight = caption + (cellWidth - 2) * 9 / 16 + 1;
    // What the grid does not use is split evenly, so it sits in the middle of the wall.
    const int left = (width() - (n * cellWidth + (n - 1) * kGap)) / 2;
    const int top = (height() - (n * cellHeight + (n - 1) * kGap)) / 2;
    for (int i = 0; i < kMaxCells; ++i) {
        // In a grid of side 3, cell 5 lies in row 1, column 2. Cells beyond the grid keep their
        // old geometry.
        const int row = i / n, column = i % n;
        if (i < n * n)
            m_cells[i]->place(QRect(left + column * (cellWidth + kGap), top + row * (cellHeight + kGap), cellWidth,
                                    cellHeight),
                              caption);
    }
}

void CameraWall::start()
{
    // A second call must not start cameras that are already playing.
    if (m_running)
        return;
    m_running = true;
    for (int i = 0; i < kMaxCells; ++i) {
        if (m_cells[i]->key.isEmpty())
            continue;
        // The freshest picture known of the camera, maybe from another view.
        if (m_pictures.count(m_cells[i]->key))
            showPictureOf(m_cells[i]->key, m_cells[i]->view);
        startCell(i);
    }
    m_tick.start();
}

void CameraWall::stop()
{
    // The cells keep their keys, so a later start() resumes the same page.
    for (int i = 0; i < kMaxCells; ++i) {
        if (m_cells[i]->playing)
            stopCell(i);
    }
    m_running = false;
    m_tick.stop();
}

void CameraWall::startCell(int i)
{
    Cell *cell = m_cells[i];
    // Set before the player is called: a state change reported during the start would otherwise be
    // read as Idle.
    cell->playing = true;
    cell->quietTicks = 0;
    // The view's count so far is the baseline, so earlier pictures do not pass for new ones at the
    // next tick.
    cell->shownAtTick = cell->view->PicturesShown();
    cell->view->SetNote({});
    if (m_player.start)
        m_player.start(cell->key, cell->view);
    updateCell(i);
}

void CameraWall::stopCell(int i)
{
    Cell *cell = m_cells[i];
    // The picture is taken from the view before the player stops the camera, for this cell or
    // another to show later.
    rememberPicture(cell->key, cell->view->ShownPicture());
    // Cleared before the player is called, so that state changes during the stop already read as
    // Idle.
    cell->playing = false;
    if (m_player.stop)
        m_player.stop(cell->key);
    cell->view->SetNote({});
    updateCell(i);
}

void CameraWall::tick()
{
    const QDateTime now = ClientClock::now();
    for (int i = 0; i < kMaxCells; ++i) {
        Cell *cell = m_cells[i];
        if (!cell->playing)
            continue;
        const std::uint64_t shown = cell->view->PicturesShown();
        const CameraState state = cell->view->ShownCameraState();
        if (state == CameraState::Connecting || state == CameraState::Unreachable || state == CameraState::Stopped) {
            // Silence counts from the camera's answer on, not while it is sought.
            cell->quietTicks = 0;
        } else if (shown != cell->shownAtTick) {
            cell->shownAtTick = shown;
            cell->quietTicks = 0;
            // Stamped only at a tick that finds new pictures. When a camera falls silent, the
            // caption keeps the time of its last ones.
            cell->time = now.isValid() ? now.toString(QStringLiteral("hh:mm:ss")) : QString();
        } else {
            // At kNoSignalTicks such ticks in a row cellState() turns to NoSignal; one new picture
            // sets the count back to 0.
            ++cell->quietTicks;
        }
        updateCell(i);
    }
}

void CameraWall::updateCell(int i)
{
    Cell *cell = m_cells[i];
    const CellState state = cellState(i);
    // The handshake's own texts are not shown in a cell: an answered camera
    // is still connecting until its first picture.
    const bool answered = cell->view->ShownCameraState() == CameraState::LoggingIn;
    // In all other states, a camera still being sought or unreachable included, the note is empty.
    cell->view->SetNote(state == CellState::NoSignal                 ? m_texts.noSignal
                        : state == CellState::Connecting && answered ? m_texts.connecting
                                                                     : QString());
    cell->update(cell->caption());
}

int CameraWall::shownCells() const
{
    // Counts cells that have a camera, whether or not it is playing.
    return static_cast<int>(std::count_if(m_cells.begin(), m_cells.end(), [](const Cell *c) { return !c->key.isEmpty(); }));
}

QString CameraWall::cellKey(int cell) const
{
    return cell >= 0 && cell < kMaxCells ? m_cells[cell]->key : QString();
}

CPlayWidget *CameraWall::cellView(int cell) const
{
    return cell >= 0 && cell < kMaxCells ? m_cells[cell]->view : nullptr;
}

CameraWall::CellState CameraWall::cellState(int i) const
{
    // A cell that is not playing is Idle whatever its view still reports.
    if (i < 0 || i >= kMaxCells || !m_cells[i]->playing)
        return CellState::Idle;
    const Cell *cell = m_cells[i];
    const bool quiet = cell->quietTicks >= kNoSignalTicks;
    switch (cell->view->ShownCameraState()) {
    case CameraState::Connecting:
        return CellState::Connecting;
    case CameraState::Unreachable:
        return CellState::Unreachable;
    case CameraState::LoggingIn:
        // Silence counts here too: a camera that answered but never sent a picture ends as
        // NoSignal instead of connecting forever.
        return quiet ? CellState::NoSignal : CellState::Connecting;
    case CameraState::Playing:
        return quiet ? CellState::NoSignal : CellState::Playing;
    case CameraState::Stopped:
        break;
    }
    return CellState::Idle;
}

QString CameraWall::cellName(int cell) const
{
    return cell >= 0 && cell < kMaxCells ? m_cells[cell]->name : QString();
}

QString CameraWall::cellTime(int cell) const
{
    return cell >= 0 && cell < kMaxCells ? m_cells[cell]->time : QString();
}

QRect CameraWall::cellRect(int cell) const
{
    // Empty for a cell without a camera, so cellAt() cannot hit a hidden cell by its old geometry.
    return cell >= 0 && cell < kMaxCells && !m_cells[cell]->key.isEmpty() ? m_cells[cell]->geometry() : QRect();
}

QRect CameraWall::captionRect(int cell) const
{
    const QRect whole = cellRect(cell);
    // The caption is in the cell's coordinates and is moved into the wall's.
    return whole.isEmpty() ? QRect() : m_cells[cell]->caption().translated(whole.topLeft());
}

int CameraWall::cellAt(const QPoint &point) const
{
    for (int i = 0; i < kMaxCells; ++i) {
        if (cellRect(i).contains(point))
            return i;
    }
    return -1;
}

void CameraWall::rememberPicture(const QString &key, const QImage &picture)
{
    // A null picture never replaces one already kept, so a camera stopped before its first picture
    // keeps its older still.
    if (!key.isEmpty() && !picture.isNull())
        m_pictures[key] = picture;
}

QImage CameraWall::pictureOf(const QString &key) const
{
    const auto it = m_pictures.find(key);
    // A camera with no picture kept gives a null image, which showPictureOf() passes on to the
    // view.
    return it == m_pictures.end() ? QImage() : it->second;
}

void CameraWall::showPictureOf(const QString &key, CPlayWidget *view) const
{
    if (view)
        view->ShowStill(pictureOf(key));
}

} // namespace home::ui
