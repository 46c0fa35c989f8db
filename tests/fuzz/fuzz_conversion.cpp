// Fuzz target: unit lookup, conversion, rendering and rounding.
//
// An input is split at its first three newlines into a number, a source
// name, a target name and a tail of argument bytes:
//
//   NUMBER \n SOURCE \n TARGET \n TAIL
//
// NUMBER is read as a C-locale decimal ("10", "-1e308", "nan", "inf"); when
// it does not read as one, its first eight bytes are the number's bits, so
// that every double (subnormals, NaN payloads) can be reached. SOURCE and
// TARGET are UTF-8 names. The TAIL bytes, read in order (0 once used up),
// give a unit identifier, a category identifier, two indexes into the whole
// catalogue (a target of any category, and a source whatever the names
// are), the rendering arguments and the number of decimals to round to.
//
// Besides crashes and sanitizer reports, the target checks what must hold
// for any input: every form of a conversion agrees, a conversion lands in
// the unit asked for, only valid values render, and rounding a copy leaves
// the original alone.

#include "core/unit_p.h"
#include "support/fuzzcheck.h"
#include "support/numbers.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QVariant>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

using namespace Tallimo;

namespace
{
// The catalogue's units in one list, so that an index reaches any of them.
QList<Unit> &everyUnit()
{
    static QList<Unit> units;
    return units;
}

class Bytes
{
public:
    Bytes(const char *data, int size)
        : m_data(data)
        , m_size(size)
    {
    }
    quint8 byte() { return m_pos < m_size ? static_cast<quint8>(m_data[m_pos++]) : 0; }
    quint16 u16() { return quint16(byte() | byte() << 8); }
    quint32 u32() { return quint32(u16()) | quint32(u16()) << 16; }

private:
    const char *m_data;
    int m_size;
    int m_pos = 0;
};

double parseNumber(const QByteArray &text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    quint64 bits = 0;
    std::memcpy(&bits, text.constData(), std::min<size_t>(sizeof bits, size_t(text.size())));
    double raw;
    std::memcpy(&raw, &bits, sizeof raw);
    return raw;
}

// Two results of the same conversion: both null, or the same unit and the
// same number (bit for bit, or both NaN).
bool same(const Value &a, const Value &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return TestSupport::sameNumber(a.number(), b.number()) && a.unit() == b.unit();
}

struct Rendering {
    int fieldWidth;
    char format;
    int precision;
    QChar fill;
};

// Renders the value both ways; checks that exactly the valid values render.
void render(const Value &value, const Rendering &r)
{
    const QString named = value.toString(r.fieldWidth, r.format, r.precision, r.fill);
    const QString symbol = value.toSymbolString(r.fieldWidth, r.format, r.precision, r.fill);
    const QString plain = value.toString();
    const QString plainSymbol = value.toSymbolString();
    if (value.isValid()) {
        CHECK(!named.isEmpty() && !plain.isEmpty());
        CHECK(symbol.contains(value.unit().symbol()) && plainSymbol.contains(value.unit().symbol()));
    } else {
        CHECK(named.isEmpty() && symbol.isEmpty() && plain.isEmpty() && plainSymbol.isEmpty());
    }
    // A unit renders any number, valid value or not.
    const Unit unit = value.unit();
    const QString unitText = unit.toString(value.number(), r.fieldWidth, r.format, r.precision, r.fill);
    if (unit.isNull())
        CHECK(unitText.isEmpty());
    else if (unit.isValid())
        CHECK(!unitText.isEmpty());
    unit.toSymbolString(value.number(), r.fieldWidth, r.format, r.precision, r.fill);
}

// Rounds a copy; the value it was copied from keeps its number.
void roundCopy(const Value &value, unsigned int decimals)
{
    const double before = value.number();
    Value copy = value;
    copy.round(decimals);
    Value assigned;
    assigned = value;
    assigned.round(0);
    const double after = value.number();
    CHECK(TestSupport::sameNumber(before, after));
    // Rounding keeps a value valid, except a temperature near absolute zero
    // that rounds below it (0 K is -459.67 °F, which rounds to -460 °F).
    const bool mayRoundBelowAbsoluteZero =
        value.isValid() && copy.unit().category().id() == TemperatureCategory && std::isfinite(copy.number());
    CHECK(copy.unit() == value.unit());
    CHECK(copy.isValid() == value.isValid() || (mayRoundBelowAbsoluteZero && !copy.isValid()));
    if (value.isValid())
        CHECK(std::isfinite(copy.number()) == std::isfinite(value.number()));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // No network and no user data: currency rates come from a cache file of
    // this run's own, written now so that it is fresh for the whole run.
    const QByteArray home =
        QDir::tempPath().toUtf8() + "/tallimo-fuzz-conversion-" + QByteArray::number(qint64(getpid()));
    qputenv("XDG_DATA_HOME", home);
    qputenv("ORVEL5TALLIMO_NO_DOWNLOAD", "1");
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C.UTF-8");
    QCoreApplication::setApplicationName(QStringLiteral("fuzz-conversion"));
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo=false"));
    const QString cache = QString::fromUtf8(home) + QStringLiteral("/fuzz-conversion/libtallimo/currency.xml");
    QDir().mkpath(QFileInfo(cache).absolutePath());
    QFile rates(QStringLiteral(TALLIMO_TEST_DATA "/eurofxref-daily.xml"));
    QFile file(cache);
    if (!rates.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(rates.readAll()) <= 0 || !file.flush()) {
        std::fprintf(stderr, "cannot write the rate cache %s\n", qPrintable(cache));
        std::abort();
    }
    std::atexit([] { QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))).removeRecursively(); });

    for (const UnitCategory &category : Converter().categories())
        everyUnit() += category.units();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> fields = input.split('\n');
    const QByteArray numberText = fields.value(0);
    const QString source = QString::fromUtf8(fields.value(1));
    const QString target = QString::fromUtf8(fields.value(2));
    const QByteArray tailBytes = fields.mid(3).join('\n');
    Bytes tail(tailBytes.constData(), tailBytes.size());

    const double number = parseNumber(numberText);
    const UnitId anyId = static_cast<UnitId>(qint32(tail.u32()));
    const CategoryId anyCategory = static_cast<CategoryId>(qint32(tail.u32()));
    const Unit anyUnit = everyUnit().value(tail.u16() % everyUnit().size());
    const Unit anySource = everyUnit().value(tail.u16() % everyUnit().size());
    Rendering rendering;
    // Field widths and precisions up to a thousand either way: larger ones
    // only ask for longer strings, up to gigabytes (which QString::arg
    // cannot make either).
    rendering.fieldWidth = qint16(tail.u16()) % 1024;
    rendering.format = char(tail.byte());
    rendering.precision = qint16(tail.u16()) % 1024;
    rendering.fill = QChar(tail.u16());
    const unsigned int decimals = tail.u32();

    const Converter converter;

    // Lookups: the value finds the unit that the converter finds, in the
    // first category that holds the name.
    const Value value(number, source);
    const Unit from = converter.unit(source);
    UnitCategory category = converter.categoryForUnit(source);
    CHECK(value.unit() == from);
    // A unit expression ("b2", "km/s") names a unit that no category holds
    // under that name.
    const bool expression = from.isValid() && category.isNull() && !everyUnit().contains(from);
    CHECK(from.isValid() == !category.isNull() || expression);
    if (from.isValid() && !expression)
        CHECK(from.category() == category && category.unit(source) == from && category.hasUnit(source));
    CHECK(Value(QVariant(QString::fromUtf8(numberText)), source).unit() == from);
    // From here on, the category the value converts in.
    if (expression)
        category = from.category();
    converter.category(source);
    converter.category(anyCategory);
    const Unit byId = converter.unit(anyId);
    CHECK(byId.isNull() || byId.id() == anyId);
    const Unit to = converter.unit(target);

    // Every form of the conversion.
    const Value byName = converter.convert(value, target);
    CHECK(same(byName, value.convertTo(target)));
    // A target that the category does not name may still be a unit
    // expression of its dimension, which the converter reads and the
    // category, holding names only, does not.
    const bool expressionTarget =
        from.isValid() && !target.isEmpty() && !category.hasUnit(target) && !byName.isNull();
    if (expressionTarget) {
        CHECK(byName.unit().categoryId() == from.categoryId() && !everyUnit().contains(byName.unit()));
    } else {
        if (from.isValid())
            CHECK(same(byName, category.convert(value, target)));
        if (!from.isValid() || (!target.isEmpty() && !category.hasUnit(target)))
            CHECK(byName.isNull());
        else
            CHECK(byName.unit() == (target.isEmpty() ? category.defaultUnit() : category.unit(target)));
    }

    const Value toUnit = converter.convert(value, to);
    CHECK(same(toUnit, value.convertTo(to)));
    // A unit of another category is no target.
    CHECK(toUnit.isNull() == (!from.isValid() || !to.isValid() || to.category() != from.category()));
    if (!toUnit.isNull())
        CHECK(toUnit.unit() == to);
    // The same unit reached by name and as a unit converts alike.
    if (!byName.isNull() && byName.unit() == to)
        CHECK(same(byName, toUnit));

    const Value toId = converter.convert(value, to.id());
    CHECK(same(toId, value.convertTo(to.id())));
    const Value toAnyId = converter.convert(value, anyId);
    CHECK(same(toAnyId, value.convertTo(anyId)));
    if (from.isValid())
        CHECK(same(toAnyId, category.convert(value, anyId)));
    const Value toAny = converter.convert(value, anyUnit); // any category; null unless the value's
    CHECK(same(toAny, value.convertTo(anyUnit)));
    const Value toDefault = converter.convert(value);
    CHECK(same(toDefault, converter.convert(value, QString())));

    // Any unit of the catalogue as the source, whatever the names were.
    const Value indexed(number, anySource);
    const Value indexedByName = converter.convert(indexed, target);
    if (!target.isEmpty() && !anySource.category().hasUnit(target) && !indexedByName.isNull())
        CHECK(indexedByName.unit().categoryId() == anySource.categoryId()); // an expression of its dimension
    else
        CHECK(same(indexedByName, anySource.category().convert(indexed, target)));
    const Value indexedToAny = converter.convert(indexed, anyUnit);
    CHECK(same(indexedToAny, indexed.convertTo(anyUnit)));
    if (anyUnit.category() == anySource.category())
        CHECK(indexedToAny.unit() == anyUnit);
    else
        CHECK(indexedToAny.isNull());
    const Value indexedToId = converter.convert(indexed, anyId);
    CHECK(indexedToId.isNull() || indexedToId.unit().id() == anyId);
    const Value back = converter.convert(indexedToAny, anySource);
    CHECK(back.unit() == (indexedToAny.isNull() ? Unit() : anySource));

    // Rendering and rounding of everything that came out.
    for (const Value &result : {value, byName, toUnit, toId, toAnyId, toAny, toDefault, indexed, indexedByName,
                                indexedToAny, indexedToId, back}) {
        render(result, rendering);
        roundCopy(result, decimals);
        roundCopy(result, decimals % 12);
    }
    return 0;
}
