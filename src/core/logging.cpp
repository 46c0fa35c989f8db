#include "core/logging_p.h"
#include "core/names_p.h"

// Warnings and above by default: what an application expects (downloads
// off, no network) is logged at the info level, which it enables with the
// rule "orvel.tallimo.info=true" (QT_LOGGING_RULES or
// QLoggingCategory::setFilterRules) when it wants to see it.
Q_LOGGING_CATEGORY(TALLIMO_LOG, Tallimo::Names::loggingCategory, QtWarningMsg)
