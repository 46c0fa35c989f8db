#ifndef TALLIMO_CATALOGUE_P_H
#define TALLIMO_CATALOGUE_P_H

// What every category builder shares: the category header, the unit table
// rows, the SI decimal prefix series, and the builder that turns them into a
// registered category.

#include "catalogue/builders_p.h"
#include "core/localizedstring_p.h"
#include "core/textpool_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <tallimo/identifiers.h>
#include <tallimo/unitcategory.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace Tallimo
{
namespace Catalogue
{

// The contexts of every unit's description and synonyms.
constexpr char descriptionContext[] = "unit description in lists";
constexpr char synonymsContext[] = "unit synonyms for matching user input";

// How a unit is registered: every unit is registered once, in table order.
enum class Role { Other, Common, Default };

struct CategoryHeader {
    CategoryId id;
    const char *name;
    const char *description;
    const char *symbolContext;       // context of every unit symbol
    const char *symbolStringContext; // context of the "%1 %2" message
    const char *nameContext = nullptr; // context of name and description, if any
};

// A source text that is looked up once, at the build: a string literal of a
// unit table as it is (or composed text that outlives the unit's addition),
// or text composed for the unit (from `offset` on), which it then holds.
class SourceText
{
public:
    SourceText() = default;
    SourceText(const char *literal)
        : m_literal(literal)
    {
    }
    SourceText(const QByteArray &composed, int offset = 0)
        : m_composed(composed)
        , m_offset(offset)
    {
    }

    // The text, ending in a null character.
    const char *constData() const { return m_literal ? m_literal : m_composed.constData() + m_offset; }

private:
    const char *m_literal = nullptr;
    QByteArray m_composed;
    int m_offset = 0;
};

// The source texts of one unit, as they are handed to the translation layer:
// the symbol, description and synonyms are rendered at the build, the
// templates are kept as messages.
struct UnitTexts {
    SourceText symbol;
    SourceText description;
    SourceText synonyms;
    QByteArray realTemplate;
    QByteArray singularTemplate;
    QByteArray pluralTemplate;
};

// One row of a category's unit table, for a unit outside a prefix series.
// The null fields are departures from the plain naming rule: where they are
// null, the description is the plural, the real template "%1 <plural>" and
// the integer templates "%1 <singular>" and "%1 <plural>".
struct UnitRow {
    UnitId id;
    const char *symbol;
    const char *singular;
    const char *plural;
    double multiplier;
    Role role;
    const char *synonyms;
    const char *description = nullptr;
    const char *realTemplate = nullptr;
    const char *singularTemplate = nullptr;
    const char *pluralTemplate = nullptr;
};

UnitTexts plainTexts(const UnitRow &row);

// The places of the SI decimal prefixes in a series, yotta first.
enum PrefixOffset {
    Yotta, Zetta, Exa, Peta, Tera, Giga, Mega, Kilo, Hecto, Deca,
    Unprefixed,
    Deci, Centi, Milli, Micro, Nano, Pico, Femto, Atto, Zepto, Yocto,
    PrefixCount
};

// A series of 21 units: a base unit with each decimal prefix and without.
struct PrefixSeries {
    UnitId first;         // identifier of the yotta member; the others follow
    const char *singular; // base unit's singular name, such as "meter"
    const char *plural;   // base unit's plural name
    const char *symbol;   // base unit's symbol
    int power = 1;        // 1 plain, 2 square, 3 cubic
    int exponent = 0;     // the unprefixed member is 10^exponent reference units
    // A plural the series once rendered, still a name of each member right
    // after its plural (null where there is none).
    const char *formerPlural = nullptr;
};

// The role of a series member, and the synonyms that a member has beyond
// the series rule (null where it has none).
struct SeriesMember {
    PrefixOffset offset;
    Role role;
    const char *synonymsFirst = nullptr;       // ahead of the rule's synonyms
    const char *synonymsAfterPlural = nullptr; // between the plural and the symbol
    const char *synonymsLast = nullptr;        // after the rule's synonyms
};

// Where seriesTexts() composes a member's symbol and synonyms, which its
// texts point into until the next call: one per series, reused member after
// member.
struct SeriesScratch {
    std::string symbol;
    std::string synonyms;
};

// A member's texts; its synonyms only `withSynonyms` (otherwise left empty).
UnitTexts seriesTexts(const PrefixSeries &series, PrefixOffset offset, const SeriesMember *member,
                      SeriesScratch &scratch, bool withSynonyms = true);
double seriesMultiplier(const PrefixSeries &series, PrefixOffset offset);
// The double nearest 10^exponent, for -72 <= exponent <= 72, from its decimal literal.
double powerOfTen(int exponent);

// The texts of one unit as the unit keeps them: rendered symbol, description
// and synonyms, and the two amount templates as messages.
struct RenderedTexts {
    QString symbol;
    QString description;
    QString synonyms;
    UnitMessage realTemplate;
    UnitMessage integerTemplate;
};

// What a category measures: its dimension, and how many coherent units of
// that dimension its reference unit is (catalogue/dimensions.cpp holds the
// row of each category).
struct CategoryDimension {
    CategoryId category;
    Dimension dimension;
    double referenceScale;
};
// The row of category `id`; a plain number's dimension for an identifier
// without a row.
CategoryDimension categoryDimension(CategoryId id);

// Builds one category: renders its header, then creates and registers each
// unit in the order the add functions are called.
class CategoryBuilder
{
public:
    // The category's data is a plain UnitCategoryPrivate unless `create` is given.
    explicit CategoryBuilder(const CategoryHeader &header, CategoryFactory create = nullptr);
    ~CategoryBuilder();
    CategoryBuilder(const CategoryBuilder &) = delete;
    CategoryBuilder &operator=(const CategoryBuilder &) = delete;

    // A unit of kind Kind (a linear UnitPrivate unless given) from its texts;
    // `extra` follows the common constructor arguments of the kind.
    template<class Kind = UnitPrivate, class... Extra>
    Kind *add(UnitId id, double multiplier, Role role, const UnitTexts &texts, Extra &&...extra)
    {
        return addRendered<Kind>(id, multiplier, role, render(texts), std::forward<Extra>(extra)...);
    }

    // A unit whose texts the category composes itself, with contexts of its
    // own; it still gets the category's symbol-string message.
    template<class Kind = UnitPrivate, class... Extra>
    Kind *addRendered(UnitId id, double multiplier, Role role, const RenderedTexts &r, Extra &&...extra)
    {
        static_assert(alignof(Kind) <= TextPool::Internal::objectAlignment, "the pool aligns the units it keeps");
        auto *unit = new Kind(m_header.id, id, multiplier, r.symbol, r.description, r.synonyms, m_symbolTemplate,
                              r.realTemplate, r.integerTemplate, std::forward<Extra>(extra)...);
        registerUnit(unit, role);
        return unit;
    }

    // A unit of the table; its description and synonyms wait for the first
    // to ask where they can.
    template<class Kind = UnitPrivate, class... Extra>
    void add(const UnitRow &row, Extra &&...extra)
    {
        UnitTexts texts = plainTexts(row);
        if (m_later)
            texts.description = texts.synonyms = SourceText();
        Kind *unit = add<Kind>(row.id, row.multiplier, row.role, texts, std::forward<Extra>(extra)...);
        if (m_later)
            deferRowTexts(unit, row);
    }

    void add(std::initializer_list<UnitRow> rows);
    // Room for the units of `rows` (each with a role), added one at a time
    // through add() or addRendered(), each with a description and synonyms
    // left for later where they can wait.
    template<class Rows>
    void reserveUnits(const Rows &rows)
    {
        reserveUnits(std::size(rows), commonCount(rows));
    }

    // Members `from` to `to` of a series, in offset order; members not listed
    // in `members` have the role other and no extra synonyms.
    void addSeries(const PrefixSeries &series, std::initializer_list<SeriesMember> members = {},
                   PrefixOffset from = Yotta, PrefixOffset to = Yocto);

    // Whether the description and synonyms of a unit about to be added can
    // wait for the first to ask: deferDescription() and deferSynonyms() then
    // take them.
    bool defersTexts() const { return m_later != nullptr; }
    // The description of `unit`: `text` (a literal, or a text of the pool)
    // translated in `context` when first asked for.
    void deferDescription(UnitPrivate *unit, const char *context, const char *text);
    // What makes a unit's synonyms later, from `data`: as the build would
    // have rendered them, through `translations`.
    using SynonymsRecipe = QString (*)(const I18n::KeptTranslations &translations, const UnitPrivate &unit,
                                       const void *data);
    // The synonyms of `unit`, made by `recipe` from `data` (which outlives
    // the category) when a name is first looked for.
    void deferSynonyms(UnitPrivate *unit, SynonymsRecipe recipe, const void *data);

    // The built category, every unit registered; its names (and the
    // synonyms left for them) are made when one is first looked for.
    UnitCategory category();

private:
    class LaterTexts;

    // How many of `rows` (each with a role) are common or default units.
    template<class Rows>
    static std::size_t commonCount(const Rows &rows)
    {
        return std::size_t(std::count_if(std::begin(rows), std::end(rows),
                                         [](const auto &row) { return row.role != Role::Other; }));
    }
    void reserveUnits(std::size_t count, std::size_t common);
    RenderedTexts render(const UnitTexts &texts) const;
    void registerUnit(UnitPrivate *data, Role role);
    void deferRowTexts(UnitPrivate *unit, const UnitRow &row);

    CategoryHeader m_header;
    UnitCategory m_category;
    UnitCategoryPrivate *m_data;
    UnitMessage m_symbolTemplate;
    // The synonyms left for the first lookup by name; null where they are
    // translated now.
    std::unique_ptr<LaterTexts> m_later;
};

} // namespace Catalogue
} // namespace Tallimo

#endif
