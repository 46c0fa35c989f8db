// tallimo: converts a quantity between units from the command line.
//
//   tallimo 10 km mi          10 kilometers in miles (also "10 km mi", 10km to mi, 10 km in mi, 10 km -> mi)
//   tallimo 10 km             10 kilometers in each common length unit
//   tallimo 5 ft 11 in cm     a sum of amounts; also fractions: 1 1/2 cups ml
//   tallimo 180 cm ft+in      a result as a mixed amount: 5 feet 10.8661 inches
//   tallimo --batch           one conversion per line of standard input
//   tallimo --find ms         every unit a name may mean
//   tallimo --categories      the categories
//   tallimo --units Length    the units of a category
//   tallimo 100 USD EUR       with the current exchange rates
//   tallimo --rates           the time of the cached exchange-rate table
//   tallimo --sync            updates the exchange-rate table now
//
// The options, examples and texts of --help and of the manual page are in
// usage.h. This file reads the options and hands the work on: request.h
// reads a conversion, conversion.h computes it, render.h and json.h write
// its results, run.h runs one or a batch, listings.h and rates.h answer the
// other options.

#include "application.h"
#include "help.h"
#include "listings.h"
#include "manpage.h"
#include "output.h"
#include "rates.h"
#include "render.h"
#include "run.h"
#include "status.h"
#include "text.h"
#include "usage.h"

#include "core/qtcompat_p.h"

#include <tallimo/converter.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

// Whether the process may end without freeing what it holds (see main).
// Under valgrind, and in a build with sanitizers, it frees everything, so
// that memcheck and LeakSanitizer check the teardown.
#if defined(TALLIMO_FULL_TEARDOWN) || !__has_include(<valgrind/valgrind.h>)
#define TALLIMO_SKIP_TEARDOWN() false
#else
#include <valgrind/valgrind.h>
#define TALLIMO_SKIP_TEARDOWN() (RUNNING_ON_VALGRIND == 0)
#endif

using namespace Tallimo;
using namespace TallimoCli;

namespace
{
bool looksLikeNumber(const QString &arg)
{
    // A sign, then a digit, a point or comma, a vulgar fraction, or "inf":
    // "-2", "-.5", "-inf", "-½" are amounts, not options.
    static const QRegularExpression number(
        QStringLiteral("^[-+\u2212]?(?:[0-9.,]|\\p{Nd}|inf|[\u00bc-\u00be\u2150-\u215e])"));
    return number.match(arg).hasMatch();
}

// Options come first and positional arguments after a "--", so that a
// negative number is never taken for an option. An option that takes a
// value but is given last is reported in `missing` (it must not take the
// inserted "--" for its value).
QStringList normalizedArguments(const QStringList &args, const QStringList &optionsWithValue, QString *missing)
{
    QStringList options;
    QStringList positional;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--")) {
            positional += args.mid(i + 1);
            break;
        }
        if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1 && !looksLikeNumber(arg) && arg != QLatin1String("->")) {
            options.append(arg);
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            if (optionsWithValue.contains(name) && !arg.contains(QLatin1Char('='))) {
                if (i + 1 < args.size())
                    options.append(args.at(++i));
                else if (missing->isEmpty())
                    *missing = name;
            }
        } else {
            positional.append(arg);
        }
    }
    return QStringList{args.value(0)} + options + QStringList{QStringLiteral("--")} + positional;
}

int execute(int argc, char **argv)
{
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show the options, examples and exit status."));
    parser.addOption(helpOption);
    QStringList optionsWithValue;
    for (const Usage::Option &option : Usage::options) {
        const QStringList names = QString::fromUtf8(option.names).split(QLatin1Char(','));
        if (option.valueName) {
            parser.addOption(QCommandLineOption(names, QString::fromUtf8(option.description),
                                                QString::fromUtf8(option.valueName)));
            for (const QString &name : names)
                optionsWithValue.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        } else {
            parser.addOption(QCommandLineOption(names, QString::fromUtf8(option.description)));
        }
    }
    QCommandLineOption manpageOption(QStringLiteral("manpage"), QStringLiteral("Write the manual page (troff)."));
    manpageOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(manpageOption);
    parser.addPositionalArgument(QStringLiteral("value"), QStringLiteral("The amount, such as 10, -3.5e2 or 1 1/2."));
    parser.addPositionalArgument(QStringLiteral("unit"), QStringLiteral("The unit of the amount, such as km."));
    parser.addPositionalArgument(QStringLiteral("target"),
                                 QStringLiteral("The unit to convert to (optional), or units joined by + (ft+in)."),
                                 QStringLiteral("[[to] target]"));

    // The arguments as UTF-8, whatever the locale, with stray bytes kept
    // visible for messages.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(decoded(argv[i], int(std::strlen(argv[i]))));
    QString missing;
    const QStringList normalized = normalizedArguments(arguments, optionsWithValue, &missing);
    if (!missing.isEmpty())
        return fail(QStringLiteral("missing value after %1").arg(quoted(missing)), ExitUsage);
    if (!parser.parse(normalized))
        return fail(shown(parser.errorText()), ExitUsage);
    // A conversion makes the application object when it converts a currency
    // (run.cpp); everything else has it from here on.
    for (const char *mode : {"help", "manpage", "version", "categories", "units", "find", "rates", "sync", "batch"}) {
        if (parser.isSet(QLatin1String(mode)))
            ensureApplication();
    }
    if (parser.isSet(helpOption)) {
        // Only the help shows the description, which takes a while to lay out.
        parser.setApplicationDescription(helpDescription());
        out() << helpText(parser, arguments.value(0));
        return ExitOk;
    }
    if (parser.isSet(manpageOption)) {
        QStringList categories;
        for (const UnitCategory &category : Converter().categories())
            categories.append(category.name());
        out() << ManPage::render(QStringLiteral(TALLIMO_VERSION), categories, QStringLiteral(TALLIMO_DOC_DIR));
        return ExitOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out() << "tallimo " << TALLIMO_VERSION << '\n';
        return ExitOk;
    }

    const QStringList args = parser.positionalArguments();
    for (const char *listing : {"categories", "units", "find", "rates", "sync"}) {
        if (parser.isSet(QLatin1String(listing)) && !args.isEmpty())
            return fail(QStringLiteral("unexpected %1 after --%2").arg(quoted(args.join(QLatin1Char(' '))),
                                                                    QLatin1String(listing)),
                        ExitUsage);
    }

    const Converter converter;
    if (parser.isSet(QStringLiteral("categories")))
        return listCategories(converter);
    if (parser.isSet(QStringLiteral("units")))
        return listUnits(converter, parser.value(QStringLiteral("units")));
    if (parser.isSet(QStringLiteral("find")))
        return listCandidates(converter, parser.value(QStringLiteral("find")));
    if (parser.isSet(QStringLiteral("rates")))
        return showRates();
    if (parser.isSet(QStringLiteral("sync")))
        return syncRates();

    Style style;
    style.symbol = parser.isSet(QStringLiteral("symbol"));
    style.json = parser.isSet(QStringLiteral("json"));
    if (parser.isSet(QStringLiteral("precision"))) {
        const QString digits = parser.value(QStringLiteral("precision"));
        bool ok = false;
        style.precision = digits.toInt(&ok);
        if (!ok || style.precision < 1 || style.precision > 17)
            return fail(QStringLiteral("--precision takes a number of digits from 1 to 17, not %1").arg(quoted(digits)),
                        ExitUsage);
    }

    if (parser.isSet(QStringLiteral("for"))) {
        style.usage = parser.value(QStringLiteral("for"));
        if (style.usage.isEmpty())
            return fail(QStringLiteral("--for takes a usage, such as road or person-height"), ExitUsage);
    }

    if (parser.isSet(QStringLiteral("batch"))) {
        if (!args.isEmpty())
            return fail(QStringLiteral("--batch reads conversions from standard input, not from arguments"),
                        ExitUsage);
        return runBatch(converter, style);
    }
    if (args.isEmpty())
        return fail(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"), ExitUsage);
    // "10 km mi" as one argument reads as three.
    QStringList words;
    for (const QString &arg : args)
        words += argumentWords(arg);
    return runConversion(converter, words, style);
}
} // namespace

int run(int argc, char **argv)
{
    struct stat input;
    inputWasOpen() = ::fstat(STDIN_FILENO, &input) == 0;
    const Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallimo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLIMO_VERSION));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QtCompat::setUtf8(out());
    QtCompat::setUtf8(err());
#endif
    return finished(execute(argc, argv));
}

int main(int argc, char **argv)
{
    const int status = run(argc, argv);
    // Everything is written and flushed by now. Freeing the catalogue and
    // Qt's global data would take a good part of a short run's time and
    // changes nothing the user sees: the process ends without it.
    if (TALLIMO_SKIP_TEARDOWN())
        std::_Exit(status);
    return status;
}
