// Converts a quantity written as text to another unit, as an application
// would that takes its input from people:
//
//   convert "10 km" mi          10 km = 6.21371 miles (6.21371 mi)
//   convert "1.5 kilometers" m  1.5 km = 1500 meters (1500 m)
//   convert "10 kilometre" mi   says what it could not read and offers "kilometer"
//
// It reads the quantity with Converter::parseValue, converts it with
// Value::convertTo, and for a unit it does not know asks
// Converter::findUnits for the closest names.

#include <tallimo/converter.h>

#include <cstdio>

using Tallimo::Converter;
using Tallimo::ParsedValue;
using Tallimo::UnitCategory;
using Tallimo::UnitMatch;
using Tallimo::Value;

namespace
{
QByteArray text(const QString &string)
{
    return string.toUtf8();
}

// The three names that come closest to `name`, restricted to `category` unless it is null.
void suggest(const Converter &converter, const QString &name, const UnitCategory &category = UnitCategory())
{
    int offered = 0;
    for (const UnitMatch &match : converter.findUnits(name)) {
        if (!category.isNull() && match.unit.category() != category)
            continue;
        std::fprintf(stderr, "  did you mean \"%s\" (%s)?\n", text(match.name).constData(),
                     text(match.unit.description()).constData());
        if (++offered == 3)
            break;
    }
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s QUANTITY TARGET-UNIT   (for example: %s \"10 km\" mi)\n", argv[0], argv[0]);
        return 2;
    }
    const Converter converter;
    const QString quantity = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    const ParsedValue parsed = converter.parseValue(quantity);
    if (!parsed.isValid()) {
        const bool number = parsed.error == ParsedValue::BadNumber || parsed.error == ParsedValue::AmbiguousNumber
            || parsed.error == ParsedValue::OutOfRange;
        const char *what = number ? "number" : "unit";
        std::fprintf(stderr, "cannot read the %s at position %d of \"%s\": \"%s\"\n", what, parsed.position,
                     text(quantity).constData(), text(parsed.text).constData());
        if (parsed.error == ParsedValue::BadUnit && !parsed.text.isEmpty())
            suggest(converter, parsed.text);
        return 1;
    }

    const Value result = parsed.value.convertTo(target);
    if (!result.isValid()) {
        const UnitCategory category = parsed.value.unit().category();
        std::fprintf(stderr, "%s has no unit \"%s\"\n", text(category.name()).constData(), text(target).constData());
        suggest(converter, target, category);
        return 1;
    }
    std::printf("%s = %s (%s)\n", text(parsed.value.toSymbolString()).constData(), text(result.toString()).constData(),
                text(result.toSymbolString()).constData());
    return 0;
}
