// Running conversions: one from the arguments, or one per line of standard input.
#pragma once

#include <tallimo/converter.h>

#include <QStringList>

namespace TallimoCli
{
struct Style;

// Whether standard input was open when the process started (set by main
// before anything could open another file under its descriptor).
bool &inputWasOpen();
// Runs one conversion and writes its results; returns the exit status.
// `line` is the input line in --batch (0 otherwise).
int runConversion(const Tallimo::Converter &converter, const QStringList &words, const Style &style, int line = 0);
// --batch: one conversion per line of standard input.
int runBatch(const Tallimo::Converter &converter, const Style &style);
} // namespace TallimoCli
