#include "PlayWidget.h"

#include "ui/Palette.h"

#include <QBackingStore>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <new>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace {
constexpr int SetupPictureWidth = 1280;
constexpr int SetupPictureHeight = 800;
constexpr int SlotPixels = CPlayWidget::SlotBytes / 2;
} // namespace

CPlayWidget::CPlayWidget(QWidget *parent)
    : QWidget(parent)
{
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Window, Qt::black);
    setPalette(pal);
    // A child widget paints its palette's window colour only when asked to;
    // without a picture the view must still be black. It is opaque, so the
    // window behind it is not painted for it; and paintEvent covers every
    // pixel itself (black without a picture), so the toolkit does not fill
    // the background before each picture either.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    connect(&m_frameTimer, &QTimer::timeout, this, &CPlayWidget::onTimeOut);
    m_rotation.rotate(180);

    m_statusLabel = new QLabel(this);
    m_statusLabel->setStyleSheet(QStringLiteral("background-color: rgb(200, 25, 110);"));
    m_statusLabel->hide();
    m_statusLabel->resize(200, 20);
}

CPlayWidget::~CPlayWidget()
{
    if (m_initialised)
        Release();
}

bool CPlayWidget::Setup(int frameRate, int slotCount)
{
    if (m_initialised)
        return true;
    m_frameRate = std::max(frameRate, 1);
    m_pictureWidth = SetupPictureWidth;
    m_pictureHeight = SetupPictureHeight;
    m_slotCount = std::clamp(slotCount, 1, m_slotLimit);
    m_queued = 0;
    m_writeIndex = 0;
    m_readIndex = 0;
    m_lastAcquired = -1;
    m_slotSize = SlotBytes;
    for (int i = 0; i < m_slotCount; ++i)
        m_slots[i] = allocatePixels();
    m_displayBuffer = allocatePixels();
    m_frameTimer.start(1000 / m_frameRate);
    m_initialised = true;
    return true;
}

void CPlayWidget::SetSlotLimit(int count)
{
    m_slotLimit = std::clamp(count, 1, MaxSlotCount);
}

int CPlayWidget::StreamFor(int qualityChoice) const
{
    return m_subStreamOnly ? 0 : qualityChoice;
}

void CPlayWidget::ShowStill(const QImage &picture)
{
    if (picture.isNull())
        m_currentPicture.reset();
    else
        m_currentPicture = std::make_unique<QImage>(picture.copy());
    m_currentIsStill = !picture.isNull();
    m_currentTurned = false;
    update();
}

QImage CPlayWidget::ShownPicture() const
{
    if (!m_currentPicture)
        return {};
    const qreal ratio = devicePixelRatioF();
    QImage shown(QSize(qRound(width() * ratio), qRound(height() * ratio)), QImage::Format_RGB32);
    if (shown.isNull())
        return {};
    shown.setDevicePixelRatio(ratio);
    QPainter painter(&shown);
    paintPicture(painter, rect());
    painter.end();
    shown.setDevicePixelRatio(1.0);
    return shown;
}

void CPlayWidget::SetNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    update();
}

void CPlayWidget::SetShowsAddress(bool shows)
{
    if (shows == m_showsAddress)
        return;
    m_showsAddress = shows;
    update();
}

void CPlayWidget::AlignedFree::operator()(std::uint16_t *pixels) const
{
#ifdef Q_OS_UNIX
    ::munmap(pixels, SlotBytes);
#else
    ::operator delete[](pixels, std::align_val_t{SlotAlignment});
#endif
}

CPlayWidget::PixelBuffer CPlayWidget::allocatePixels()
{
#ifdef Q_OS_UNIX
    // Fresh pages of the system's, zeroed (a slot whose frame never decoded
    // shows black rather than whatever the memory held) and page-aligned;
    // only the pages pictures are written to become resident, so a small
    // view, whose pictures are fitted to it, keeps little of its slots
    // (nine cells of the camera wall would otherwise hold 2 MB a slot).
    void *pages = ::mmap(nullptr, SlotBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return PixelBuffer(static_cast<std::uint16_t *>(pages));
#else
    auto *pixels = static_cast<std::uint16_t *>(::operator new[](SlotBytes, std::align_val_t{SlotAlignment}));
    // Zeroed, so that a slot whose frame never decoded shows black rather
    // than whatever the memory held; writing every page now also means no
    // frame pays for first touching its slot's pages.
    std::memset(pixels, 0, SlotBytes);
    return PixelBuffer(pixels);
#endif
}

std::uint16_t *CPlayWidget::AcquireSlot()
{
    if (!m_initialised)
        return nullptr;
    if (m_queued == m_slotCount) {
        --m_queued;
        m_readIndex = (m_readIndex + 1) % m_slotCount;
    }
    m_lastAcquired = m_writeIndex;
    m_slotPictures[m_writeIndex] = CH264Decoder::Fit{m_pictureWidth, m_pictureHeight, false, false};
    std::uint16_t *slot = m_slots[m_writeIndex].get();
    ++m_queued;
    m_writeIndex = (m_writeIndex + 1) % m_slotCount;
    return slot;
}

void CPlayWidget::ReturnSlot()
{
    // Only the newest queued slot can be given back, and only while it is
    // still queued (not shown, not dropped as the oldest).
    if (!m_initialised || m_lastAcquired < 0 || m_queued == 0)
        return;
    const int newest = (m_writeIndex + m_slotCount - 1) % m_slotCount;
    if (newest != m_lastAcquired)
        return;
    m_writeIndex = newest;
    --m_queued;
    m_lastAcquired = -1;
}

void CPlayWidget::SetPictureSize(int width, int height)
{
    SetPictureSize(width, height, CH264Decoder::Fit{width, height, false, false});
}

void CPlayWidget::SetPictureSize(int width, int height, const CH264Decoder::Fit &slotPicture)
{
    m_pictureWidth = width;
    m_pictureHeight = height;
    if (m_lastAcquired >= 0) {
        m_slotPictures[m_lastAcquired] = slotPicture;
        ++m_picturesReceived;
    }
}

CH264Decoder::Fit CPlayWidget::Fit() const
{
    if (!m_fitPictures || !isVisible())
        return {};
    const qreal ratio = devicePixelRatioF();
    const int fitWidth = qRound(width() * ratio);
    const int fitHeight = qRound(height() * ratio);
    const bool rgb32 = static_cast<long long>(fitWidth) * fitHeight <= CH264Decoder::MaxPicturePixels / 2;
    return {fitWidth, fitHeight, m_reverse, rgb32};
}

void CPlayWidget::ShowTip(const QString &text)
{
    m_statusLabel->setText(text);
    if (m_showsTips)
        m_statusLabel->show();
}

void CPlayWidget::SetShowsTips(bool shows)
{
    m_showsTips = shows;
    if (!shows)
        m_statusLabel->hide();
}

void CPlayWidget::HideTip()
{
    m_statusLabel->hide();
}

void CPlayWidget::SetCameraAddress(const QString &address)
{
    if (address == m_cameraAddress)
        return;
    m_cameraAddress = address;
    if (showsState())
        update();
}

void CPlayWidget::SetCameraState(CameraState state)
{
    if (state == m_cameraState)
        return;
    const bool shown = showsState();
    m_cameraState = state;
    if (shown || showsState())
        update();
    emit cameraStateChanged(state);
}

bool CPlayWidget::showsState() const
{
    return m_cameraState == CameraState::Connecting || m_cameraState == CameraState::Unreachable
           || !m_note.isEmpty();
}

QString CPlayWidget::StateText() const
{
    QString text;
    if (m_cameraState == CameraState::Connecting)
        text = tr("Connecting...");
    else if (m_cameraState == CameraState::Unreachable)
        text = tr("Camera unreachable");
    else if (!m_note.isEmpty())
        return m_note;
    else
        return {};
    if (m_showsAddress && !m_cameraAddress.isEmpty())
        text += QLatin1Char('\n') + m_cameraAddress;
    return text;
}

void CPlayWidget::changeEvent(QEvent *event)
{
    // The state's text is translated as it is drawn.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

namespace {
constexpr int kStatePadding = 12;
constexpr int kStateLineGap = 4;
} // namespace

CPlayWidget::StateLayout CPlayWidget::stateLayout() const
{
    StateLayout layout;
    const QString text = StateText();
    if (text.isEmpty())
        return layout;
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    layout.titleFont = font();
    layout.titleFont.setBold(true);
    layout.addressFont = font();
    layout.addressFont.setBold(false);
    const QFontMetrics titleMetrics(layout.titleFont);
    const QFontMetrics addressMetrics(layout.addressFont);

    // A panel of the windows' colours in the middle of the view, as wide as
    // its longer line, never wider than the view: what does not fit is cut.
    const int widest = std::max(width() - 2 * kStatePadding - 8, 0);
    layout.title = titleMetrics.elidedText(text.left(lineEnd), Qt::ElideRight, widest);
    if (lineEnd >= 0)
        layout.address = addressMetrics.elidedText(text.mid(lineEnd + 1), Qt::ElideMiddle, widest);
    int textWidth = titleMetrics.horizontalAdvance(layout.title);
    int textHeight = titleMetrics.height();
    if (!layout.address.isEmpty()) {
        textWidth = std::max(textWidth, addressMetrics.horizontalAdvance(layout.address));
        textHeight += kStateLineGap + addressMetrics.height();
    }
    layout.panel = QRect(0, 0, textWidth + 2 * kStatePadding, textHeight + 2 * kStatePadding);
    layout.panel.moveCenter(rect().center());
    layout.titleLine = QRect(layout.panel.left() + kStatePadding, layout.panel.top() + kStatePadding, textWidth,
                             titleMetrics.height());
    layout.addressLine = QRect(layout.titleLine.left(), layout.titleLine.bottom() + 1 + kStateLineGap, textWidth,
                               addressMetrics.height());
    return layout;
}

QRect CPlayWidget::StateRect() const
{
    return stateLayout().panel;
}

void CPlayWidget::paintState(QPainter &painter) const
{
    namespace palette = home::ui::palette;
    const StateLayout layout = stateLayout();
    if (layout.panel.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An unreachable camera is marked by the lit edge.
    painter.setPen(QPen(m_cameraState == CameraState::Unreachable ? palette::kAccent : palette::kPanelBorder, 1));
    painter.setBrush(palette::kPanel);
    painter.drawRoundedRect(QRectF(layout.panel).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    painter.setFont(layout.titleFont);
    painter.setPen(palette::kInk);
    painter.drawText(layout.titleLine, Qt::AlignCenter, layout.title);
    if (!layout.address.isEmpty()) {
        painter.setFont(layout.addressFont);
        painter.setPen(palette::kInkSoft);
        painter.drawText(layout.addressLine, Qt::AlignCenter, layout.address);
    }
    painter.restore();
}

bool CPlayWidget::pictureFitsSlot(const CH264Decoder::Fit &picture)
{
    const long long pixels = static_cast<long long>(picture.width) * picture.height;
    return picture.width > 0 && picture.height > 0 && pixels <= (picture.rgb32 ? SlotPixels / 2 : SlotPixels);
}

void CPlayWidget::onTimeOut()
{
    if (m_queued == 0)
        return;
    m_currentPicture.reset();
    const CH264Decoder::Fit &picture = m_slotPictures[m_readIndex];
    // A picture size that does not fit a slot (a decoder that refused an
    // over-size picture still reports its size) shows nothing rather than
    // reading past the buffer.
    if (pictureFitsSlot(picture)) {
        const int pixelBytes = picture.rgb32 ? 4 : 2;
        // The slot's memory becomes the picture on screen and the display
        // buffer takes its place in the ring (both are slot-sized), instead
        // of copying the pixels: frames written into that slot later go to
        // the other buffer and leave the picture on screen alone.
        m_slots[m_readIndex].swap(m_displayBuffer);
        // Rows are packed: pass the row length, QImage would otherwise expect
        // rows padded to 32 bits for odd widths.
        m_currentPicture = std::make_unique<QImage>(
            reinterpret_cast<const uchar *>(m_displayBuffer.get()), picture.width, picture.height,
            picture.width * pixelBytes, picture.rgb32 ? QImage::Format_RGB32 : QImage::Format_RGB16);
        m_currentTurned = picture.turn;
        m_currentIsStill = false;
        ++m_picturesShown;
    }
    if (m_lastAcquired == m_readIndex)
        m_lastAcquired = -1;
    --m_queued;
    m_readIndex = (m_readIndex + 1) % m_slotCount;
    // Shown now: the tick is when the picture is due, and a paint posted
    // for later would cost the event loop another round per picture.
    if (!copyToBackingStore())
        repaint();
}

bool CPlayWidget::drawsAlone() const
{
    for (const QObject *child : children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isWindow() && widget->isVisible())
            return false;
    }
    QRect area = rect();
    for (const QWidget *widget = this; !widget->isWindow(); widget = widget->parentWidget()) {
        // A native child window has its own surface; masks and effects
        // change what of the view shows.
        if (widget->windowHandle() || !widget->mask().isEmpty() || widget->graphicsEffect())
            return false;
        const QWidget *parent = widget->parentWidget();
        area.translate(widget->pos());
        if (!parent->rect().contains(area))
            return false;
        // Later children are stacked above earlier ones.
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(widget)) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings[i]);
            if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(area))
                return false;
        }
    }
    const QWidget *top = window();
    return top->mask().isEmpty() && !top->graphicsEffect();
}

bool CPlayWidget::copyToBackingStore()
{
    if (!m_currentPicture || showsState() || m_reverse != m_currentTurned
        || m_currentPicture->format() != QImage::Format_RGB32
        || m_currentPicture->size() != size() || devicePixelRatioF() != 1.0 || !isVisible() || !updatesEnabled())
        return false;
    QWindow *surface = window()->windowHandle();
    QBackingStore *store = backingStore();
    if (!surface || !surface->isExposed() || !store || !drawsAlone())
        return false;

    const QRegion area(QRect(mapTo(window(), QPoint()), size()));
    store->beginPaint(area);
    QPaintDevice *device = store->paintDevice();
    auto *image = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    // The picture's pixels are opaque 0xFFRRGGBB: as they are in any of the
    // 32-bit formats a raster backing store uses.
    const bool copied = image && image->devicePixelRatio() == 1.0
                        && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32
                            || image->format() == QImage::Format_ARGB32_Premultiplied)
                        && image->rect().contains(area.boundingRect());
    if (copied) {
        const QPoint at = area.boundingRect().topLeft();
        const qsizetype stride = image->bytesPerLine();
        uchar *target = image->bits() + at.y() * stride + static_cast<qsizetype>(at.x()) * 4;
        const std::size_t rowBytes = static_cast<std::size_t>(width()) * 4;
        for (int row = 0; row < height(); ++row, target += stride)
            std::memcpy(target, m_currentPicture->constScanLine(row), rowBytes);
    }
    store->endPaint();
    if (!copied)
        return false;
    store->flush(area, surface);
    ++m_directPaints;
    return true;
}

void CPlayWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintPicture(painter, event->rect());
    if (showsState())
        paintState(painter);
}

void CPlayWidget::paintPicture(QPainter &painter, const QRect &area) const
{
    if (!m_currentPicture) {
        painter.fillRect(area, palette().brush(QPalette::Window));
        return;
    }
    const bool turn = !m_currentIsStill && m_reverse != m_currentTurned;
    const qreal ratio = devicePixelRatioF();
    if (!turn && m_currentPicture->size() == QSize(qRound(width() * ratio), qRound(height() * ratio))) {
        // Fitted to the view already: one pixel for each pixel of the view.
        painter.drawImage(QRectF(rect()), *m_currentPicture);
        return;
    }
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (turn) {
        // Turn about the origin, then move the turned picture back into view.
        painter.setTransform(m_rotation * QTransform::fromTranslate(width(), height()));
    }
    painter.drawImage(rect(), *m_currentPicture);
    painter.restore();
}

void CPlayWidget::Release()
{
    if (!m_initialised)
        return;
    m_initialised = false;
    m_frameTimer.stop();
    // The picture on screen lives in the display buffer, which goes: a held
    // picture is copied out of it first.
    if (m_holdLastPicture && m_currentPicture)
        m_currentPicture = std::make_unique<QImage>(m_currentPicture->copy());
    else
        m_currentPicture.reset();
    m_queued = 0;
    m_writeIndex = 0;
    m_readIndex = 0;
    m_lastAcquired = -1;
    for (auto &slot : m_slots)
        slot.reset();
    m_displayBuffer.reset();
    m_slotCount = 0;
    update();
}
