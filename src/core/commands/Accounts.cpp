/*
 * Turns each account change into one wire message and sends it through the link. Nothing is stored
 * or awaited here, so a caller sees the result only when the server answers.
 */
#include "commands/Accounts.h"

#include "link/Client.h"
#include "wire/Messages.h"

namespace home {

// Ties the header's constant to the wire fields, so that a changed field size stops the build.
static_assert(AccountCommands::TextBytes == sizeof(wire::UserMessage::name)
              && AccountCommands::TextBytes == sizeof(wire::UserMessage::password));

AccountCommands::AccountCommands(CClient &link)
    : m_link(link)
{
}

void AccountCommands::addUser(const QString &name, const QString &password, const QString &created, bool enabled,
                              int level)
{
    m_link.Send(wire::makeUserAdd(name, password, created, enabled, level));
}

void AccountCommands::changeUser(const QString &oldName, const QString &name, const QString &password,
                                 const QString &created, bool enabled, int level)
{
    m_link.Send(wire::makeUserModify(oldName, name, password, created, enabled, level));
}

void AccountCommands::deleteUser(const QString &name)
{
    m_link.Send(wire::makeUserDelete(name));
}

// The order matters: once the link is marked as not connected it would no longer send the notice.
void AccountCommands::stopServer()
{
    m_link.Send(wire::makeNotice(wire::NoticeCode::StopServer, 0));
    m_link.MarkNotConnected();
}

} // namespace home
