/*
 * Builds the user management window over a table of seven sample users and offers it as two
 * catalog entries. Both entries go through one builder, which loads the language, writes the users
 * into the mirror of the shared CClient instance and only then constructs the window on that same
 * client. The mirror is the only path from the sample data to the window, so the fill has to come
 * first.
 */
#include "UserShots.h"

#include "SampleHouse.h"

#include "link/Client.h"
#include "login/UserMa.h"

#include <QTableWidget>

namespace winshot {

namespace {

struct SampleUser
{
    const char *name;
    const char *password;
    bool enabled;
    int level;
    const char *created;
};

// The demo house's users and a few more, so the table shows its columns
// with a mix of levels and states.
constexpr SampleUser kUsers[] = {
    {"admin", "admin123", true, 2, "2014-06-01 09:00:00"},  {"anna", "anna2014", true, 1, "2014-06-01 09:05:12"},
    {"guest", "guest", true, 0, "2014-06-02 18:30:00"},      {"bob", "bob123", false, 0, "2014-06-03 07:45:00"},
    {"carla", "2468", true, 1, "2014-06-12 20:14:33"},       {"nanny", "1357", true, 0, "2014-07-02 08:00:00"},
    {"kids", "0000", false, 0, "2014-07-05 16:42:09"},
};

void fillSampleUsers()
{
    home::Mirror &mirror = CClient::Instance()->mirror();
    for (const SampleUser &u : kUsers) {
        home::UserRecord user;
        user.password = QString::fromLatin1(u.password);
        user.enabled = u.enabled;
        user.level = u.level;
        user.creationDate = QString::fromLatin1(u.created);
        // The name is the key and the rest is the record, so a second fill replaces the seven
        // users instead of adding them again.
        mirror.users.insertOrReplace(QString::fromLatin1(u.name), user);
    }
}

MyWidget *userWindow(MyWidget *opener, int pickedRow)
{
    loadProgramLanguage();
    fillSampleUsers();
    auto *window = new CUserMa(opener, *CClient::Instance());
    // A negative row means no pick: -1 leaves the window as constructed, while 2 is passed on as a
    // click on row 2, column 0.
    if (pickedRow >= 0)
        window->OnCellClicked(QStringLiteral("userlist"), pickedRow, 0);
    return window;
}

} // namespace

const QList<WindowEntry> &userShots()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("userma"), QStringLiteral("user management, seven users"),
         [](MyWidget *opener, const ShotRequest &) { return userWindow(opener, -1); }},
        {QStringLiteral("userma-edit"), QStringLiteral("user management, a disabled guest picked"),
         [](MyWidget *opener, const ShotRequest &) { return userWindow(opener, 2); }},
    };
    return entries;
}

} // namespace winshot
