#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "catalogue/kinds_p.h"
#include "core/textpool_p.h"

#include <cstring>

namespace Tallimo
{
namespace Catalogue
{

namespace
{
// Binary units store the exponent n of their size, 2^n bits; linear units
// store the size in bits.
enum class Size { Linear, PowerOfTwo };

struct DataUnit {
    UnitId id;
    const char *symbol;
    const char *singular;
    double multiplier;
    Size size;
    Role role;
};

// For each step from yotta down to kilo: the binary byte and bit, then the
// decimal byte and bit. The byte exponents are ten times the step plus
// three (a byte is eight bits). The kibi units store their sizes directly.
constexpr DataUnit dataUnits[] = {
    {Yobibyte, "YiB", "yobibyte", 83, Size::PowerOfTwo, Role::Other},
    {Yobibit, "Yib", "yobibit", 80, Size::PowerOfTwo, Role::Other},
    {Yottabyte, "YB", "yottabyte", 8e+24, Size::Linear, Role::Other},
    {Yottabit, "Yb", "yottabit", 1e+24, Size::Linear, Role::Other},
    {Zebibyte, "ZiB", "zebibyte", 73, Size::PowerOfTwo, Role::Other},
    {Zebibit, "Zib", "zebibit", 70, Size::PowerOfTwo, Role::Other},
    {Zettabyte, "ZB", "zettabyte", 8e+21, Size::Linear, Role::Other},
    {Zettabit, "Zb", "zettabit", 1e+21, Size::Linear, Role::Other},
    {Exbibyte, "EiB", "exbibyte", 63, Size::PowerOfTwo, Role::Other},
    {Exbibit, "Eib", "exbibit", 60, Size::PowerOfTwo, Role::Other},
    {Exabyte, "EB", "exabyte", 8e+18, Size::Linear, Role::Other},
    {Exabit, "Eb", "exabit", 1e+18, Size::Linear, Role::Other},
    {Pebibyte, "PiB", "pebibyte", 53, Size::PowerOfTwo, Role::Other},
    {Pebibit, "Pib", "pebibit", 50, Size::PowerOfTwo, Role::Other},
    {Petabyte, "PB", "petabyte", 8e+15, Size::Linear, Role::Other},
    {Petabit, "Pb", "petabit", 1e+15, Size::Linear, Role::Other},
    {Tebibyte, "TiB", "tebibyte", 43, Size::PowerOfTwo, Role::Common},
    {Tebibit, "Tib", "tebibit", 40, Size::PowerOfTwo, Role::Other},
    {Terabyte, "TB", "terabyte", 8e+12, Size::Linear, Role::Common},
    {Terabit, "Tb", "terabit", 1e+12, Size::Linear, Role::Common},
    {Gibibyte, "GiB", "gibibyte", 33, Size::PowerOfTwo, Role::Common},
    {Gibibit, "Gib", "gibibit", 30, Size::PowerOfTwo, Role::Other},
    {Gigabyte, "GB", "gigabyte", 8e+09, Size::Linear, Role::Common},
    {Gigabit, "Gb", "gigabit", 1e+09, Size::Linear, Role::Common},
    {Mebibyte, "MiB", "mebibyte", 23, Size::PowerOfTwo, Role::Common},
    {Mebibit, "Mib", "mebibit", 20, Size::PowerOfTwo, Role::Other},
    {Megabyte, "MB", "megabyte", 8e+06, Size::Linear, Role::Common},
    {Megabit, "Mb", "megabit", 1e+06, Size::Linear, Role::Common},
    {Kibibyte, "KiB", "kibibyte", 8192, Size::Linear, Role::Common},
    {Kibibit, "Kib", "kibibit", 1024, Size::Linear, Role::Other},
    {Kilobyte, "kB", "kilobyte", 8000, Size::Linear, Role::Common},
    {Kilobit, "kb", "kilobit", 1000, Size::Linear, Role::Common},
    {Byte, "B", "byte", 8, Size::Linear, Role::Common},
    {Bit, "b", "bit", 1, Size::Linear, Role::Default},
};

// Every data unit is named alike: the plural adds an "s", and unlike the SI
// series the symbol stands first among the names.
QByteArray dataUnitSynonyms(const DataUnit &unit)
{
    return QByteArray(unit.symbol).append(';').append(unit.singular).append(';').append(unit.singular).append('s');
}

UnitTexts dataUnitTexts(const DataUnit &unit, bool withSynonyms)
{
    // The plural is read from the real template, which holds it after "%1 ".
    constexpr int amountPrefixSize = 3;
    const auto amount = [&unit](const char *ending) {
        const std::size_t singular = std::strlen(unit.singular);
        const std::size_t rest = std::strlen(ending);
        return TextPool::bytes(int(amountPrefixSize + singular + rest), [&](char *out) {
            std::memcpy(out, "%1 ", amountPrefixSize);
            std::memcpy(out + amountPrefixSize, unit.singular, singular);
            std::memcpy(out + amountPrefixSize + singular, ending, rest);
        });
    };
    UnitTexts texts;
    texts.realTemplate = amount("s");
    texts.singularTemplate = amount("");
    texts.pluralTemplate = texts.realTemplate;
    texts.symbol = SourceText(unit.symbol);
    texts.description = SourceText(texts.realTemplate, amountPrefixSize);
    if (withSynonyms)
        texts.synonyms = SourceText(dataUnitSynonyms(unit));
    return texts;
}

// The synonyms of a data unit whose build left them for later.
QString laterSynonyms(const I18n::KeptTranslations &translations, const UnitPrivate &, const void *data)
{
    return translations.lumoi18ndcString(synonymsContext,
                                         dataUnitSynonyms(*static_cast<const DataUnit *>(data)).constData());
}
} // namespace

UnitCategory buildBinaryData()
{
    CategoryBuilder data({BinaryDataCategory, "Binary Data", "Binary Data Size", "binary data unit symbol",
                          "%1 value, %2 unit symbol (binary data)"});

    data.reserveUnits(dataUnits);
    for (const DataUnit &unit : dataUnits) {
        // The description is the plural in the real template, a text of the
        // pool where the texts can wait.
        const bool later = data.defersTexts();
        UnitTexts texts = dataUnitTexts(unit, !later);
        const char *description = later ? texts.description.constData() : nullptr;
        if (later)
            texts.description = SourceText();
        UnitPrivate *made = unit.size == Size::PowerOfTwo
            ? data.add<BinaryPowerOfTwoUnitPrivate>(unit.id, unit.multiplier, unit.role, texts)
            : data.add(unit.id, unit.multiplier, unit.role, texts);
        if (later) {
            data.deferDescription(made, descriptionContext, description);
            data.deferSynonyms(made, laterSynonyms, &unit);
        }
    }
    return data.category();
}

} // namespace Catalogue
} // namespace Tallimo
