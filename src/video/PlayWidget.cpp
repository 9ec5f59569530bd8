#include "PlayWidget.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstring>
#include <new>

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
    // without a picture the view must still be black.
    setAutoFillBackground(true);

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
    m_slotCount = std::clamp(slotCount, 1, MaxSlotCount);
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

void CPlayWidget::AlignedFree::operator()(std::uint16_t *pixels) const
{
    ::operator delete[](pixels, std::align_val_t{SlotAlignment});
}

CPlayWidget::PixelBuffer CPlayWidget::allocatePixels()
{
    auto *pixels = static_cast<std::uint16_t *>(::operator new[](SlotBytes, std::align_val_t{SlotAlignment}));
    // Zeroed, so that a slot whose frame never decoded shows black rather
    // than whatever the memory held; writing every page now also means no
    // frame pays for first touching its slot's pages.
    std::memset(pixels, 0, SlotBytes);
    return PixelBuffer(pixels);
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
    m_pictureWidth = width;
    m_pictureHeight = height;
}

void CPlayWidget::ShowTip(const QString &text)
{
    m_statusLabel->setText(text);
    m_statusLabel->show();
}

void CPlayWidget::HideTip()
{
    m_statusLabel->hide();
}

bool CPlayWidget::pictureFitsSlot() const
{
    return m_pictureWidth > 0 && m_pictureHeight > 0
           && static_cast<long long>(m_pictureWidth) * m_pictureHeight <= SlotPixels;
}

void CPlayWidget::onTimeOut()
{
    if (m_queued == 0)
        return;
    m_currentPicture.reset();
    std::memcpy(m_displayBuffer.get(), m_slots[m_readIndex].get(), m_slotSize);
    // A picture size that does not fit a slot (a decoder that refused an
    // over-size picture still reports its size) shows nothing rather than
    // reading past the buffer.
    if (pictureFitsSlot()) {
        // Rows are packed: pass the row length, QImage would otherwise expect
        // rows padded to 32 bits for odd widths.
        m_currentPicture = std::make_unique<QImage>(reinterpret_cast<const uchar *>(m_displayBuffer.get()),
                                                    m_pictureWidth, m_pictureHeight, m_pictureWidth * 2,
                                                    QImage::Format_RGB16);
    }
    if (m_lastAcquired == m_readIndex)
        m_lastAcquired = -1;
    --m_queued;
    m_readIndex = (m_readIndex + 1) % m_slotCount;
    update();
}

void CPlayWidget::paintEvent(QPaintEvent *)
{
    if (!m_currentPicture)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_reverse) {
        // Turn about the origin, then move the turned picture back into view.
        painter.setTransform(m_rotation * QTransform::fromTranslate(width(), height()));
    }
    painter.drawImage(rect(), *m_currentPicture);
}

void CPlayWidget::Release()
{
    if (!m_initialised)
        return;
    m_initialised = false;
    m_frameTimer.stop();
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
