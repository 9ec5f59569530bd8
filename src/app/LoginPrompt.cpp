/*
 * Each call of the returned function builds a fresh sign-in window, blocks until it closes and
 * reports whether it was accepted.
 */
#include "LoginPrompt.h"

#include "login/LoginSet.h"

namespace home {

CMainDlg::LoginPrompt programLoginPrompt()
{
    return [](QWidget *parent, CMainDlg &mainWindow) {
        CLoginSet login(parent, mainWindow.link());
        QObject::connect(&login, &CLoginSet::TextsRebuilt, &mainWindow, &CMainDlg::RetranslateTexts);
        return login.exec() == QDialog::Accepted;
    };
}

} // namespace home
