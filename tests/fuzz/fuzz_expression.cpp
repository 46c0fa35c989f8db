// Fuzz target: unit expressions ("km/s", "BTU/(h·ft·°F)", "kg/cm²"), read
// as Converter::unit reads them.
//
// The input is UTF-8 text. Besides crashes and sanitizer reports, the
// target checks what must hold for any text: it gives a unit or a reason,
// never both nor neither; a unit's size is finite and positive; its
// canonical symbol reads back as a unit of the same dimension and size;
// and its amounts render.

#include "support/fuzzcheck.h"

#include <tallimo/converter.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QLoggingCategory>

#include <cmath>
#include <cstdint>

using namespace Tallimo;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("ORVEL5TALLIMO_NO_DOWNLOAD", "1");
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "C.UTF-8");
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo=false"));
    Converter(); // builds the catalogue once, outside the measured inputs
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const Converter converter;
    const Unit unit = converter.unit(text);
    const QString error = converter.unitError(text);
    CHECK(unit.isValid() == error.isEmpty());
    if (!unit.isValid())
        return 0;
    // A currency's size follows its rate, which may be unknown here.
    if (unit.dimension().exponent(Dimension::Money) != 0)
        return 0;
    const double one = unit.toDefault(1.0);
    CHECK(std::isfinite(one) && one != 0);
    CHECK(!unit.toString(2.5).isEmpty());
    CHECK(!unit.toSymbolString(2).isEmpty());
    CHECK(!unit.category().isNull());
    // Only an expression's unit has a canonical symbol to read again; a
    // catalogue unit's symbol may name another unit first.
    if (converter.unit(unit.id()).isNull()) {
        // (Or an alias of typed input that names the catalogue's unit of
        // that size, as "kW·h" names the kilowatt-hour.)
        Unit again = converter.unit(unit.symbol());
        // The catalogue's names and aliases win over an expression: where
        // the symbol is one of them ("N", the Newton scale's, for a newton
        // left alone; "kg/cm²", the technical atmosphere's as gauges write
        // it), it names that unit.
        const bool catalogueName = !again.isNull() && converter.unit(again.id()) == again;
        const bool alias = again.isNull() && !converter.lookupUnit(unit.symbol()).isEmpty();
        if (alias)
            again = converter.lookupUnit(unit.symbol()).first().unit;
        // A symbol that does not read again is refused with a reason.
        if (!again.isValid()) {
            CHECK(!converter.unitError(unit.symbol()).isEmpty());
            return 0;
        }
        if (catalogueName || (alias && again.dimension() != unit.dimension()))
            return 0;
        CHECK(again.dimension() == unit.dimension());
        const double size = again.toDefault(1.0);
        // (A scale with a zero of its own, as a degree alone reads, is
        // absolute where the expression's degree was a difference.)
        if (again.category() == unit.category() && again.toDefault(0.0) == 0.0)
            CHECK(std::fabs(size - one) <= 1e-9 * std::fabs(one));
    }
    return 0;
}
