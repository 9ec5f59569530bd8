/*
 * Shows a bar of fixed size whose single-shot timer closes it again. The countdown first runs from
 * construction and ShowPicture restarts it, so the popup goes away by itself whichever way it was
 * opened. Each show passes through showEvent, which works out the place afresh from the parent.
 */
#include "main/SnapImage.h"

#include "Fonts.h"
#include "Palette.h"

#include <QLabel>
#include <QPalette>
#include <QTimer>

CSnapImage::CSnapImage(QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::WindowStaysOnTopHint)
{
    resize(Width, Height);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    m_text = new QLabel(tr("Scene starting now,please waiting..."), this);
    m_text->setGeometry(0, 0, Width, Height);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("color: %1;").arg(home::ui::palette::kOnDark.name()));
    m_text->setFont(home::ui::Fonts::fittingWidth(home::ui::Fonts::button(), m_text->text(), Width));

    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &CSnapImage::OnTimer);
    // Started here too, because a caller that runs the dialog without ShowPicture has no other
    // start of the countdown.
    m_closeTimer->start(CloseAfterMs);
}

void CSnapImage::ShowPicture(const QString &path, bool activate)
{
    m_picturePath = path;
    show();
    raise();
    if (activate)
        activateWindow();
    // Each picture keeps the bar up for the full time again.
    m_closeTimer->start(CloseAfterMs);
}

void CSnapImage::OnTimer()
{
    close();
}

void CSnapImage::showEvent(QShowEvent *event)
{
    centreOnOpener();
    QDialog::showEvent(event);
}

void CSnapImage::centreOnOpener()
{
    const QWidget *opener = parentWidget();
    if (!opener)
        return;
    // The opener's centre on the screen: right for a top-level opener and for
    // a window embedded in another alike.
    const QPoint centre = opener->mapToGlobal(opener->rect().center());
    // Half the size is taken off to get the top left corner: a centre at (960, 540) gives (760,
    // 520).
    move(centre.x() - Width / 2, centre.y() - Height / 2);
}
