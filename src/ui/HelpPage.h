#pragma once
// The program's help page, "help.html" in the program folder. It is handed
// to the system's viewer; where no viewer takes it (no browser installed, a
// kiosk without a desktop), the page is shown inside the program instead,
// over the window the user sees, until its Back button is pressed.
#include "MyWidget.h"

#include <QString>

class MyPushButton;
class QTextBrowser;

namespace home::ui {

// The help page inside the program: the page on the program's dark panel
// under the title "Help", the arrows beside it turning it a screen up or
// down (the page also follows a finger dragged over it), and Back at the
// bottom right, where every window has it.
class HelpPage : public MyWidget
{
    Q_OBJECT
public:
    static constexpr char ObjectName[] = "helppage";

    // Made over `opener` (none: a window of its own) and run modally.
    // `file` is the page; a file that cannot be read shows a note saying so.
    HelpPage(QWidget *opener, const QString &file);

    QTextBrowser *browser() const { return m_browser; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setTexts();
    void makeBrowser();
    void makeCommands();
    void load(const QString &file);
    void turn(bool down);

    QTextBrowser *m_browser = nullptr;
};

// Opens "help.html" of `programDirectory` (which ends with "/") with the
// system's viewer, or, when none takes it, as the page inside the program;
// returns once that page has been left.
void openHelpPage(const QString &programDirectory);

} // namespace home::ui
