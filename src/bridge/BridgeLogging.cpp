/*
 * Defines the bridge's logging category, with debug messages off by default.
 */
#include "bridge/BridgeLogging.h"

namespace home::bridge {

Q_LOGGING_CATEGORY(lcBridge, "zemra.bridge", QtInfoMsg)

} // namespace home::bridge
