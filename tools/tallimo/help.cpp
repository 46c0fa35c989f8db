/*
 * Builds the help text from the tables in Usage and corrects the program name in what the command
 * line parser prints. The first function assembles the description with its examples and sections,
 * the second works on the parser's finished text.
 */
#include "help.h"

#include "text.h"
#include "usage.h"

#include <QCommandLineParser>

#include <algorithm>
#include <iterator>

namespace TallimoCli
{
QString helpDescription()
{
    // The first paragraph stands alone so that blank lines come only between paragraphs.
    QString text = wrapped(QString::fromUtf8(Usage::description[0]));
    for (std::size_t i = 1; i < std::size(Usage::description); ++i)
        text += QLatin1String("\n\n") + wrapped(QString::fromUtf8(Usage::description[i]));
    text += QLatin1String("\n\nExamples:\n");
    // The longest command sets the column: with 20 characters, explanations start 22 after the
    // indent.
    int width = 0;
    for (const Usage::Example &example : Usage::examples)
        width = std::max(width, int(qstrlen(example.command)));
    for (const Usage::Example &example : Usage::examples) {
        text += QLatin1String("  ") + QString::fromUtf8(example.command).leftJustified(width + 2)
            + QString::fromUtf8(example.explanation) + QLatin1Char('\n');
    }
    text += QLatin1String("\nExit status:\n");
    for (const char *line : Usage::exitStatus)
        text += QLatin1String("  ") + QString::fromUtf8(line) + QLatin1Char('\n');
    text += QLatin1String("\nEnvironment:\n");
    for (const char *line : Usage::environment)
        text += QLatin1String("  ") + QString::fromUtf8(line) + QLatin1Char('\n');
    text += QLatin1String("\nFiles:\n");
    for (const char *line : Usage::files)
        text += QLatin1String("  ") + QString::fromUtf8(line) + QLatin1Char('\n');
    // Every listed line ends with a newline, so the last one is removed.
    text.chop(1);
    return text;
}

// The help text with the program's name, not the path it was started by.
QString helpText(const QCommandLineParser &parser, const QString &program)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ") + program;
    // If the text starts differently, it is returned unchanged.
    if (text.startsWith(usage))
        text.replace(0, usage.size(), QStringLiteral("Usage: tallimo"));
    return text;
}

} // namespace TallimoCli
