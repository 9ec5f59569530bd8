#pragma once
// The dimmer slider: a thin green bar with a red round handle, value 0 to 100,
// reported through posChanged(int) when the mouse is released.
#include <QWidget>

class MySpliter : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Unit = 2;

    explicit MySpliter(QWidget *parent = nullptr);

    int value() const { return m_value; }

signals:
    void posChanged(int iPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The length the handle travels; fixed at the first paint.
    int trackLength() const;
    void followMouse(double x);

    int m_value = 0;
    int m_trackLength = 0;
};
