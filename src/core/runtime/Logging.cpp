/*
 * Defines the logging categories with warnings as their default threshold, and turns on debug
 * output for all of them through one wildcard rule.
 */
#include "runtime/Logging.h"

namespace home {

Q_LOGGING_CATEGORY(lcLink, "zemra.link", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDispatch, "zemra.dispatch", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHouse, "zemra.house", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCamera, "zemra.camera", QtWarningMsg)
Q_LOGGING_CATEGORY(lcVideo, "zemra.video", QtWarningMsg)

void enableVerboseLogging()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zemra.*.debug=true"));
}

} // namespace home
