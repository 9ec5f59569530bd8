// Start-up of the client.
#include "CommandLine.h"
#include "runtime/Logging.h"
#include "FontWarmUp.h"
#include "Kiosk.h"
#include "LinkServices.h"
#include "LoginPrompt.h"
#include "Startup.h"
#include "TextFieldKeyboard.h"

#include "link/Client.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// For --check-start: notices the sign-in window being shown, says so and
// closes it, which ends the program the way leaving the window does.
class SignInWatch : public QObject
{
public:
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type test has to hold before the cast to QWidget below. m_seen lets only the first
        // show through, so a repeated show prints nothing more and schedules no second close.
        if (!m_seen && event->type() == QEvent::Show && watched->isWidgetType()
            && watched->objectName() == QLatin1String("loginset")) {
            m_seen = true;
            std::fputs("sign-in window shown\n", stdout);
            std::fflush(stdout);
            // Closing waits for the event loop because the window is still handling its own show
            // event here.
            QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::close);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const home::CommandLine options = home::CommandLine::parse(argc, argv);
    if (options.help || options.version) {
        std::fputs(qPrintable(options.help ? home::CommandLine::usage() : home::CommandLine::versionText()), stdout);
        return 0;
    }

    if (options.verbose)
        home::enableVerboseLogging();
    home::FontWarmUp fonts;

    // The toolkit takes its own options out of argv; a scaled restart needs them all.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication app(argc, argv);
    fonts.wait();
    home::Startup::prepare(QCoreApplication::applicationDirPath(),
                           QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    std::unique_ptr<QWidget> backdrop;
    const bool fullScreen = options.fullScreen || home::AppSettings().fullScreen();
    if (fullScreen) {
        home::Kiosk::restartScaledIfLarger(QCoreApplication::applicationFilePath(), arguments);
        backdrop = home::Kiosk::showBackdrop();
    }
    // The on-screen keyboard for the text fields of every window: at each
    // tap on one in full-screen mode or when asked for, else on a touch panel.
    using Showing = home::ui::TextFieldKeyboard::Showing;
    const home::ui::TextFieldKeyboard keyboard(fullScreen || options.keyboard ? Showing::Always
                                                                              : Showing::OnTouchScreen);
    CClient::SetInstanceConfig(home::programLinkConfig());

    SignInWatch watch;
    if (options.checkStart)
        app.installEventFilter(&watch);
    const int result = home::Startup::runWindows(home::programLoginPrompt());
    if (options.checkStart)
        return watch.seen() ? 0 : 1;
    return result;
}
