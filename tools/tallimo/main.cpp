// tallimo: converts a quantity between units from the command line.
//
//   tallimo 10 km mi          10 kilometers in miles
//   tallimo 10 km             10 kilometers in each common length unit
//   tallimo --categories      the categories
//   tallimo --units Length    the units of a category
//   tallimo 100 USD EUR       with the current exchange rates
//   tallimo --rates           the time of the cached exchange-rate table
//   tallimo --sync            updates the exchange-rate table now

#include <tallimo/converter.h>
#include <tallimo/currency.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Tallimo;

namespace
{
constexpr int ExitOk = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitUsage = 2;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

int fail(const QString &message, int status = ExitBadInput)
{
    QTextStream err(stderr);
    err << "tallimo: " << message << Qt::endl;
    return status;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A number as written in the C locale ("1.5", "-3e4") or in the user's own.
std::optional<double> parseNumber(const QString &text)
{
    bool ok = false;
    double number = QLocale::c().toDouble(text, &ok);
    if (!ok)
        number = QLocale().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

bool looksLikeNumber(const QString &arg)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9.,]"));
    return number.match(arg).hasMatch();
}

// Options come first and positional arguments after a "--", so that a
// negative number is never taken for an option.
QStringList normalizedArguments(const QStringList &args, const QStringList &optionsWithValue)
{
    QStringList options;
    QStringList positional;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--")) {
            positional += args.mid(i + 1);
            break;
        }
        if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1 && !looksLikeNumber(arg)) {
            options.append(arg);
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            if (optionsWithValue.contains(name) && !arg.contains(QLatin1Char('=')) && i + 1 < args.size())
                options.append(args.at(++i));
        } else {
            positional.append(arg);
        }
    }
    return QStringList{args.value(0)} + options + QStringList{QStringLiteral("--")} + positional;
}

QString render(const Value &value, bool symbol, int precision)
{
    const char format = 'g';
    const int digits = precision > 0 ? precision : -1;
    if (!std::isfinite(value.number())) {
        // Rendering follows the unit's template; say plainly what the number is.
        const QString what = std::isnan(value.number()) ? QStringLiteral("not a number")
                                                        : value.number() > 0 ? QStringLiteral("infinity")
                                                                             : QStringLiteral("-infinity");
        return what + QLatin1Char(' ') + value.unit().symbol();
    }
    return symbol ? value.toSymbolString(0, format, digits) : value.toString(0, format, digits);
}

UnitCategory findCategory(const Converter &converter, const QString &text)
{
    UnitCategory category = converter.category(text);
    if (category.isNull()) {
        for (const UnitCategory &candidate : converter.categories()) {
            if (candidate.name().compare(text, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        bool isNumber = false;
        const int id = text.toInt(&isNumber);
        if (isNumber)
            category = converter.category(static_cast<CategoryId>(id));
    }
    return category;
}

int listCategories(const Converter &converter)
{
    for (const UnitCategory &category : converter.categories()) {
        out() << qSetFieldWidth(3) << Qt::right << category.id() << qSetFieldWidth(0) << "  "
              << qSetFieldWidth(22) << Qt::left << category.name() << qSetFieldWidth(0)
              << category.units().size() << " units" << Qt::endl;
    }
    return ExitOk;
}

int listUnits(const Converter &converter, const QString &name)
{
    const UnitCategory category = findCategory(converter, name);
    if (category.isNull())
        return fail(QStringLiteral("unknown category %1 (see --categories)").arg(quoted(name)));
    for (const Unit &unit : category.units()) {
        const bool isDefault = unit == category.defaultUnit();
        out() << qSetFieldWidth(16) << Qt::left << unit.symbol() << qSetFieldWidth(0) << unit.description()
              << (isDefault ? " (default)" : "") << Qt::endl;
    }
    return ExitOk;
}

QString formatTime(const QDateTime &time)
{
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss t"));
}

// Why no exchange-rate table could be downloaded, in words the user can act on.
QString downloadProblem()
{
    if (qEnvironmentVariableIsSet("ORVEL5TALLIMO_NO_DOWNLOAD"))
        return QStringLiteral("downloads are switched off (ORVEL5TALLIMO_NO_DOWNLOAD is set)");
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsUp)
            && !interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return QStringLiteral("the download of the exchange-rate table failed");
    }
    return QStringLiteral("no network interface is up");
}

// Why a currency has no rate after a conversion has tried to get one.
QString missingRateReason()
{
    const QDateTime table = Currency::lastConversionTableUpdate();
    if (table.isValid() && table.secsTo(QDateTime::currentDateTime()) <= 86400)
        return QStringLiteral("the exchange-rate table of %1 lists no rate for it").arg(formatTime(table));
    return downloadProblem();
}

int showRates()
{
    const QDateTime table = Currency::lastConversionTableUpdate();
    if (table.isValid())
        out() << "exchange-rate table of " << formatTime(table) << Qt::endl;
    else
        out() << "no exchange-rate table is cached" << Qt::endl;
    return ExitOk;
}

int syncRates(const Converter &converter)
{
    UnitCategory currency = converter.category(CurrencyCategory);
    currency.syncConversionTable(std::chrono::seconds(0));
    // A table that is due is downloaded now; one not a second old is kept.
    const QDateTime table = Currency::lastConversionTableUpdate();
    if (!table.isValid() || table.secsTo(QDateTime::currentDateTime()) > 1)
        return fail(QStringLiteral("cannot update the exchange-rate table: %1").arg(downloadProblem()));
    out() << "exchange-rate table updated: " << formatTime(table) << Qt::endl;
    return ExitOk;
}

int convert(const Converter &converter, const QStringList &args, bool symbol, int precision)
{
    const std::optional<double> number = parseNumber(args.at(0));
    if (!number)
        return fail(QStringLiteral("not a number: %1").arg(quoted(args.at(0))));

    const Unit from = converter.unit(args.at(1));
    if (!from.isValid())
        return fail(QStringLiteral("unknown unit %1").arg(quoted(args.at(1))));
    const Value value(*number, from);

    QList<Value> results;
    if (args.size() > 2) {
        const Unit to = from.category().unit(args.at(2));
        if (!to.isValid()) {
            const Unit elsewhere = converter.unit(args.at(2));
            if (!elsewhere.isValid())
                return fail(QStringLiteral("unknown unit %1").arg(quoted(args.at(2))));
            return fail(QStringLiteral("cannot convert %1 (%2) to %3 (%4)")
                            .arg(from.symbol(), from.category().name(), elsewhere.symbol(),
                                 elsewhere.category().name()));
        }
        results.append(converter.convert(value, to));
    } else {
        for (const Unit &unit : from.category().mostCommonUnits()) {
            if (unit != from)
                results.append(converter.convert(value, unit));
        }
    }

    bool allNumbers = true;
    QStringList withoutRate; // currencies whose exchange rate is not known
    for (const Value &result : results) {
        allNumbers = allNumbers && !std::isnan(result.number());
        if (std::isnan(result.number()) && from.category().hasOnlineConversionTable()) {
            const Unit missing = std::isnan(from.toDefault(1.0)) ? from : result.unit();
            const QString name = QStringLiteral("%1 (%2)").arg(missing.symbol(), missing.description());
            if (!withoutRate.contains(name))
                withoutRate.append(name);
            continue;
        }
        out() << render(result, symbol, precision) << Qt::endl;
    }
    if (!withoutRate.isEmpty())
        fail(QStringLiteral("no exchange rate for %1: %2")
                 .arg(withoutRate.join(QLatin1String(", ")), missingRateReason()));
    return allNumbers ? ExitOk : ExitBadInput;
}
} // namespace

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallimo"));
    // The tool says in its own words when exchange rates are missing; the
    // library's messages still show where QT_LOGGING_RULES turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo.info=false\norvel.tallimo.critical=false"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts a quantity between units of measure.\n"
        "\n"
        "Units are named by symbol, singular or plural name, exactly as the\n"
        "catalogue lists them (names are case-sensitive). Without a target unit,\n"
        "the value is shown in each of its category's common units.\n"
        "\n"
        "Examples:\n"
        "  tallimo 10 km mi                 10 kilometers in miles\n"
        "  tallimo --symbol 10 km mi        the same, with unit symbols\n"
        "  tallimo 1.5 kilometers           in every common length unit\n"
        "  tallimo -p 3 1 ft in             three significant digits\n"
        "  tallimo --categories             the categories\n"
        "  tallimo --units Length           the units of a category\n"
        "  tallimo 100 USD EUR              with the current exchange rates\n"
        "\n"
        "Exit status: 0 on success, 1 for input that cannot be converted,\n"
        "2 for a usage error."));
    parser.addHelpOption();
    const QCommandLineOption symbolOption({QStringLiteral("s"), QStringLiteral("symbol")},
                                          QStringLiteral("Write results with unit symbols (\"6.21371 mi\")."));
    const QCommandLineOption precisionOption(
        {QStringLiteral("p"), QStringLiteral("precision")},
        QStringLiteral("Write results with <digits> significant digits (default: 6, whole amounts exactly)."),
        QStringLiteral("digits"));
    const QCommandLineOption categoriesOption(QStringLiteral("categories"),
                                              QStringLiteral("List the categories with their identifiers."));
    const QCommandLineOption unitsOption(QStringLiteral("units"),
                                         QStringLiteral("List the units of <category> (name or identifier)."),
                                         QStringLiteral("category"));
    const QCommandLineOption ratesOption(QStringLiteral("rates"),
                                         QStringLiteral("Show the time of the cached exchange-rate table."));
    const QCommandLineOption syncOption(QStringLiteral("sync"), QStringLiteral("Update the exchange-rate table now."));
    parser.addOptions({symbolOption, precisionOption, categoriesOption, unitsOption, ratesOption, syncOption});
    parser.addPositionalArgument(QStringLiteral("value"), QStringLiteral("The amount, such as 10 or -3.5e2."));
    parser.addPositionalArgument(QStringLiteral("unit"), QStringLiteral("The unit of the amount, such as km."));
    parser.addPositionalArgument(QStringLiteral("target"), QStringLiteral("The unit to convert to (optional)."),
                                 QStringLiteral("[target]"));

    const QStringList optionsWithValue{QStringLiteral("-p"), QStringLiteral("--precision"),
                                       QStringLiteral("--units")};
    if (!parser.parse(normalizedArguments(QCoreApplication::arguments(), optionsWithValue)))
        return fail(parser.errorText(), ExitUsage);
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        out().flush();
        return ExitOk;
    }

    const Converter converter;
    if (parser.isSet(categoriesOption))
        return listCategories(converter);
    if (parser.isSet(unitsOption))
        return listUnits(converter, parser.value(unitsOption));
    if (parser.isSet(ratesOption))
        return showRates();
    if (parser.isSet(syncOption))
        return syncRates(converter);

    int precision = -1;
    if (parser.isSet(precisionOption)) {
        bool ok = false;
        precision = parser.value(precisionOption).toInt(&ok);
        if (!ok || precision < 1 || precision > 17)
            return fail(QStringLiteral("--precision takes a number of digits from 1 to 17, not %1")
                            .arg(quoted(parser.value(precisionOption))),
                        ExitUsage);
    }

    const QStringList args = parser.positionalArguments();
    if (args.size() < 2 || args.size() > 3)
        return fail(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"), ExitUsage);
    return convert(converter, args, parser.isSet(symbolOption), precision);
}

int main(int argc, char **argv)
{
    const int status = run(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    return status; // the leak check runs at exit
#else
    // The catalogue and the rest of the process's state are left to the
    // system: freeing thousands of small objects one by one only delays the
    // end of a command that has written its answer.
    out().flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
#endif
}
