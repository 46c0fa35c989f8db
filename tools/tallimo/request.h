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
    Failure() = default;
    Failure(const QStringList &messages, int status, const QString &code, const QString &unknownName = QString())
        : messages(messages)
        , status(status)
        , code(code)
        , unknownName(unknownName)
    {
    }

    QStringList messages;
    int status = ExitBadInput;
    QString code = QStringLiteral("bad-input");
    QString unknownName; // for "unknown-unit": the name that matches nothing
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
    QStringList fixes;                     // 'taking "kilometrs" as "kilometers"' for each slip taken
};

// Reads the words of one conversion; on failure, `failure` says why. A unit
// name with a slip that has one obvious fix ("kilometrs") is read as that
// name, with a note in Request::fixes.
std::optional<Request> readRequest(const Tallimo::Converter &converter, const QStringList &words, Failure *failure);

// 'taking "Km" as "km" (kilometers)' for each name read in another letter
// case, and the like for a slip's obvious fix and a name read by region.
QStringList caseNotes(const Request &request);
} // namespace TallimoCli
