#include "SnapshotStrip.h"

#include "Controls.h"
#include "Pictures.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace home::ui {

namespace {

// A picture label scales its picture to its own size as it paints: the
// vector registers are made ready for that first.
class ScaledPicturePaint : public QObject
{
public:
    static constexpr char Name[] = "scaledpicturepaint";

    explicit ScaledPicturePaint(QLabel *label)
        : QObject(label)
    {
        setObjectName(QLatin1String(Name));
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            clearWideVectorHalves();
        return QObject::eventFilter(watched, event);
    }
};

void preparePictureLabel(QLabel *label)
{
    if (!label->findChild<QObject *>(QLatin1String(ScaledPicturePaint::Name), Qt::FindDirectChildrenOnly))
        new ScaledPicturePaint(label);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(true);
    // A note in place of a picture ("No picture") breaks onto two lines on
    // a small thumbnail.
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color:white;"));
}

} // namespace

void SnapshotStrip::adopt(QWidget *window)
{
    for (int n = 0; n < Thumbnails; ++n) {
        // Indexes start at 0 but skin names at 1: index 0 is "image1", and the enlarged label
        // comes after the last thumbnail as "image5".
        m_thumbnails.at(std::size_t(n)) = controlOrStandIn<QLabel>(window, QStringLiteral("image%1").arg(n + 1));
        preparePictureLabel(m_thumbnails.at(std::size_t(n)));
    }
    m_enlarged = controlOrStandIn<QLabel>(window, QStringLiteral("image%1").arg(Thumbnails + 1));
    preparePictureLabel(m_enlarged);
}

void SnapshotStrip::showOnAll(const QString &path)
{
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    for (QLabel *label : m_thumbnails)
        label->setPixmap(picture);
    m_enlarged->setPixmap(picture);
}

bool SnapshotStrip::showFile(int n, const QString &path)
{
    if (!isThumbnail(n))
        return false;
    // Loaded before any label is touched, so a failure leaves the old picture standing.
    const QPixmap picture(path);
    if (picture.isNull())
        return false;
    thumbnail(n)->setPixmap(picture);
    if (n == m_selected)
        m_enlarged->setPixmap(picture);
    return true;
}

void SnapshotStrip::showText(int n, const QString &text)
{
    if (!isThumbnail(n))
        return;
    // QLabel drops its pixmap when given text. A later select() then finds no picture and shows
    // its emptyText, not this note.
    thumbnail(n)->setText(text);
    if (n == m_selected)
        m_enlarged->setText(text);
}

std::optional<int> SnapshotStrip::thumbnailAt(const QPoint &point) const
{
    for (int n = 0; n < Thumbnails; ++n) {
        const QLabel *label = thumbnail(n);
        if (!label->isHidden() && label->geometry().contains(point))
            return n;
    }
    return std::nullopt;
}

void SnapshotStrip::select(int n, const QString &emptyText)
{
    if (!isThumbnail(n))
        return;
    m_selected = n;
    const QPixmap picture = thumbnail(n)->pixmap();
    if (!picture.isNull())
        m_enlarged->setPixmap(picture);
    else if (!emptyText.isEmpty())
        m_enlarged->setText(emptyText);
    else
        m_enlarged->clear();
}

QRect SnapshotStrip::frameRect() const
{
    const QRect shown = thumbnail(m_selected)->geometry();
    // A thumbnail at (10, 10) sized 100 by 80 gives a rectangle from (9, 9), 101 by 81. Its
    // one-pixel outline runs along x 9 and 110 and y 9 and 90, just outside pixels 10 to 109 and
    // 10 to 89.
    return shown.adjusted(-1, -1, 0, 0);
}

void SnapshotStrip::paintFrame(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(FrameColour, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn on this rectangle covers its right and bottom
    // edge too, so it runs just outside the thumbnail on all four sides.
    painter.drawRect(frameRect());
    painter.restore();
}

} // namespace home::ui
