#include "LoginSet.h"

#include "Fonts.h"
#include "MyPushButton.h"
#include "language/LanguageLoader.h"
#include "link/Client.h"
#include "login/Select.h"
#include "secret/Passwords.h"
#include "settings/AppSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

namespace {

// The control `name` of the skin, or a hidden stand-in of no size when the
// skin lacks it, so a reduced skin never leaves the window without it.
template<class Control>
Control *controlOrStandIn(QWidget *window, const char *name)
{
    if (auto *control = window->findChild<Control *>(QLatin1String(name)))
        return control;
    auto *standIn = new Control(window);
    standIn->setObjectName(QLatin1String(name));
    standIn->setGeometry(0, 0, 0, 0);
    standIn->hide();
    return standIn;
}

template<>
MyPushButton *controlOrStandIn<MyPushButton>(QWidget *window, const char *name)
{
    if (auto *control = window->findChild<MyPushButton *>(QLatin1String(name)))
        return control;
    auto *standIn = new MyPushButton(QString(), window);
    standIn->setObjectName(QLatin1String(name));
    standIn->setGeometry(0, 0, 0, 0);
    standIn->hide();
    return standIn;
}

bool isPressed(const MyPushButton *button)
{
    return button->ImageIndex() == 1;
}

} // namespace

CLoginSet::CLoginSet(QWidget *parent, home::login::LookupConfig lookup,
                     const home::PasswordProtector *protector)
    : MyWidget(parent, QLatin1String(home::windowname::kLogin))
    , m_lookup(std::move(lookup))
    , m_protector(protector ? protector : &home::passwordProtector())
{
    LoadSkin(QStringLiteral("./skin/userlog.xml"));
    m_ip = controlOrStandIn<QComboBox>(this, "ip");
    m_user = controlOrStandIn<QLineEdit>(this, "username");
    m_pass = controlOrStandIn<QLineEdit>(this, "pass");
    m_keepSigned = controlOrStandIn<MyPushButton>(this, "brepass");
    m_local = controlOrStandIn<MyPushButton>(this, "blocal");
    m_high = controlOrStandIn<MyPushButton>(this, "high");
    m_low = controlOrStandIn<MyPushButton>(this, "low");
    m_status = controlOrStandIn<QLabel>(this, "textshow");
    m_status->setStyleSheet(QStringLiteral("color:#e0e0e0;"));
    m_status->clear();
    m_ip->setEditable(true);
    m_pass->setEchoMode(QLineEdit::Password);

    BuildTexts();
    LoadRemembered();
}

void CLoginSet::BuildTexts()
{
    home::LanguageLoader::load();

    const QFont font = home::ui::Fonts::login();
    const auto setLabel = [&](const char *name, const QString &text) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name))) {
            label->setFont(font);
            label->setText(text);
        }
    };
    setLabel("label1", tr("Server IP:"));
    setLabel("label2", tr("User:"));
    setLabel("label3", tr("PassWord:"));
    setLabel("label4", tr("Keep me signed in"));
    setLabel("label5", tr("Connection:"));
    setLabel("label6", tr("Fast"));
    setLabel("label7", tr("High quality"));
    setLabel("label8", tr("Local login"));
    setLabel("date", QStringLiteral("2014-06-27"));
    setLabel("version", QStringLiteral("V2.3"));
    setLabel("ver", tr("Standard Version"));

    const auto setButton = [&](const char *name, const QString &text) {
        if (auto *button = findChild<MyPushButton *>(QLatin1String(name))) {
            button->setFont(font);
            // Light text reads on both the bright and the dark button face.
            button->SetTextColor(QColor(222, 222, 222));
            button->SetText(text);
        }
    };
    setButton("login", tr("Sign in", "Login"));
    setButton("reback", tr("Exit"));
    for (QWidget *control : {static_cast<QWidget *>(m_ip), static_cast<QWidget *>(m_user),
                             static_cast<QWidget *>(m_pass), static_cast<QWidget *>(m_status),
                             static_cast<QWidget *>(m_keepSigned), static_cast<QWidget *>(m_local),
                             static_cast<QWidget *>(m_high), static_cast<QWidget *>(m_low)})
        control->setFont(font);

    setWindowTitle(tr("Zemra Smart Home"));
    emit TextsRebuilt();
}

void CLoginSet::LoadRemembered()
{
    const home::AppSettings settings;
    if (settings.keepSignedIn()) {
        m_keepSigned->SetImageIndex(1);
        m_user->setText(settings.logUser());
        m_pass->setText(settings.logPass(*m_protector));
    } else {
        m_keepSigned->SetImageIndex(0);
    }
    for (int i = 0; i < home::AppSettings::rememberedServerCount; ++i) {
        const QString address = settings.serverIpAt(i);
        if (!address.isEmpty())
            m_ip->addItem(address);
    }
    const QString last = settings.lastIp();
    if (last.isEmpty()) {
        if (m_ip->count() > 0)
            m_ip->setCurrentIndex(0);
    } else {
        m_ip->setEditText(last);
    }
    m_local->SetImageIndex(settings.localLogin() ? 1 : 0);
    SetQuality(settings.videoLevel() != 0);
}

void CLoginSet::OnCommand(const QString &name, int)
{
    if (name == QLatin1String("login"))
        Login();
    else if (name == QLatin1String("text"))
        ChooseLanguage();
    else if (name == QLatin1String("reback")) {
        m_accepted = false;
        reject();
    } else if (name == QLatin1String("high"))
        SetQuality(true);
    else if (name == QLatin1String("low"))
        SetQuality(false);
}

void CLoginSet::SetQuality(bool high)
{
    m_high->SetImageIndex(high ? 1 : 0);
    m_low->SetImageIndex(high ? 0 : 1);
}

void CLoginSet::Login()
{
    const QString password = m_pass->text();
    const QString user = m_user->text();
    m_typedAddress = m_ip->currentText();
    const bool local = isPressed(m_local);
    m_newAddress = m_ip->findText(m_typedAddress, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;

    // A name without a dot is a house registered with the lookup service.
    QString address = m_typedAddress;
    int lookedUpPort = 0;
    if (!address.isEmpty() && !address.contains(QLatin1Char('.')))
        address = home::login::resolveRegisteredName(m_lookup, m_typedAddress, local, lookedUpPort);

    home::AppSettings settings;
    settings.setKeepSignedIn(isPressed(m_keepSigned));
    settings.setLocalLogin(local);
    if (isPressed(m_keepSigned)) {
        settings.setLogUser(user);
        settings.setLogPass(*m_protector, password);
    }

    CClient *link = CClient::Instance();
    link->DropConnection();
    link->PrepareLogin();
    link->SetPassword(password);
    link->SetUserName(user);
    link->SetServerAddress(address);
    // A looked-up port holds for this login only; any other login goes to
    // the configured port again.
    link->SetServerPort(lookedUpPort > 0 ? quint16(lookedUpPort) : quint16(settings.port()));

    const int quality = isPressed(m_high) ? 1 : 0;
    link->SetVideoQuality(quality);
    settings.setVideoLevel(quality);

    m_attempted = true;
    link->ConnectToServer();
    m_resultCode = ConnectingCode;
    OnTick(1);
}

void CLoginSet::ShowLoginResult(int resultCode)
{
    if (!m_attempted)
        return;
    m_resultCode = resultCode;
    OnTick(1);
}

void CLoginSet::OnTick(int kind)
{
    if (kind != 1)
        return MyWidget::OnTick(kind);
    switch (m_resultCode) {
    case CClient::NoSuchUser:
    case CClient::WrongPassword:
        m_status->setText(tr("Username or password is not correct!"));
        break;
    case CClient::UserDisabled:
        m_status->setText(tr("User have not enable!!"));
        break;
    case CClient::AdvancedUser:
    case CClient::OrdinaryUser:
        if (m_accepted)
            break;
        m_accepted = true;
        RememberAddress();
        accept();
        break;
    default:
        m_status->setText(tr("Connecting server..."));
        break;
    }
}

void CLoginSet::RememberAddress()
{
    home::AppSettings settings;
    settings.setLastIp(m_typedAddress);
    if (!m_newAddress || m_typedAddress.isEmpty())
        return;
    // The first free "serverip" key; with all ten taken, the oldest slot 0.
    int slot = 0;
    {
        QSettings file(settings.path(), QSettings::IniFormat);
        for (int i = 0; i < home::AppSettings::rememberedServerCount; ++i) {
            if (!file.contains(QStringLiteral("serverip%1").arg(i))) {
                slot = i;
                break;
            }
        }
    }
    settings.setServerIpAt(slot, m_typedAddress);
}

void CLoginSet::ChooseLanguage()
{
    CSelect select;
    select.exec();
    if (select.accepted())
        BuildTexts();
}
