#pragma once
// The house's users and the home server itself, as commands: the user table
// changes with the server's answers, never here.
#include <QString>

class CClient;

namespace home {

class AccountCommands
{
public:
    // The bytes a user name or password takes on the wire, its end included.
    static constexpr int TextBytes = 21;

    explicit AccountCommands(CClient &link);

    void addUser(const QString &name, const QString &password, const QString &created, bool enabled, int level);
    // `oldName` is the user's name before; equal to `name` when it stays.
    void changeUser(const QString &oldName, const QString &name, const QString &password, const QString &created,
                    bool enabled, int level);
    void deleteUser(const QString &name);
    // Tells the home server to stop (the service function of the operator
    // login); the link then sends nothing more until the socket goes.
    void stopServer();

private:
    CClient &m_link;
};

} // namespace home
