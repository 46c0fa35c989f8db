// Standard output and error as the converter writes them: a failed write
// (a full disk, a closed pipe) is remembered, not taken for success.
#pragma once

#include "status.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace TallimoCli
{
QTextStream &out();
QTextStream &err();

// True once writing the output has failed; the output is flushed first.
bool outputFailed();
// Writes "tallimo: message" to standard error; returns `status`.
int fail(const QString &message, int status = ExitBadInput);
// Writes the notes and messages of one conversion to standard error;
// `line` is the input line in --batch, which prefixes every message.
void report(const QStringList &messages, int line);
// The status of a run, turned into a failure when the output could not be written.
int finished(int status);
} // namespace TallimoCli
