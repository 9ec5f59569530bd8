#include "LoginDlg.h"

#include "Fonts.h"
#include "MyPushButton.h"
#include "link/Client.h"
#include "settings/SettingsFile.h"
#include "wire/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>

namespace {

QLineEdit *editOrStandIn(QWidget *window, const char *name)
{
    if (auto *edit = window->findChild<QLineEdit *>(QLatin1String(name)))
        return edit;
    auto *standIn = new QLineEdit(window);
    standIn->setObjectName(QLatin1String(name));
    standIn->hide();
    return standIn;
}

} // namespace

CLoginDlg::CLoginDlg(QWidget *parent)
    : MyWidget(parent, QStringLiteral("logindlg"))
{
    LoadSkin(QStringLiteral("./skin/login.xml"));
    m_name = editOrStandIn(this, "name");
    m_pass = editOrStandIn(this, "pass");
    m_pass->setEchoMode(QLineEdit::Password);
    m_status = findChild<QLabel *>(QStringLiteral("2400"));
    if (!m_status) {
        m_status = new QLabel(this);
        m_status->setObjectName(QStringLiteral("2400"));
    }
    m_status->setWordWrap(true);

    const QFont font = home::ui::Fonts::button();
    const auto setLabel = [&](const char *name, const QString &text) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name))) {
            label->setFont(font);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setText(text);
        }
    };
    setLabel("label1", tr("User:"));
    setLabel("label2", tr("Password:"));
    m_status->setFont(font);
    m_name->setFont(font);
    m_pass->setFont(font);

    const QColor buttonText(222, 222, 222);
    for (MyPushButton *button : findChildren<MyPushButton *>()) {
        button->setFont(font);
        button->SetTextColor(buttonText);
    }
    if (auto *ok = findChild<MyPushButton *>(QStringLiteral("ok")))
        ok->SetText(tr("OK"));
    if (auto *cancel = findChild<MyPushButton *>(QStringLiteral("cacel")))
        cancel->SetText(tr("Cancel"));

    setWindowTitle(tr("Zemra Smart Home"));
    m_name->setFocus();
}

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

QString CLoginDlg::statusText() const
{
    return m_status->text();
}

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

void CLoginDlg::OnCommand(const QString &name, int)
{
    QLineEdit *edit = FocusedEdit();
    if (!edit)
        return;
    if (name == QLatin1String("ok")) {
        Confirm();
    } else if (name == QLatin1String("cacel")) {
        m_accepted = false;
        reject();
    } else if (name == QLatin1String("back")) {
        edit->backspace();
    } else if (name == QLatin1String("clear")) {
        edit->clear();
    } else if (name.size() == 1 && name.at(0).isDigit() && name.at(0).unicode() < 128) {
        edit->insert(name);
    }
}

void CLoginDlg::Confirm()
{
    CClient *link = CClient::Instance();
    const QString code = serviceCode();
    if (!code.isEmpty() && m_name->text() == code) {
        m_status->setText(QStringLiteral(u"已关闭服务器!"));
        m_name->clear();
        link->Send(wire::makeNotice(wire::NoticeCode::StopServer, 0));
        link->MarkNotConnected();
        return;
    }
    if (!link->isConnected()) {
        m_status->setText(QStringLiteral(u"服务器未连接!"));
        return;
    }
    switch (link->CheckLogin(m_name->text(), m_pass->text())) {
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
        link->SetOperatorName(m_name->text());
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
