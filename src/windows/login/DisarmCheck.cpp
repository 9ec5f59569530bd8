#include "login/DisarmCheck.h"

#include "commands/Security.h"
#include "link/Client.h"
#include "login/LoginDlg.h"
#include "settings/AppSettings.h"

DisarmCheck::DisarmCheck(CClient &link)
    : m_link(link)
    , m_ask([&link](QWidget *over) -> std::optional<QString> {
        CLoginDlg login(over, link);
        login.Setup(false, over->rect());
        login.exec();
        if (!login.accepted())
            return std::nullopt;
        return login.userName();
    })
{
}

bool DisarmCheck::allow(QWidget *over)
{
    m_signed.clear();
    if (!home::AppSettings().askWhoDisarms())
        return true;
    // Without the server or its users nobody could name themselves.
    if (!m_link.isConnected() || m_link.mirror().users.isEmpty())
        return true;
    const std::optional<QString> who = m_ask ? m_ask(over) : std::nullopt;
    if (!who)
        return false;
    m_signed = *who;
    return true;
}

void DisarmCheck::logDisarmed(const QString &what)
{
    if (m_signed.isEmpty())
        return;
    home::SecurityCommands(m_link).logDisarmedBy(m_signed, what);
    m_signed.clear();
}
