// Turning the words of one conversion into a request: "10 km mi", "10km
// to mi", "5 ft 11 in cm" (a sum), "180 cm ft+in" (a mixed target), "1.5
// nautical miles" (no target), or a failure with its message and code.
#pragma once

#include "status.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace TallimoCli
{
// A failed conversion: the message lines, a code for --json, and the exit
// status it calls for.
struct Failure {
    QStringList messages;
    int status = ExitBadInput;
    QString code = QStringLiteral("bad-input");
};

// A conversion as written and read: the quantity, the unit chosen for it,
// and the target units (none: every common unit; several: a mixed amount
// such as ft+in).
struct Request {
    Tallimo::ParsedValue quantity;
    Tallimo::Value from;
    QList<Tallimo::Unit> targets;
    QList<Tallimo::UnitMatch> targetNames; // how each target name was read
    QString target;                        // the target as written
};

// Reads the words of one conversion; on failure, `failure` says why.
// `lookForExtra` also looks for words left over after a conversion that
// reads ("10 km mi extra").
std::optional<Request> readRequest(const Tallimo::Converter &converter, const QStringList &words, Failure *failure,
                                   bool lookForExtra = true);

// 'taking "Km" as "km" (kilometers)' for each name read in another letter case.
QStringList caseNotes(const Request &request);
} // namespace TallimoCli
