#include "catalogue/catalogue_p.h"

#include "core/textpool_p.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace Tallimo
{
namespace Catalogue
{

namespace
{
struct Prefix {
    const char *name;
    const char *symbol;
    int exponent;
};

constexpr Prefix prefixes[PrefixCount] = {
    {"yotta", "Y", 24}, {"zetta", "Z", 21}, {"exa", "E", 18},   {"peta", "P", 15},  {"tera", "T", 12},
    {"giga", "G", 9},   {"mega", "M", 6},   {"kilo", "k", 3},   {"hecto", "h", 2},  {"deca", "da", 1},
    {"", "", 0},        {"deci", "d", -1},  {"centi", "c", -2}, {"milli", "m", -3}, {"micro", "\u00b5", -6},
    {"nano", "n", -9},  {"pico", "p", -12}, {"femto", "f", -15}, {"atto", "a", -18}, {"zepto", "z", -21},
    {"yocto", "y", -24},
};

// Multipliers come from decimal literals, so each is the double nearest to
// its power of ten (a power computed at run time may be a step off).
constexpr int minPowerOfTen = -72;
constexpr double powersOfTen[] = {
    1e-72, 1e-71, 1e-70, 1e-69, 1e-68, 1e-67, 1e-66, 1e-65, 1e-64, 1e-63, 1e-62, 1e-61, 1e-60, 1e-59, 1e-58,
    1e-57, 1e-56, 1e-55, 1e-54, 1e-53, 1e-52, 1e-51, 1e-50, 1e-49, 1e-48, 1e-47, 1e-46, 1e-45, 1e-44, 1e-43,
    1e-42, 1e-41, 1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28,
    1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13,
    1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
    1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
    1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43,
    1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60, 1e61,
    1e62, 1e63, 1e64, 1e65, 1e66, 1e67, 1e68, 1e69, 1e70, 1e71, 1e72
};
static_assert(sizeof(powersOfTen) / sizeof(powersOfTen[0]) == 145, "powers of ten from -72 to 72");

// What the amount templates of the plain naming rule put before the name.
constexpr char amountPrefix[] = "%1 ";
constexpr int amountPrefixSize = sizeof amountPrefix - 1;

// The parts one after the other, in one allocation (in the text pool while
// the catalogue is built).
template<std::size_t N>
QByteArray concatenated(const char *const (&parts)[N])
{
    std::size_t lengths[N];
    std::size_t size = 0;
    for (std::size_t i = 0; i < N; ++i)
        size += lengths[i] = std::strlen(parts[i]);
    return TextPool::bytes(int(size), [&](char *out) {
        for (std::size_t i = 0; i < N; ++i) {
            std::memcpy(out, parts[i], lengths[i]);
            out += lengths[i];
        }
    });
}

QByteArray amount(const char *name)
{
    return concatenated({amountPrefix, name});
}
} // namespace

double powerOfTen(int exponent)
{
    Q_ASSERT(exponent >= minPowerOfTen && exponent <= -minPowerOfTen);
    return powersOfTen[exponent - minPowerOfTen];
}

UnitTexts plainTexts(const UnitRow &row)
{
    UnitTexts texts;
    texts.symbol = SourceText(row.symbol);
    texts.description = SourceText(row.description ? row.description : row.plural);
    texts.synonyms = SourceText(row.synonyms);
    texts.realTemplate = row.realTemplate ? TextPool::bytes(row.realTemplate) : amount(row.plural);
    texts.singularTemplate = row.singularTemplate ? TextPool::bytes(row.singularTemplate) : amount(row.singular);
    texts.pluralTemplate = row.pluralTemplate ? TextPool::bytes(row.pluralTemplate)
        : row.realTemplate                    ? amount(row.plural)
                                              : texts.realTemplate;
    return texts;
}

double seriesMultiplier(const PrefixSeries &series, PrefixOffset offset)
{
    return powerOfTen(series.power * prefixes[offset].exponent + series.exponent);
}

namespace
{
const char *qualifierOf(const PrefixSeries &series)
{
    return series.power == 2 ? "square " : series.power == 3 ? "cubic " : "";
}

const char *superscriptOf(const PrefixSeries &series)
{
    return series.power == 2 ? "\u00b2" : series.power == 3 ? "\u00b3" : "";
}

void composeSymbol(const PrefixSeries &series, PrefixOffset offset, std::string &symbol)
{
    symbol.assign(prefixes[offset].symbol).append(series.symbol).append(superscriptOf(series));
}

// A member's synonyms, joined by ';': its names by the series rule and the
// member's own, from its singular, plural and symbol.
void composeSynonyms(const PrefixSeries &series, PrefixOffset offset, const SeriesMember *member,
                     const char *singular, const char *plural, const char *symbol, std::string &synonyms)
{
    const Prefix &prefix = prefixes[offset];
    const char *qualifier = qualifierOf(series);
    const char *superscript = superscriptOf(series);
    synonyms.clear();
    const auto add = [&synonyms](std::initializer_list<const char *> parts) {
        if (!synonyms.empty())
            synonyms += ';';
        for (const char *part : parts)
            synonyms += part;
    };
    const auto addIfAny = [&add](const char *text) {
        if (text && *text)
            add({text});
    };
    if (member)
        addIfAny(member->synonymsFirst);
    add({singular});
    add({plural});
    if (series.formerPlural)
        add({qualifier, prefix.name, series.formerPlural});
    if (member)
        addIfAny(member->synonymsAfterPlural);
    add({symbol});
    // Micro's symbol has an ASCII spelling with "u" for the micro sign.
    if (offset == Micro)
        add({"u", series.symbol, superscript});
    if (series.power != 1) {
        const char digit[2] = {char('0' + series.power), '\0'};
        add({prefix.symbol, series.symbol, "/-", digit});
        add({prefix.symbol, series.symbol, "^", digit});
        add({prefix.symbol, series.symbol, digit});
    }
    if (member)
        addIfAny(member->synonymsLast);
}

} // namespace

UnitTexts seriesTexts(const PrefixSeries &series, PrefixOffset offset, const SeriesMember *member,
                      SeriesScratch &scratch, bool withSynonyms)
{
    const Prefix &prefix = prefixes[offset];
    const char *qualifier = qualifierOf(series);

    // The singular and the plural are read from the templates, which hold
    // them after "%1 ".
    UnitTexts texts;
    texts.realTemplate = concatenated({amountPrefix, qualifier, prefix.name, series.plural});
    texts.singularTemplate = concatenated({amountPrefix, qualifier, prefix.name, series.singular});
    texts.pluralTemplate = texts.realTemplate;
    const char *const plural = texts.realTemplate.constData() + amountPrefixSize;
    const char *const singular = texts.singularTemplate.constData() + amountPrefixSize;
    composeSymbol(series, offset, scratch.symbol);
    texts.symbol = SourceText(scratch.symbol.c_str());
    texts.description = SourceText(texts.realTemplate, amountPrefixSize);
    if (withSynonyms) {
        composeSynonyms(series, offset, member, singular, plural, scratch.symbol.c_str(), scratch.synonyms);
        texts.synonyms = SourceText(scratch.synonyms.c_str());
    }
    return texts;
}

// The descriptions and synonyms a builder leaves for the first to ask: each
// unit's recipe, composed and translated then as the build would have done
// it, in the language the build captured.
class CategoryBuilder::LaterTexts : public DeferredTexts
{
public:
    explicit LaterTexts(std::shared_ptr<const I18n::KeptTranslations> translations)
        : m_translations(std::move(translations))
    {
    }

    // Room for `count` more rows.
    void reserveRows(std::size_t count)
    {
        reserveMore(m_rows, count);
        reserveMore(m_descriptions, count);
    }
    // Room for `count` more units with a recipe and a description each.
    void reserveRecipes(std::size_t count)
    {
        reserveMore(m_recipes, count);
        reserveMore(m_descriptions, count);
    }
    void reserveMembers(std::size_t count)
    {
        reserveMore(m_members, count);
        reserveMore(m_descriptions, count);
    }

    void addRow(UnitPrivate *unit, const char *synonyms) { m_rows.push_back(Row{unit, synonyms}); }
    // A description: a literal, or a text of the pool.
    void addDescription(UnitPrivate *unit, const char *context, const char *text)
    {
        unit->textsLater.store(true, std::memory_order_relaxed);
        m_descriptions.push_back(Description{unit, context, text});
    }
    void addRecipe(UnitPrivate *unit, SynonymsRecipe recipe, const void *data)
    {
        m_recipes.push_back(Recipe{unit, recipe, data});
    }
    void addSeries(const PrefixSeries &series) { m_series.push_back(series); }
    // A member of the series added last.
    void addMember(UnitPrivate *unit, PrefixOffset offset, const SeriesMember *member)
    {
        m_members.push_back(Member{unit, std::uint32_t(m_series.size() - 1), offset,
                                   member ? *member : SeriesMember{offset, Role::Other}, member != nullptr});
    }

    void fill() override
    {
        // The descriptions first: a recipe may read them.
        for (const Description &d : m_descriptions)
            d.unit->description = m_translations->lumoi18ndcString(d.context, d.text);
        for (const Recipe &recipe : m_recipes)
            recipe.unit->synonyms = recipe.make(*m_translations, *recipe.unit, recipe.data);
        for (const Row &row : m_rows)
            row.unit->synonyms = m_translations->lumoi18ndcString(synonymsContext, row.synonyms);
        std::string singular, plural, symbol, synonyms;
        for (const Member &m : m_members) {
            const PrefixSeries &series = m_series[m.series];
            const Prefix &prefix = prefixes[m.offset];
            const char *qualifier = qualifierOf(series);
            singular.assign(qualifier).append(prefix.name).append(series.singular);
            plural.assign(qualifier).append(prefix.name).append(series.plural);
            composeSymbol(series, m.offset, symbol);
            composeSynonyms(series, m.offset, m.hasMember ? &m.member : nullptr, singular.c_str(), plural.c_str(),
                            symbol.c_str(), synonyms);
            m.unit->synonyms = m_translations->lumoi18ndcString(synonymsContext, synonyms.c_str());
        }
        // Every unit with a text left for later has a description here.
        for (const Description &d : m_descriptions)
            d.unit->textsLater.store(false, std::memory_order_release);
    }

private:
    struct Row {
        UnitPrivate *unit;
        const char *synonyms; // a literal of the unit table
    };
    struct Description {
        UnitPrivate *unit;
        const char *context;
        const char *text;
    };
    struct Recipe {
        UnitPrivate *unit;
        SynonymsRecipe make;
        const void *data;
    };
    struct Member {
        UnitPrivate *unit;
        std::uint32_t series;
        PrefixOffset offset;
        SeriesMember member;
        bool hasMember;
    };
    std::shared_ptr<const I18n::KeptTranslations> m_translations;
    std::vector<Description> m_descriptions;
    std::vector<Recipe> m_recipes;
    std::vector<Row> m_rows;
    std::vector<PrefixSeries> m_series; // copies: a builder's series are its locals
    std::vector<Member> m_members;
};

CategoryBuilder::CategoryBuilder(const CategoryHeader &header, CategoryFactory create)
    : m_header(header)
{
    const auto categoryText = [&header](const char *text) {
        return lumoi18ndcString(I18n::domain, header.nameContext, text);
    };
    const QString name = categoryText(header.name);
    // Most categories are described by their name: one look-up for both.
    const QString description
        = std::strcmp(header.description, header.name) == 0 ? name : categoryText(header.description);
    m_data = create ? create(header.id, name, description) : new UnitCategoryPrivate(header.id, name, description);
    m_category = Internal::Access::category(m_data);
    const CategoryDimension measures = categoryDimension(header.id);
    m_data->dimension = measures.dimension;
    m_data->referenceScale = measures.referenceScale;
    m_data->beginBulkRegistration();
    m_symbolTemplate = lumoi18ndc(I18n::domain, header.symbolStringContext, "%1 %2");
    // Only lookups by name read the synonyms: they wait for the first one
    // where the translations of the build's scope can be kept for it.
    if (TextPool::active()) {
        if (std::shared_ptr<const I18n::KeptTranslations> kept = I18n::KeptTranslations::ofScope())
            m_later = std::make_unique<LaterTexts>(std::move(kept));
    }
}

CategoryBuilder::~CategoryBuilder() = default;

UnitCategory CategoryBuilder::category()
{
    m_data->finishBulkRegistration();
    if (m_later)
        m_data->deferTexts(std::move(m_later));
    return m_category;
}

void CategoryBuilder::deferRowTexts(UnitPrivate *unit, const UnitRow &row)
{
    m_later->addDescription(unit, descriptionContext, row.description ? row.description : row.plural);
    m_later->addRow(unit, row.synonyms);
}

void CategoryBuilder::deferDescription(UnitPrivate *unit, const char *context, const char *text)
{
    m_later->addDescription(unit, context, text);
}

void CategoryBuilder::deferSynonyms(UnitPrivate *unit, SynonymsRecipe recipe, const void *data)
{
    m_later->addRecipe(unit, recipe, data);
}

RenderedTexts CategoryBuilder::render(const UnitTexts &texts) const
{
    // Every unit's templates share these contexts (literals: copies take no
    // reference), and a plural text that equals the real template shares its
    // data.
    static const QByteArray realContext = QByteArrayLiteral("amount in units (real)");
    static const QByteArray integerContext = QByteArrayLiteral("amount in units (integer)");
    const QByteArray &plural = texts.pluralTemplate == texts.realTemplate ? texts.realTemplate : texts.pluralTemplate;
    return RenderedTexts{
        lumoi18ndcString(I18n::domain, m_header.symbolContext, texts.symbol.constData()),
        lumoi18ndcString(I18n::domain, descriptionContext, texts.description.constData()),
        lumoi18ndcString(I18n::domain, synonymsContext, texts.synonyms.constData()),
        UnitMessage::of(realContext, texts.realTemplate),
        UnitMessage::of(integerContext, texts.singularTemplate, plural),
    };
}

void CategoryBuilder::registerUnit(UnitPrivate *data, Role role)
{
    const Unit unit = Internal::Access::unit(data);
    switch (role) {
    case Role::Default:
        m_data->addDefaultUnit(unit);
        break;
    case Role::Common:
        m_data->addCommonUnit(unit);
        break;
    case Role::Other:
        m_data->addUnit(unit);
        break;
    }
}

void CategoryBuilder::add(std::initializer_list<UnitRow> rows)
{
    m_data->reserveUnits(rows.size(), commonCount(rows));
    if (m_later)
        m_later->reserveRows(rows.size());
    for (const UnitRow &row : rows)
        add(row);
}

void CategoryBuilder::reserveUnits(std::size_t count, std::size_t common)
{
    m_data->reserveUnits(count, common);
    if (m_later)
        m_later->reserveRecipes(count);
}

void CategoryBuilder::addSeries(const PrefixSeries &series, std::initializer_list<SeriesMember> members,
                                PrefixOffset from, PrefixOffset to)
{
    SeriesScratch scratch;
    // A common member listed outside the range only leaves room to spare.
    m_data->reserveUnits(std::size_t(to - from + 1), commonCount(members));
    const bool later = m_later != nullptr;
    if (later) {
        m_later->addSeries(series);
        m_later->reserveMembers(std::size_t(to - from + 1));
    } else {
        scratch.synonyms.reserve(256);
    }
    for (int i = from; i <= to; ++i) {
        const auto offset = static_cast<PrefixOffset>(i);
        const SeriesMember *member = nullptr;
        for (const SeriesMember &m : members) {
            if (m.offset == offset)
                member = &m;
        }
        UnitTexts texts = seriesTexts(series, offset, member, scratch, !later);
        // The description is the plural in the real template, a text of the pool.
        const char *description = later ? texts.description.constData() : nullptr;
        if (later)
            texts.description = SourceText();
        UnitPrivate *unit = add(static_cast<UnitId>(series.first + i), seriesMultiplier(series, offset),
                                member ? member->role : Role::Other, texts);
        if (later) {
            m_later->addDescription(unit, descriptionContext, description);
            m_later->addMember(unit, offset, member);
        }
    }
}

} // namespace Catalogue
} // namespace Tallimo
