#pragma once
// CTimeAuto, the timer menu: five buttons that open the timer editor for
// lights, curtains, appliances, the defence zones or scenes.
#include "MyWidget.h"

class CClient;

class CTimeAuto : public MyWidget
{
    Q_OBJECT
public:
    // Made with the main window as parent and run modally; `link` is the
    // server link the timer editors work on.
    CTimeAuto(QWidget *parent, CClient &link);

private:
    void setTexts();
    void registerCommands();

    CClient &m_link;
};
