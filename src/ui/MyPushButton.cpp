/*
 * Paints a picture button and turns left-button presses into excute() reports. A toggle reports at
 * the press and leaves its picture to the receiver; the other modes change the picture themselves
 * and report at the release. With auto-repeat the press also reports and starts m_repeatTimer,
 * which drives TimeAuto() until the release disconnects it. A receiver may delete the button
 * inside excute(), so after an emit members are touched only if a QPointer shows it is still
 * there.
 */
#include "MyPushButton.h"

#include "ClickSound.h"
#include "Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

MyPushButton::MyPushButton(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_repeatTimer(new QTimer(this))
{
}

void MyPushButton::SetImage(int index, const QString &path)
{
    m_imageFiles.insert(index, path);
    // Drops the decoded picture of the old file, so the next paint reads the new one.
    m_images.remove(index);
    if (!m_sized) {
        m_sized = true;
        // An unreadable file counts as an empty picture, as decoding it would.
        const QSize size = home::ui::pictureSize(path);
        // A QRect made from two corners includes both, so a 100 x 40 picture gives a 101 x 41
        // button.
        setGeometry(QRect(QPoint(0, 0), QPoint(size.width(), size.height())));
    }
    if (index == 0)
        m_imagePath0 = path;
    else if (index == 1)
        m_imagePath1 = path;
    update();
}

QString MyPushButton::ImagePath(int index) const
{
    if (index == 0)
        return m_imagePath0;
    if (index == 1)
        return m_imagePath1;
    return {};
}

void MyPushButton::SetImageIndex(int index)
{
    m_imageIndex = index;
    update();
}

void MyPushButton::SetEnable(bool enabled)
{
    m_enabled = enabled;
    // This overwrites the shown index, so a toggle that was on shows picture 0 after enabling
    // until SetImageIndex() is called.
    m_imageIndex = enabled ? NormalPicture : DisabledPicture;
    update();
}

void MyPushButton::SetText(const QString &text)
{
    m_text = text;
    update();
}

void MyPushButton::SetTextColor(const QColor &color)
{
    m_textColor = color;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::WindowText, color);
    setPalette(pal);
    update();
}

void MyPushButton::SetMode(int mode)
{
    m_mode = mode;
}

void MyPushButton::SetSound(bool on)
{
    m_sound = on;
}

void MyPushButton::SetAutoRepeat(bool on)
{
    m_autoRepeat = on;
}

void MyPushButton::SetSplitText()
{
    m_split = true;
    update();
}

void MyPushButton::SetTextOffset(int offset)
{
    m_textOffset = offset;
    m_textAtBottom = true;
    update();
}

// The move is relative, so each shift needs its opposite: (10, 20) becomes (13, 23) and then (10,
// 20) again.
void MyPushButton::shiftPressed(bool pressed)
{
    const int step = pressed ? PressedShift : -PressedShift;
    move(x() + step, y() + step);
    m_shifted = pressed;
}

void MyPushButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_enabled && m_mode != ToggleMode)
        return;
    if (m_mode == ToggleMode) {
        // Reports the state being asked for: picture 0 gives 1, any other gives 0. The index is
        // not changed here, so until the receiver calls SetImageIndex() the next press reports the
        // same value.
        if (!m_autoRepeat)
            emit excute(m_imageIndex == NormalPicture ? Pressed : Released);
        return;
    }
    // At width 101 the middle is 50: x = 50 is still left, 50.5 is right.
    if (m_split && event->position().x() > width() / 2) {
        pressedHalf = 0;
        m_imageIndex = DisabledPicture;
    } else {
        pressedHalf = 1;
        m_imageIndex = PressedPicture;
    }
    // Handlers may delete this button (a window rebuilding its page).
    const QPointer<MyPushButton> alive(this);
    if (m_autoRepeat) {
        m_repeatTimer->start(FirstRepeatMs);
        // Without the unique connection, two presses with no release between them would make each
        // timeout report twice.
        connect(m_repeatTimer, &QTimer::timeout, this, &MyPushButton::TimeAuto,
                Qt::UniqueConnection);
        emit excute(m_repeating ? PressedWhileRepeating : Pressed);
        if (!alive)
            return;
    }
    // Equal paths for pictures 0 and 1, or none, would leave the press invisible, so the button
    // moves instead.
    if (!hasDistinctPressedPicture() && !m_shifted)
        shiftPressed(true);
    update();
}

void MyPushButton::TimeAuto()
{
    // Restarting replaces the long first wait with the short one. Held for 1750 ms, the button
    // reports 1 at 0, 1500, 1600 and 1700 ms, then 12 at release.
    m_repeatTimer->start(NextRepeatMs);
    m_repeating = true;
    emit excute(Pressed);
}

void MyPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_enabled) {
        if (m_shifted)
            shiftPressed(false);
        return;
    }
    // Comes before the mode check so that toggles, which reported at the press, sound here too.
    if (m_sound)
        home::ui::ClickSound::play();
    if (event->button() != Qt::LeftButton || m_mode == ToggleMode)
        return;
    m_imageIndex = NormalPicture;
    update();
    // Done before the report, so a receiver that runs its own event loop gets no more repeat
    // steps.
    disconnect(m_repeatTimer, &QTimer::timeout, this, &MyPushButton::TimeAuto);
    const QPointer<MyPushButton> alive(this);
    emit excute(m_autoRepeat && m_repeating ? ReleasedAfterRepeat : Released);
    if (!alive)
        return;
    m_repeating = false;
    if (m_shifted)
        shiftPressed(false);
}

// The result points into m_images, so it must not be kept across a SetImage() call.
const QPixmap *MyPushButton::shownPicture()
{
    int index = m_imageIndex;
    if (!m_imageFiles.contains(index))
        index = 0;
    const auto file = m_imageFiles.constFind(index);
    if (file == m_imageFiles.constEnd())
        return nullptr;
    auto decoded = m_images.find(index);
    if (decoded == m_images.end())
        decoded = m_images.insert(index, home::ui::readPicture(file.value()));
    return &decoded.value();
}

void MyPushButton::paintEvent(QPaintEvent *)
{
    home::ui::clearWideVectorHalves();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    if (const QPixmap *shown = shownPicture(); shown && !shown->isNull())
        painter.drawPixmap(rect(), *shown);

    if (m_text.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(m_textColor);
    if (m_textAtBottom) {
        painter.drawText(rect().translated(0, m_textOffset), Qt::AlignHCenter | Qt::AlignBottom,
                         m_text);
    } else if (m_split) {
        const int half = width() / 2;
        // "ON|OFF" has its bar at 2, giving left(2) "ON" and mid(3) "OFF". Without a bar both
        // halves show the whole text.
        const int bar = m_text.indexOf(QLatin1Char('|'));
        const QString left = bar < 0 ? m_text : m_text.left(bar);
        const QString right = bar < 0 ? m_text : m_text.mid(bar + 1);
        painter.drawText(QRect(0, 0, half, height()), Qt::AlignCenter, left);
        painter.drawText(QRect(half, 0, half, height()), Qt::AlignCenter, right);
    } else {
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }
}
