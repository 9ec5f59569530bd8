#pragma once
// CInclight, the dimmer popup of the room window: a small panel with the
// light's name, a brightness slider (0 to 100, sent when let go) and a step
// darker / step brighter pair. The room window makes it once, hidden, tells
// it which light it works on and shows it; a press on the room window's
// surface puts it away.
#include "MyWidget.h"

#include <QPointer>


class CClient;
class MySpliter;
class QLabel;

class CInclight : public MyWidget
{
    Q_OBJECT
public:
    static constexpr int PanelWidth = 355;
    static constexpr int PanelHeight = 200;

    // Made by the room window with itself as parent; sends through `link`.
    CInclight(QWidget *parent, CClient &link);

    // The light the popup works on from now.
    void SetDevice(int key, const QString &name);

    int deviceKey() const { return m_key; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *levelLabel() const { return m_level; }
    // Null when the skin has no place for it ("lable1").
    MySpliter *slider() const { return m_slider; }

public slots:
    // The slider was let go at `iPos` (0 .. 100): the light goes to that
    // level, at least 1.
    void spliterChange(int iPos);

protected:
    // Presses on the panel stay on the panel: they must not reach the room
    // window beneath, which would put the panel away.
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool hasLight() const;

    QPointer<CClient> m_link;
    int m_key = -1;
    QLabel *m_name = nullptr;
    QLabel *m_level = nullptr;
    MySpliter *m_slider = nullptr;
};
