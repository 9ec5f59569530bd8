#pragma once
// The bridge's logging category, "zemra.bridge": what it publishes, the
// commands it takes and the ones it refuses. Refusals and troubles are logged
// at the info and warning levels, which are on by default; the traffic itself
// at the debug level (--verbose, or QT_LOGGING_RULES="zemra.bridge.debug=true").
// No password and no alarm code is ever logged.
#include <QLoggingCategory>

namespace home::bridge {

Q_DECLARE_LOGGING_CATEGORY(lcBridge)

} // namespace home::bridge
