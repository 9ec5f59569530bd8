#pragma once
// CLoginSet: the sign-in window, object name "loginset", skin
// "./skin/userlog.xml". It is the only way to give the server link an
// address and credentials: the user picks or types the home server's address
// (or the name the house is registered under with the lookup service), the
// user name and password, "Keep me signed in", "Local login", the video
// quality and the language, and signs in. The server's answer arrives through
// the house (ShowLoginResult).
//
// Run it modally; exec() returns QDialog::Accepted only after a successful
// login (accepted() says the same), QDialog::Rejected after "Exit":
//
//   CLoginSet login(mainWindow, link);
//   QObject::connect(&login, &CLoginSet::TextsRebuilt, mainWindow, &CMainDlg::Retranslate);
//   if (login.exec() != QDialog::Accepted) ...
#include "MyWidget.h"
#include "login/RemoteDomainLookup.h"

#include <QString>

namespace home {
class PasswordProtector;
}
class CClient;
class MyPushButton;
class QComboBox;
class QLabel;
class QLineEdit;

class CLoginSet : public MyWidget
{
    Q_OBJECT
public:
    // Shown while the link connects and for any result that is no answer.
    static constexpr int ConnectingCode = 14;
    // Attempts in a row that did not reach the server before the window
    // says so.
    static constexpr int UnreachableAfterAttempts = 2;
    static constexpr char ObjectName[] = "loginset";

    // `parent` is the main window, `link` the server link it logs in.
    // `lookup` configures the remote-domain lookup; by default its hosts, suffix and texts come from the settings
    // file's [lookup] group. `protector` keeps the remembered password
    // (default: the process-wide one of the platform layer).
    CLoginSet(QWidget *parent, CClient &link,
              home::login::LookupConfig lookup = home::login::LookupConfig::fromSettings(),
              const home::PasswordProtector *protector = nullptr);

    // True once a login succeeded.
    bool accepted() const { return m_accepted; }
    int resultCode() const { return m_resultCode; }

    // RefreshTick shows the stored result code.
    void OnTick(int kind) override;
    // With "Sign in automatically" and a remembered login, signs in at once,
    // as the "login" button would; otherwise nothing. A refusal then shows
    // its reason in the window as after any sign-in.
    void SignInAutomatically();
public slots:
    // The server's answer to the login, as the house announces it.
    void ShowLoginResult(int resultCode);
    // Another attempt went by without reaching the server.
    void ShowUnreachable(int failedAttempts);

signals:
    // The texts were rebuilt in the language now loaded: the main window
    // re-translates its own texts.
    void TextsRebuilt();

private:
    void BuildTexts();
    void registerCommands();
    void LoadRemembered();
    void Login();
    void ChooseLanguage();
    void SetQuality(bool high);
    void RememberAddress();

    CClient &m_link;
    home::login::LookupConfig m_lookup;
    const home::PasswordProtector *m_protector = nullptr;
    QComboBox *m_ip = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_pass = nullptr;
    MyPushButton *m_keepSigned = nullptr;
    MyPushButton *m_autoSignIn = nullptr;
    MyPushButton *m_local = nullptr;
    MyPushButton *m_high = nullptr;
    MyPushButton *m_low = nullptr;
    QLabel *m_status = nullptr;

    int m_resultCode = 0;
    bool m_accepted = false;
    bool m_newAddress = false;
    // Results count only after a login was started here: a link that logs in
    // again on its own (after "poweroff") must not close the window.
    bool m_attempted = false;
    QString m_typedAddress;
    // The host and port the link tries, as the status line names them.
    QString m_serverShown;
};
