/*
 * Defines the library's logging category, its debug messages off until logging rules enable them.
 */
#include "core/logging_p.h"
#include "core/names_p.h"

Q_LOGGING_CATEGORY(TALLIMO_LOG, Tallimo::Names::loggingCategory, QtInfoMsg)
