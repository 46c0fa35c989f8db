// Fuzz target: free text as a user types it, through ranked matching and
// quantity parsing.
//
// The first byte of an input chooses how many candidates to ask for (0 means
// all of them); the rest is UTF-8 text. Besides crashes and sanitizer
// reports, the target checks what must hold for any text: the first exact
// candidate is the unit an exact lookup answers, candidates are units of the
// catalogue, and a parsed quantity comes with its unit among the candidates
// and renders back to text that parses again.

#include "support/fuzzcheck.h"

#include <tallimo/converter.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
    if (size == 0)
        return 0;
    const int maxResults = data[0] % 16;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const Converter converter;

    const QList<UnitMatch> matches = converter.findUnits(text, maxResults == 0 ? -1 : maxResults);
    if (maxResults > 0)
        CHECK(matches.size() <= maxResults);
    const Unit exact = converter.unit(text);
    // A unit of the catalogue, not one that the text reads as an expression.
    const bool catalogueUnit = exact.isValid() && converter.unit(exact.id()) == exact;
    if (exact.isValid())
        CHECK(!matches.isEmpty());
    // (Or, first, the unit that the reader's region means by a customary
    // name: "pt" is the U.S. pint in the C locale.)
    if (catalogueUnit)
        CHECK((matches.first().kind == UnitMatch::Exact && matches.first().unit == exact)
              || matches.first().kind == UnitMatch::Regional);
    for (const UnitMatch &match : matches) {
        CHECK(match.unit.isValid());
        // A unit of the catalogue, or one that the text reads as an expression.
        CHECK(converter.unit(match.unit.id()) == match.unit
              || (match.kind == UnitMatch::Exact && converter.unit(match.unit.id()).isNull()));
        CHECK(match.distance >= 0);
    }

    const ParsedValue parsed = converter.parseValue(text);
    if (parsed.isValid()) {
        CHECK(!parsed.value.isNull());
        CHECK(!parsed.candidates.isEmpty() && parsed.candidates.first() == parsed.value.unit());
        const Value &value = parsed.value;
        // What the library renders for a unit of the catalogue reads back to
        // the same unit's texts. (The names composed for expressions are
        // checked by the expression tests, on the expressions people write.)
        if (value.isValid() && converter.unit(value.unit().id()) == value.unit()) {
            for (const QString &rendered : {value.toString(), value.toSymbolString()}) {
                const ParsedValue again = converter.parseValue(rendered);
                CHECK(again.isValid());
            }
        }
    } else {
        CHECK(parsed.value.isNull());
        CHECK(parsed.error == ParsedValue::CannotAdd ? parsed.candidates.size() == 2 : parsed.candidates.isEmpty());
        CHECK(parsed.position >= 0 && parsed.position <= text.size());
    }
    return 0;
}
