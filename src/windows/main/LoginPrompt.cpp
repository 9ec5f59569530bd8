/*
 * Supplies the login as a function; each call runs a new modal sign-in window whose text changes
 * reach the main window.
 */
#include "main/LoginPrompt.h"

#include "login/LoginSet.h"
#include "main/MainDlg.h"

namespace home {

LoginPrompt programLoginPrompt()
{
    return [](QWidget *parent, CMainDlg &mainWindow) {
        CLoginSet login(parent);
        QObject::connect(&login, &CLoginSet::TextsRebuilt, &mainWindow, &CMainDlg::RetranslateTexts);
        return login.exec() == QDialog::Accepted;
    };
}

} // namespace home
