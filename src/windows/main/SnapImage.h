#pragma once
// CSnapImage: the wait popup shown while a scene starts. A black bar of
// 400 x 40 pixels centred on the main window with the text "Scene starting
// now,please waiting..." that closes itself after three seconds. It is a plain
// dialog, not a skinned window: a stay-on-top popup over the window that
// started the scene.
#include "Fonts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QTimer>

class CSnapImage : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(CSnapImage)
public:
    static constexpr int Width = 400;
    static constexpr int Height = 40;
    static constexpr int ShowMs = 3000;

    explicit CSnapImage(QWidget *parent, int showMs = ShowMs)
        : QDialog(parent, Qt::Popup | Qt::WindowStaysOnTopHint)
    {
        resize(Width, Height);
        if (parent) {
            const QRect main = parent->window()->geometry();
            move(main.x() + (main.width() - Width) / 2, main.y() + (main.height() - Height) / 2);
        }
        auto *label = new QLabel(tr("Scene starting now,please waiting..."), this);
        label->setGeometry(0, 0, Width, Height);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(home::ui::Fonts::fittingWidth(home::ui::Fonts::button(), label->text(), Width));
        label->setStyleSheet(QStringLiteral("color:#ffffff;"));
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, &CSnapImage::OnTimer);
        m_timer.start(showMs);
    }

    // Closes the popup (its timer's end).
    void OnTimer() { close(); }

    const QTimer &timer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
    }

private:
    QTimer m_timer;
};
