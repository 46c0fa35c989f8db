// Writes every answer of the catalogue as text: categories, units, their
// names and renderings, every conversion between units of a category on a
// table of numbers (as exact hexadecimal doubles), and what the converter's
// lookups and parser make of a set of inputs. Two builds of the library give
// the same file exactly when they give the same answers, so a change meant
// to leave every answer alone is checked by comparing the files:
//
//   tallimo-dump > C.txt
//   tallimo-dump de build/po > de.txt    (the catalogues of the build)
//
// Currency rates are left out (they depend on the day's table); the
// currencies' names, renderings and fixed conversions are written.

#include "core/localizedstring_p.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

#include <clocale>
#include <cstdio>

using namespace Tallimo;

namespace
{
void line(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

QString hex(double number)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", number);
    return QString::fromLatin1(buffer);
}

const double numbers[] = {0.0, 1.0, 2.0, -3.0, 0.5, 6.21373, 10.0, 1e-10, 1.0000000001, 1234567.891, 1e300, -273.15};

void dumpUnit(const Unit &unit)
{
    line(QStringLiteral("  unit %1 [%2] %3 | %4").arg(unit.id()).arg(unit.symbol(), unit.description()).arg(unit.isValid()));
    for (const double number : numbers) {
        line(QStringLiteral("    %1: %2 | %3 | %4 | %5 | %6")
                 .arg(hex(number), unit.toString(number), unit.toSymbolString(number),
                      unit.toString(number, 12, 'f', 3, QLatin1Char('*')), unit.toSymbolString(number, -8, 'e', 2),
                      hex(unit.toDefault(number)) + QLatin1Char(' ') + hex(unit.fromDefault(number))));
    }
}

void dumpCategory(const Converter &converter, const UnitCategory &category)
{
    line(QStringLiteral("category %1 %2 | %3 | default %4")
             .arg(category.id())
             .arg(category.name(), category.description(), category.defaultUnit().symbol()));
    QStringList common;
    for (const Unit &unit : category.mostCommonUnits())
        common << unit.symbol();
    line(QStringLiteral("  common: ") + common.join(QLatin1Char(',')));
    for (const QString &name : category.allUnits())
        line(QStringLiteral("  name %1 -> %2").arg(name).arg(category.unit(name).id()));
    const QList<Unit> units = category.units();
    for (const Unit &unit : units)
        dumpUnit(unit);
    const bool currency = category.id() == CurrencyCategory;
    for (const Unit &from : units) {
        for (const Unit &to : units) {
            QStringList results;
            for (const double number : numbers) {
                const Value converted = converter.convert(Value(number, from), to);
                // Floating currencies convert at the day's rates: only whether they convert.
                results << (currency ? QString::number(converted.isValid()) : hex(converted.number()));
            }
            line(QStringLiteral("  %1 -> %2: %3").arg(from.id()).arg(to.id()).arg(results.join(QLatin1Char(' '))));
        }
    }
}

const char *const queries[] = {
    "km", "Km", "kilometre", "mi", "MiB", "ms", "nm", "°F", "degC", "ft^2", "L", "usd", "zorkmid", "kilo", "met",
    "mitre", "x", "lb", "gal", "bar", "kWh", "hp", "month", "ton", "cal",
};

const char *const inputs[] = {
    "10 km", "5 ft 11 in", "5'11\"", "1 1/2 cups", "¾ cup", "1h 30min", "2 m + 30 cm", "-40 °F", "1e400 m",
    "10", "km", "3 zorkmid", "1,5 km", "12 kg + 3 m", "100 DEM",
};
} // namespace

int main(int argc, char **argv)
{
    if (argc == 3) {
        // gettext ignores LANGUAGE in the plain C locale.
        qputenv("LANGUAGE", argv[1]);
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        I18n::setLocaleDirectory(argv[2]);
    }
    QCoreApplication application(argc, argv);
    // The log says why no rates were downloaded, once per conversion: not an answer.
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo*=false"));
    const Converter converter;
    for (const UnitCategory &category : converter.categories())
        dumpCategory(converter, category);
    for (const char *query : queries) {
        const QString text = QString::fromUtf8(query);
        QStringList found;
        for (const UnitMatch &match : converter.findUnits(text, 8))
            found << QStringLiteral("%1:%2:%3:%4").arg(match.unit.id()).arg(match.name).arg(int(match.kind)).arg(match.distance);
        QStringList looked;
        for (const UnitMatch &match : converter.lookupUnit(text))
            looked << QStringLiteral("%1:%2:%3").arg(match.unit.id()).arg(match.name).arg(int(match.kind));
        line(QStringLiteral("find %1: %2 | lookup: %3 | unit %4")
                 .arg(text, found.join(QLatin1Char(' ')), looked.join(QLatin1Char(' ')))
                 .arg(converter.unit(text).id()));
    }
    for (const char *input : inputs) {
        const QString text = QString::fromUtf8(input);
        const ParsedValue parsed = converter.parseValue(text);
        QStringList candidates;
        for (const Unit &unit : parsed.candidates)
            candidates << QString::number(unit.id());
        line(QStringLiteral("parse %1: %2 %3 %4 [%5]")
                 .arg(text)
                 .arg(int(parsed.error))
                 .arg(hex(parsed.value.number()), parsed.value.toString(), candidates.join(QLatin1Char(','))));
    }
    return 0;
}
