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

// A page of text inside the program: the text on the program's dark panel
// under a title, the arrows beside it turning it a screen up or down (the
// text also follows a finger dragged over it), and Back at the bottom right,
// where every window has it. Made over `opener` (none: a window of its own)
// and run modally.
class TextPage : public MyWidget
{
    Q_OBJECT
public:
    QTextBrowser *browser() const { return m_browser; }

protected:
    TextPage(QWidget *opener, const QString &objectName);
    // The title and Back, translated in the page's own context: called by
    // the page made, once it is what it is.
    void setTexts(const char *title);
    void paintEvent(QPaintEvent *event) override;

private:
    void makeBrowser();
    void makeCommands();
    void turn(bool down);

    QTextBrowser *m_browser = nullptr;
};

// The help page inside the program, titled "Help". `file` is the page; a
// file that cannot be read shows a note saying so.
class HelpPage : public TextPage
{
    Q_OBJECT
public:
    static constexpr char ObjectName[] = "helppage";

    HelpPage(QWidget *opener, const QString &file);

private:
    void load(const QString &file);
};

// Opens "help.html" of `programDirectory` (which ends with "/") with the
// system's viewer, or, when none takes it, as the page inside the program;
// returns once that page has been left.
void openHelpPage(const QString &programDirectory);

} // namespace home::ui
