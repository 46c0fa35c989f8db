#ifndef TALLIMO_LOGGING_P_H
#define TALLIMO_LOGGING_P_H

#include <QLoggingCategory>

// The library's diagnostics: warnings and above are shown by default.
Q_DECLARE_LOGGING_CATEGORY(TALLIMO_LOG)

#endif
