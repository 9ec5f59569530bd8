#include "LoginSet.h"

#include "Controls.h"
#include "MyPushButton.h"
#include "Palette.h"
#include "language/LanguageLoader.h"
#include "link/Client.h"
#include "link/ServerAddress.h"
#include "login/Select.h"
#include "runtime/Release.h"
#include "secret/Passwords.h"
#include "settings/AppSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

namespace {

using home::ui::controlOrStandIn;

// The picture is the button's state: no separate flag is kept, so changing the picture changes
// what Login reads.
bool isPressed(const MyPushButton *button)
{
    return button->ImageIndex() == MyPushButton::PressedPicture;
}

} // namespace

CLoginSet::CLoginSet(QWidget *parent, CClient &link, home::login::LookupConfig lookup,
                     const home::PasswordProtector *protector)
    : MyWidget(parent, QLatin1String(ObjectName))
    , m_link(link)
    , m_lookup(std::move(lookup))
    , m_protector(protector ? protector : &home::passwordProtector())
{
    LoadSkin(QStringLiteral("./skin/userlog.xml"));
    m_ip = controlOrStandIn<QComboBox>(this, "ip");
    m_user = controlOrStandIn<QLineEdit>(this, "username");
    m_pass = controlOrStandIn<QLineEdit>(this, "pass");
    m_keepSigned = controlOrStandIn<MyPushButton>(this, "brepass");
    m_autoSignIn = controlOrStandIn<MyPushButton>(this, "bauto");
    m_local = controlOrStandIn<MyPushButton>(this, "blocal");
    m_high = controlOrStandIn<MyPushButton>(this, "high");
    m_low = controlOrStandIn<MyPushButton>(this, "low");
    m_status = controlOrStandIn<QLabel>(this, "textshow");
    m_status->setStyleSheet(QStringLiteral("color:%1;").arg(home::ui::palette::kStatus.name()));
    m_status->clear();
    m_ip->setEditable(true);
    m_pass->setEchoMode(QLineEdit::Password);

    BuildTexts();
    registerCommands();
    LoadRemembered();
    connect(&link.house(), &home::House::loginAnswered, this, &CLoginSet::ShowLoginResult);
    connect(&link.loginState(), &home::LoginState::attemptFailed, this, &CLoginSet::ShowUnreachable);
}

void CLoginSet::BuildTexts()
{
    home::LanguageLoader::load();

    using home::ui::FontRole;
    const QColor light = home::ui::palette::kLightCaption;
    static const home::ui::SourceText signIn = QT_TRANSLATE_NOOP3("CLoginSet", "Sign in", "Login");
    const auto label = [](const char *name, const char *text) {
        return home::ui::TextEntry{.control = name, .text = text, .font = FontRole::Login};
    };
    const auto fontOnly = [](const char *name) {
        return home::ui::TextEntry{.control = name, .font = FontRole::Login};
    };
    SetTexts({
        label("label1", QT_TR_NOOP("Server IP:")),
        label("label2", QT_TR_NOOP("User:")),
        label("label3", QT_TR_NOOP("PassWord:")),
        label("label4", QT_TR_NOOP("Keep me signed in")),
        label("label5", QT_TR_NOOP("Connection:")),
        label("label6", QT_TR_NOOP("Fast")),
        label("label7", QT_TR_NOOP("High quality")),
        label("label8", QT_TR_NOOP("Local login")),
        label("label9", QT_TR_NOOP("Sign in automatically")),
        // The release shown on the sign-in window; not translated.
        label("date", home::release::kDate),
        label("version", home::release::kVersion),
        label("ver", QT_TR_NOOP("Standard Version")),
        // Light text reads on both the bright and the dark button face.
        {.control = "login", .text = signIn.source, .disambiguation = signIn.comment, .font = FontRole::Login, .colour = light},
        {.control = "reback", .text = QT_TR_NOOP("Exit"), .font = FontRole::Login, .colour = light},
        fontOnly("ip"),
        fontOnly("username"),
        fontOnly("pass"),
        fontOnly("textshow"),
        fontOnly("brepass"),
        fontOnly("blocal"),
        fontOnly("high"),
        fontOnly("low"),
    });

    setWindowTitle(tr("Zemra Smart Home"));
    emit TextsRebuilt();
}

void CLoginSet::registerCommands()
{
    home::ui::CommandTable &table = commands();
    table.on("login", [this] { Login(); });
    table.on("text", [this] { ChooseLanguage(); });
    table.on("reback", [this] {
        m_accepted = false;
        reject();
    });
    // Signing in automatically needs the remembered login: the two
    // switches go together.
    table.on("bauto", [this] {
        if (isPressed(m_autoSignIn))
            m_keepSigned->SetImageIndex(MyPushButton::PressedPicture);
    });
    table.on("brepass", [this] {
        if (!isPressed(m_keepSigned))
            m_autoSignIn->SetImageIndex(MyPushButton::NormalPicture);
    });
    table.on("high", [this] { SetQuality(true); });
    table.on("low", [this] { SetQuality(false); });
}

void CLoginSet::LoadRemembered()
{
    const home::AppSettings settings;
    if (settings.keepSignedIn()) {
        m_keepSigned->SetImageIndex(MyPushButton::PressedPicture);
        m_user->setText(settings.logUser());
        m_pass->setText(settings.logPass(*m_protector));
    } else {
        m_keepSigned->SetImageIndex(MyPushButton::NormalPicture);
    }
    m_autoSignIn->SetImageIndex(settings.keepSignedIn() && settings.autoSignIn() ? MyPushButton::PressedPicture
                                                                                 : MyPushButton::NormalPicture);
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
    m_local->SetImageIndex(settings.localLogin() ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    SetQuality(settings.videoLevel() != 0);
}

// Sets both buttons together, so that exactly one of the pair is pressed; Login reads just the
// high one.
void CLoginSet::SetQuality(bool high)
{
    m_high->SetImageIndex(high ? MyPushButton::PressedPicture : MyPushButton::NormalPicture);
    m_low->SetImageIndex(high ? MyPushButton::NormalPicture : MyPushButton::PressedPicture);
}

void CLoginSet::Login()
{
    const QString password = m_pass->text();
    const QString user = m_user->text();
    m_typedAddress = m_ip->currentText();
    const bool local = isPressed(m_local);
    m_newAddress = m_ip->findText(m_typedAddress, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;

    // "host:port" names the port; the typed text, port and all, is what the
    // address list remembers.
    const home::ServerAddress typed = home::ServerAddress::parse(m_typedAddress);
    // A name without a dot is a house registered with the lookup service.
    QString address = typed.host;
    int lookedUpPort = 0;
    if (!address.isEmpty() && !address.contains(QLatin1Char('.')))
        address = home::login::resolveRegisteredName(m_lookup, typed.host, local, lookedUpPort);

    home::AppSettings settings;
    settings.setKeepSignedIn(isPressed(m_keepSigned));
    settings.setAutoSignIn(isPressed(m_keepSigned) && isPressed(m_autoSignIn));
    settings.setLocalLogin(local);
    if (isPressed(m_keepSigned)) {
        settings.setLogUser(user);
        settings.setLogPass(*m_protector, password);
    }

    m_link.DropConnection();
    m_link.PrepareLogin();
    m_link.SetPassword(password);
    m_link.SetUserName(user);
    m_link.SetServerAddress(address);
    // A typed port, else a looked-up one, holds for this login only; any
    // other login goes to the configured port again.
    quint16 port = quint16(settings.port());
    if (typed.port)
        port = *typed.port;
    else if (lookedUpPort > 0)
        port = quint16(lookedUpPort);
    m_link.SetServerPort(port);
    m_serverShown = home::ServerAddress{address, std::nullopt}.text(port);

    const int quality = isPressed(m_high) ? 1 : 0;
    m_link.SetVideoQuality(quality);
    settings.setVideoLevel(quality);

    m_attempted = true;
    m_link.ConnectToServer();
    m_resultCode = ConnectingCode;
    OnTick(RefreshTick);
}

void CLoginSet::ShowLoginResult(int resultCode)
{
    if (!m_attempted)
        return;
    m_resultCode = resultCode;
    OnTick(RefreshTick);
}

void CLoginSet::ShowUnreachable(int failedAttempts)
{
    // The first failures of a few may be a server that is starting; after
    // that the resident learns that the address does not answer, while the
    // link goes on trying.
    if (!m_attempted || m_accepted || failedAttempts < UnreachableAfterAttempts)
        return;
    if (m_resultCode != ConnectingCode)
        return;
    m_status->setText(tr("The server at %1 cannot be reached. Still trying...").arg(m_serverShown));
}

void CLoginSet::SignInAutomatically()
{
    const home::AppSettings settings;
    if (!settings.keepSignedIn() || !settings.autoSignIn() || m_user->text().isEmpty())
        return;
    Login();
}

void CLoginSet::OnTick(int kind)
{
    if (kind != RefreshTick)
        return MyWidget::OnTick(kind);
    switch (m_resultCode) {
    // An unknown user and a wrong password share one text, so the window does not tell which of
    // the two was wrong.
    case CClient::NoSuchUser:
    case CClient::WrongPassword:
        m_status->setText(tr("Username or password is not correct!"));
        break;
    case CClient::UserDisabled:
        m_status->setText(tr("User have not enable!!"));
        break;
    case CClient::AdvancedUser:
    case CClient::OrdinaryUser:
        // The same success code can come round again with a later refresh; the flag keeps the
        // address from being saved and the dialog from being accepted twice.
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
    // The text as typed is saved, not the looked-up address, so a registered name is looked up
    // again at the next login.
    settings.setLastIp(m_typedAddress);
    if (!m_newAddress || m_typedAddress.isEmpty())
        return;
    // The first free "serverip" key; with all ten taken, the oldest slot 0.
    int slot = 0;
    {
        // The block ends this reader's life before the new address is written through the other
        // settings object.
        QSettings file(settings.path(), QSettings::IniFormat);
        for (int i = 0; i < home::AppSettings::rememberedServerCount; ++i) {
            // With "serverip0" to "serverip2" present the new address goes into slot 3. A key
            // counts as taken even when its value is empty.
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
    // The texts are rebuilt only after a confirmed choice; on cancel the window keeps its present
    // language.
    if (select.accepted())
        BuildTexts();
}
