#include "LoginPrompt.h"

#include "login/LoginSet.h"

#include <QTimer>

#include <memory>
#include <utility>

namespace home {

CMainDlg::LoginPrompt programLoginPrompt()
{
    // Only the sign-in at start-up signs in by itself: a panel comes back
    // after a power cut, while "poweroff" still leaves the resident at the
    // sign-in window.
    // Shared by every copy of the prompt: the main window keeps one.
    auto atStart = std::make_shared<bool>(true);
    return [atStart](QWidget *parent, CMainDlg &mainWindow) {
        CLoginSet login(parent, mainWindow.link());
        QObject::connect(&login, &CLoginSet::TextsRebuilt, &mainWindow, &CMainDlg::RetranslateTexts);
        if (std::exchange(*atStart, false))
            QTimer::singleShot(0, &login, &CLoginSet::SignInAutomatically);
        return login.exec() == QDialog::Accepted;
    };
}

} // namespace home
