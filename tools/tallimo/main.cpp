// tallimo: converts a quantity between units from the command line.
//
//   tallimo 10 km mi          10 kilometers in miles (also "10 km" mi, 10km to mi)
//   tallimo 10 km             10 kilometers in each common length unit
//   tallimo --batch           one conversion per line of standard input
//   tallimo --find ms         every unit a name may mean
//   tallimo --categories      the categories
//   tallimo --units Length    the units of a category
//   tallimo 100 USD EUR       with the current exchange rates
//   tallimo --rates           the time of the cached exchange-rate table
//   tallimo --sync            updates the exchange-rate table now
//
// The options, examples and texts of --help and of the manual page are in
// usage.h.

#include "manpage.h"
#include "usage.h"

#include "core/qtcompat_p.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <tallimo/currency.h>

#include <QDateTime>
#include <QLoggingCategory>
#include <QNetworkInterface>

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

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QString &message, int status = ExitBadInput)
{
    err() << "tallimo: " << message << Qt::endl;
    return status;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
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

// How results are written: the options that shape every result.
struct Style {
    bool symbol = false;
    bool json = false;
    int precision = -1; // significant digits; -1 for the library's default
};

// One result as text. NaN and infinities are spelt out: the unit's
// templates would write "nan" or "inf", or nothing for NaN.
QString render(const Value &value, bool symbol, int precision)
{
    const char format = 'g';
    const int digits = precision > 0 ? precision : -1;
    if (!std::isfinite(value.number())) {
        const QString what = std::isnan(value.number()) ? QStringLiteral("not a number")
                                                        : value.number() > 0 ? QStringLiteral("infinity")
                                                                             : QStringLiteral("-infinity");
        return what + QLatin1Char(' ') + value.unit().symbol();
    }
    return symbol ? value.toSymbolString(0, format, digits) : value.toString(0, format, digits);
}

QString jsonString(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': result += QLatin1String("\\\""); break;
        case '\\': result += QLatin1String("\\\\"); break;
        case '\n': result += QLatin1String("\\n"); break;
        case '\r': result += QLatin1String("\\r"); break;
        case '\t': result += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result + QLatin1Char('"');
}

// The shortest decimal that reads back as the same double; JSON has no NaN
// or infinity, so those are null.
QString jsonNumber(double number)
{
    if (!std::isfinite(number))
        return QStringLiteral("null");
    return QtCompat::shortestNumber(number);
}

// One result as one JSON object; `line` is the input line in --batch (0 otherwise).
QString renderJson(const Value &from, const Value &result, const Style &style, int line)
{
    const Unit unit = result.unit();
    QString json(QLatin1Char('{'));
    if (line > 0)
        json += QStringLiteral("\"line\":%1,").arg(line);
    json += QStringLiteral("\"number\":") + jsonNumber(result.number())
        + QStringLiteral(",\"unit\":") + QString::number(unit.id())
        + QStringLiteral(",\"symbol\":") + jsonString(unit.symbol())
        + QStringLiteral(",\"description\":") + jsonString(unit.description())
        + QStringLiteral(",\"category\":") + jsonString(unit.category().name())
        + QStringLiteral(",\"text\":") + jsonString(render(result, false, style.precision))
        + QStringLiteral(",\"symbolText\":") + jsonString(render(result, true, style.precision))
        + QStringLiteral(",\"from\":{\"number\":") + jsonNumber(from.number())
        + QStringLiteral(",\"unit\":") + QString::number(from.unit().id())
        + QStringLiteral(",\"symbol\":") + jsonString(from.unit().symbol()) + QStringLiteral("}}");
    return json;
}

// "did you mean ...?" for a name that matches nothing, or an empty string
// when nothing comes close. Only units of `within` are offered when it is
// not null (a target must be of the quantity's category).
QString suggestion(const Converter &converter, const QString &name, const UnitCategory &within = UnitCategory())
{
    // The few that match as well as the best one: names in another case, or
    // the shortest names that the input begins, or the names fewest letters away.
    constexpr int shown = 3;
    QStringList offers;
    std::optional<UnitMatch> best;
    for (const UnitMatch &match : converter.findUnits(name)) {
        if (!within.isNull() && match.unit.category() != within)
            continue;
        if (best && (best->kind != match.kind || best->distance != match.distance))
            break;
        if (!best)
            best = match;
        offers.append(QStringLiteral("%1 (%2, %3)")
                          .arg(quoted(match.name), match.unit.description(), match.unit.category().name()));
        if (offers.size() == shown)
            break;
    }
    if (offers.isEmpty())
        return QString();
    const QString last = offers.takeLast();
    return QStringLiteral("did you mean %1?")
        .arg(offers.isEmpty() ? last : offers.join(QLatin1String(", ")) + QStringLiteral(" or ") + last);
}

// A failed conversion: the message lines, and the exit status it calls for.
struct Failure {
    QStringList messages;
    int status = ExitBadInput;
};

Failure unknownUnit(const Converter &converter, const QString &name, const UnitCategory &within = UnitCategory())
{
    Failure failure{{QStringLiteral("unknown unit %1").arg(quoted(name))}};
    const QString offer = suggestion(converter, name, within);
    if (!offer.isEmpty())
        failure.messages.append(offer);
    return failure;
}

Failure parseFailure(const Converter &converter, const ParsedValue &parsed)
{
    if (parsed.error == ParsedValue::BadNumber)
        return Failure{{QStringLiteral("not a number: %1").arg(quoted(parsed.text))}};
    if (parsed.text.isEmpty())
        return Failure{{QStringLiteral("expected VALUE UNIT [TARGET]; see --help")}, ExitUsage};
    return unknownUnit(converter, parsed.text);
}

// A conversion as written: the quantity, and the target unit if any.
struct Request {
    ParsedValue quantity;
    QString target;
};

// Reads the words of one conversion: "10 km mi", "10km mi", "10 km to mi",
// "1.5 nautical miles" (no target). Without "to", the last word is the
// target when the words before it form a quantity.
std::optional<Request> readRequest(const Converter &converter, const QStringList &words, Failure *failure)
{
    const int to = words.indexOf(QStringLiteral("to"), 1);
    if (to > 0) {
        Request request{converter.parseValue(words.mid(0, to).join(QLatin1Char(' '))),
                        words.mid(to + 1).join(QLatin1Char(' '))};
        if (!request.quantity.isValid()) {
            *failure = parseFailure(converter, request.quantity);
            return std::nullopt;
        }
        if (request.target.isEmpty()) {
            *failure = Failure{{QStringLiteral("expected a unit after \"to\"")}, ExitUsage};
            return std::nullopt;
        }
        return request;
    }
    const ParsedValue whole = converter.parseValue(words.join(QLatin1Char(' ')));
    if (words.size() > 1) {
        const ParsedValue head = converter.parseValue(words.mid(0, words.size() - 1).join(QLatin1Char(' ')));
        if (head.isValid())
            return Request{head, words.last()};
        if (!whole.isValid() && !(head.error == ParsedValue::BadUnit && head.text.isEmpty())) {
            *failure = parseFailure(converter, head);
            return std::nullopt;
        }
    }
    if (!whole.isValid()) {
        *failure = parseFailure(converter, whole);
        return std::nullopt;
    }
    return Request{whole, QString()};
}

// The results of one conversion: to the target, or to each common unit of
// the quantity's category. Of the units the quantity may mean, the first
// whose category holds the target is taken.
std::optional<QList<Value>> convert(const Converter &converter, const Request &request, Value *from,
                                    Failure *failure)
{
    const ParsedValue &quantity = request.quantity;
    if (request.target.isEmpty()) {
        *from = quantity.value;
        QList<Value> results;
        for (const Unit &unit : from->unit().category().mostCommonUnits()) {
            if (unit != from->unit())
                results.append(converter.convert(*from, unit));
        }
        return results;
    }
    for (const Unit &candidate : quantity.candidates) {
        const Unit to = candidate.category().unit(request.target);
        if (to.isValid()) {
            *from = Value(quantity.value.number(), candidate);
            return QList<Value>{converter.convert(*from, to)};
        }
    }
    const Unit source = quantity.value.unit();
    const Unit elsewhere = converter.unit(request.target);
    if (!elsewhere.isValid()) {
        *failure = unknownUnit(converter, request.target, source.category());
        return std::nullopt;
    }
    *failure = Failure{{QStringLiteral("cannot convert %1 (%2) to %3 (%4)")
                            .arg(source.symbol(), source.category().name(), elsewhere.symbol(),
                                 elsewhere.category().name())}};
    return std::nullopt;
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

// Runs one conversion and writes its results; returns the exit status.
// `line` is the input line in --batch, which prefixes every message.
int runConversion(const Converter &converter, const QStringList &words, const Style &style, int line = 0)
{
    Failure failure;
    Value from;
    std::optional<QList<Value>> results;
    if (const std::optional<Request> request = readRequest(converter, words, &failure)) {
        if (line > 0 && request->target.isEmpty())
            failure = Failure{{QStringLiteral("expected a target unit, as in \"10 km mi\" or \"10 km to mi\"")}};
        else
            results = convert(converter, *request, &from, &failure);
    }
    if (!results) {
        const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
        for (const QString &message : qAsConst(failure.messages))
            fail(where + message);
        return line > 0 ? ExitBadInput : failure.status;
    }
    bool allNumbers = true;
    QStringList withoutRate; // currencies whose exchange rate is not known
    for (const Value &result : qAsConst(*results)) {
        allNumbers = allNumbers && !std::isnan(result.number());
        if (std::isnan(result.number()) && from.unit().category().hasOnlineConversionTable()) {
            const Unit missing = std::isnan(from.unit().toDefault(1.0)) ? from.unit() : result.unit();
            const QString name = QStringLiteral("%1 (%2)").arg(missing.symbol(), missing.description());
            if (!withoutRate.contains(name))
                withoutRate.append(name);
            continue;
        }
        out() << (style.json ? renderJson(from, result, style, line) : render(result, style.symbol, style.precision))
              << '\n';
    }
    out().flush();
    if (!withoutRate.isEmpty()) {
        const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
        fail(where + QStringLiteral("no exchange rate for %1: %2")
                         .arg(withoutRate.join(QLatin1String(", ")), missingRateReason()));
    }
    return allNumbers ? ExitOk : ExitBadInput;
}

int runBatch(const Converter &converter, const Style &style)
{
    QTextStream in(stdin);
    QtCompat::setUtf8(in);
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    int status = ExitOk;
    QString text;
    for (int line = 1; in.readLineInto(&text); ++line) {
        const QStringList words = text.split(spaces, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (runConversion(converter, words, style, line) != ExitOk)
            status = ExitBadInput;
    }
    return status;
}

// Writes rows as columns separated by two spaces, each as wide as its widest
// cell; columns listed in `right` are right-aligned. The last column is not
// padded.
void printTable(const QList<QStringList> &rows, const QList<int> &right = {})
{
    QList<int> widths;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], int(row.at(i).size()));
        }
    }
    for (const QStringList &row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QLatin1String("  ");
            if (right.contains(i))
                line += row.at(i).rightJustified(widths.at(i));
            else
                line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i)) : row.at(i);
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out() << line << '\n';
    }
    out().flush();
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
    QList<QStringList> rows{{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("units"),
                             QStringLiteral("default unit")}};
    for (const UnitCategory &category : converter.categories()) {
        const Unit unit = category.defaultUnit();
        rows.append({QString::number(category.id()), category.name(), QString::number(category.units().size()),
                     QStringLiteral("%1 (%2)").arg(unit.symbol(), unit.description())});
    }
    printTable(rows, {0, 2});
    return ExitOk;
}

int listUnits(const Converter &converter, const QString &name)
{
    const UnitCategory category = findCategory(converter, name);
    if (category.isNull())
        return fail(QStringLiteral("unknown category %1 (see --categories)").arg(quoted(name)));
    // Each unit's lookup names: every name of the category that finds it.
    QMap<int, QStringList> names;
    for (const QString &lookup : category.allUnits())
        names[category.unit(lookup).id()].append(lookup);
    QList<QStringList> rows{{QStringLiteral("id"), QStringLiteral("symbol"), QStringLiteral("description"),
                             QStringLiteral("role"), QStringLiteral("names")}};
    const QList<Unit> common = category.mostCommonUnits();
    for (const Unit &unit : category.units()) {
        const QString role = unit == category.defaultUnit() ? QStringLiteral("default")
                             : common.contains(unit)       ? QStringLiteral("common")
                                                           : QString();
        rows.append({QString::number(unit.id()), unit.symbol(), unit.description(), role,
                     names.value(unit.id()).join(QLatin1String(", "))});
    }
    printTable(rows, {0});
    return ExitOk;
}

int listCandidates(const Converter &converter, const QString &text)
{
    constexpr int shown = 20;
    const QList<UnitMatch> matches = converter.findUnits(text, shown);
    if (matches.isEmpty())
        return fail(QStringLiteral("no unit name comes close to %1").arg(quoted(text)));
    QList<QStringList> rows{{QStringLiteral("match"), QStringLiteral("name"), QStringLiteral("id"),
                             QStringLiteral("symbol"), QStringLiteral("description"), QStringLiteral("category")}};
    for (const UnitMatch &match : matches) {
        QString kind;
        switch (match.kind) {
        case UnitMatch::Exact: kind = QStringLiteral("exact"); break;
        case UnitMatch::OtherCase: kind = QStringLiteral("other case"); break;
        case UnitMatch::Prefix: kind = QStringLiteral("prefix"); break;
        case UnitMatch::Close:
            kind = match.distance == 1 ? QStringLiteral("close, 1 edit")
                                       : QStringLiteral("close, %1 edits").arg(match.distance);
            break;
        }
        rows.append({kind, match.name, QString::number(match.unit.id()), match.unit.symbol(),
                     match.unit.description(), match.unit.category().name()});
    }
    printTable(rows, {2});
    return ExitOk;
}

// A paragraph broken into lines of at most `width` characters.
QString wrapped(const QString &paragraph, int width = 79)
{
    QString text;
    int lineLength = 0;
    for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            text += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

QString helpDescription()
{
    QString text = wrapped(QString::fromUtf8(Usage::description[0]));
    for (std::size_t i = 1; i < std::size(Usage::description); ++i)
        text += QLatin1String("\n\n") + wrapped(QString::fromUtf8(Usage::description[i]));
    text += QLatin1String("\n\nExamples:\n");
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
    text.chop(1);
    return text;
}
} // namespace

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallimo"));
    QtCompat::setUtf8(out());
    QtCompat::setUtf8(err());
    // The tool says in its own words when exchange rates are missing; the
    // library's messages still show where QT_LOGGING_RULES turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo.info=false\norvel.tallimo.critical=false"));

    QCommandLineParser parser;
    parser.setApplicationDescription(helpDescription());
    parser.addHelpOption();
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
    parser.addPositionalArgument(QStringLiteral("value"), QStringLiteral("The amount, such as 10 or -3.5e2."));
    parser.addPositionalArgument(QStringLiteral("unit"), QStringLiteral("The unit of the amount, such as km."));
    parser.addPositionalArgument(QStringLiteral("target"), QStringLiteral("The unit to convert to (optional)."),
                                 QStringLiteral("[[to] target]"));

    if (!parser.parse(normalizedArguments(QCoreApplication::arguments(), optionsWithValue)))
        return fail(parser.errorText(), ExitUsage);
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        out().flush();
        return ExitOk;
    }
    if (parser.isSet(manpageOption)) {
        out() << ManPage::render(QStringLiteral(TALLIMO_VERSION));
        out().flush();
        return ExitOk;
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
        return syncRates(converter);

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

    const QStringList args = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("batch"))) {
        if (!args.isEmpty())
            return fail(QStringLiteral("--batch reads conversions from standard input, not from arguments"),
                        ExitUsage);
        return runBatch(converter, style);
    }
    if (args.isEmpty())
        return fail(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"), ExitUsage);
    return runConversion(converter, args, style);
}

int main(int argc, char **argv)
{
    return run(argc, argv);
}
