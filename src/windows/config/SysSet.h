#pragma once
// CSysSet, the settings menu: one tile per configuration area, each opening
// the area's window modally over the menu. The home screen makes the menu on
// first use and keeps it; "Back" only hides it.
#include "MyWidget.h"

#include <QPointer>

#include <functional>
#include <map>

class CClient;

class CSysSet : public MyWidget
{
    Q_OBJECT
public:
    // Made with the home screen as parent, for a user who passed the
    // advanced-user check.
    CSysSet(QWidget *parent, CClient &link);

    // Whether the tile `command` leads to a window.
    bool offers(const QString &command) const;

private:
    void setTexts();
    void registerCommands();
    // The tiles without a window yet are shown disabled and do nothing.
    void disableAreasWithoutWindow();
    void openHelp();

    QPointer<CClient> m_link;
    std::map<QString, std::function<void()>> m_areas;
};
