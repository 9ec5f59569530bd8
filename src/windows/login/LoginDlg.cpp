#include "LoginDlg.h"

#include "Controls.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "link/Client.h"
#include "settings/SettingsFile.h"
#include "commands/Accounts.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>

CLoginDlg::CLoginDlg(QWidget *parent, CClient &link)
    : MyWidget(parent, QStringLiteral("logindlg"))
    , m_link(link)
{
    LoadSkin(QStringLiteral("./skin/login.xml"));
    m_name = home::ui::controlOrStandIn<QLineEdit>(this, "name");
    m_pass = home::ui::controlOrStandIn<QLineEdit>(this, "pass");
    m_pass->setEchoMode(QLineEdit::Password);
    m_status = home::ui::controlOrStandIn<QLabel>(this, "2400");
    m_status->setWordWrap(true);

    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    SetTexts({
        // The pad's digits and keys, in one light colour.
        {.control = home::ui::TextEntry::kEveryButton, .colour = home::ui::palette::kLightCaption},
        {.control = "ok", .text = QT_TR_NOOP("OK")},
        {.control = "cacel", .text = QT_TR_NOOP("Cancel")},
        {.control = "label1", .text = QT_TR_NOOP("User:"), .alignment = left},
        {.control = "label2", .text = QT_TR_NOOP("Password:"), .alignment = left},
        {.control = "2400"},
        {.control = "name"},
        {.control = "pass"},
    });
    registerCommands();

    setWindowTitle(tr("Zemra Smart Home"));
    m_name->setFocus();
}

// Clears what an earlier run left behind, the accepted flag included, so that a dialog used twice
// cannot report the first run's success.
void CLoginDlg::Setup(bool advancedRequired, const QRect &geometry)
{
    m_advancedRequired = advancedRequired;
    m_accepted = false;
    m_name->clear();
    m_pass->clear();
    m_status->clear();
    m_name->setFocus();
    setGeometry(0, 0, geometry.width(), geometry.height());
}

QString CLoginDlg::userName() const
{
    return m_accepted ? m_name->text() : QString();
}

QString CLoginDlg::statusText() const
{
    return m_status->text();
}

// The file is read at each call, so a changed code counts from the next confirmation. Blanks
// around the value are trimmed before the test; seven digits, or eight characters with a letter
// among them, give an empty string.
QString CLoginDlg::serviceCode()
{
    QSettings settings(home::settingsFilePath(), QSettings::IniFormat);
    const QString code = settings.value(QStringLiteral("service/code")).toString().trimmed();
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    return eightDigits.match(code).hasMatch() ? code : QString();
}

QLineEdit *CLoginDlg::FocusedEdit() const
{
    // The pad's buttons take no focus, so the edit last focused stays the
    // window's focus widget while the pad is used.
    QWidget *focused = focusWidget();
    if (focused == m_name || focused == m_pass)
        return static_cast<QLineEdit *>(focused);
    return nullptr;
}

void CLoginDlg::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("ok", [this] { Confirm(); });
    table.on("cacel", [this] {
        m_accepted = false;
        reject();
    });
    // FocusedEdit can be null, and these handlers use it unchecked: OnCommand has already turned
    // away commands that come without a focused edit.
    table.on("back", [this] { FocusedEdit()->backspace(); });
    table.on("clear", [this] { FocusedEdit()->clear(); });
    // The digit keys are named by their digit.
    table.onMatch([this](const QString &name, int) {
        // isDigit also accepts digits of other scripts, so the limit of 128 narrows the match to 0
        // to 9. Longer names such as "2400" fail on their size.
        if (name.size() != 1 || !name.at(0).isDigit() || name.at(0).unicode() >= 128)
            return false;
        FocusedEdit()->insert(name);
        return true;
    });
}

void CLoginDlg::OnCommand(const QString &name, int value)
{
    // This holds for "ok" and "cacel" as well as for the pad's keys.
    if (!FocusedEdit())
        return;
    MyWidget::OnCommand(name, value);
}

void CLoginDlg::Confirm()
{
    const QString code = serviceCode();
    if (!code.isEmpty() && m_name->text() == code) {
        m_status->setText(QStringLiteral(u"已关闭服务器!"));
        m_name->clear();
        home::AccountCommands(m_link).stopServer();
        return;
    }
    if (!m_link.isConnected()) {
        m_status->setText(QStringLiteral(u"服务器未连接!"));
        return;
    }
    switch (m_link.CheckLogin(m_name->text(), m_pass->text())) {
    case CClient::NoSuchUser:
        m_status->setText(tr("User name is error!"));
        break;
    case CClient::WrongPassword:
        m_status->setText(tr("Password is error!"));
        break;
    case CClient::UserDisabled:
        m_status->setText(tr("User have not enable!"));
        break;
    case CClient::AdvancedUser:
        m_link.SetOperatorName(m_name->text());
        m_accepted = true;
        accept();
        break;
    case CClient::OrdinaryUser:
        if (m_advancedRequired) {
            m_status->setText(tr("The user can't do it!"));
        } else {
            m_accepted = true;
            accept();
        }
        break;
    default:
        m_status->clear();
        break;
    }
}
