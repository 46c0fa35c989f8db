#include "logging_p.h"

Q_LOGGING_CATEGORY(TALLIMO_LOG, "orvel.tallimo", QtInfoMsg)
