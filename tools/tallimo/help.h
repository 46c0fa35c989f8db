// The text of --help, from the tables of usage.h.
#pragma once

#include <QString>

class QCommandLineParser;

namespace TallimoCli
{
// The description, examples, exit statuses, environment and files.
QString helpDescription();
// The help text with the program's name, not the path it was started by.
QString helpText(const QCommandLineParser &parser, const QString &program);
} // namespace TallimoCli
