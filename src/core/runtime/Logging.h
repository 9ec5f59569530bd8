#pragma once
// The program's logging categories. All are quiet below warnings unless
// turned on, with the usual QT_LOGGING_RULES ("zemra.link.debug=true") or
// with `zemra --verbose`, which turns on every one. Nothing secret is ever
// logged: no password, and no text of a login.
#include <QLoggingCategory>

namespace home {

Q_DECLARE_LOGGING_CATEGORY(lcLink)     // connection, login, heartbeat
Q_DECLARE_LOGGING_CATEGORY(lcDispatch) // every message the server sends
Q_DECLARE_LOGGING_CATEGORY(lcHouse)    // the tables emptied and refilled
Q_DECLARE_LOGGING_CATEGORY(lcCamera)   // the camera clients
Q_DECLARE_LOGGING_CATEGORY(lcVideo)    // decoding and display

// Turns on the debug output of every category above.
void enableVerboseLogging();

} // namespace home
