#ifndef TALLIMO_CONVERTER_H
#define TALLIMO_CONVERTER_H

#include <tallimo/conversion.h>
#include <tallimo/identifiers.h>
#include <tallimo/tallimo_export.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>

namespace Tallimo
{

class Registry;

/**
 * One candidate unit for a piece of user input, as Converter::findUnits()
 * answers it: the unit, the lookup name through which it was found, and how
 * that name matched.
 */
struct TALLIMO_EXPORT UnitMatch {
    Q_GADGET

public:
    /** How the input matched the name; candidates are ranked in this order. */
    enum Kind {
        Exact,     ///< the input is the lookup name, exactly (what Converter::unit() finds)
        OtherCase, ///< the input is the lookup name written in another letter case
        Prefix,    ///< the input begins the lookup name, in any letter case
        Close,     ///< the input is a few edits (insert, delete, replace, swap two neighbours) from the lookup name, in any letter case
        Alias,     ///< the input is another spelling of the lookup name that typed input may use ("L", "kilometre", "degF", "ft^2"), or a name with one meaning in typed input everywhere ("hp", the mechanical horsepower); see Converter::lookupUnit()
        Regional   ///< the input is a customary name whose unit depends on the reader's region ("pint": the U.S. liquid pint in the United States, the imperial pint in the United Kingdom); #meaning says which unit was taken
    };
    Q_ENUM(Kind)

    /** The candidate unit; never null in a result of Converter::findUnits(). */
    Unit unit;
    /** The lookup name of the unit (one of its synonyms, as the catalogue holds it) that matched. */
    QString name;
    /** How #name matched the input. */
    Kind kind = Exact;
    /**
     * How far #name is from the input: 0 for Exact and OtherCase, the number
     * of characters still missing for Prefix, the edit distance for Close.
     */
    int distance = 0;
    /** The text that was looked up, as it was typed. */
    QString input;
    /**
     * For a Regional match, how the region's reading names the unit, with
     * its size ("the US liquid pint (473.176 mL)"); empty for the other kinds.
     */
    QString meaning;
};

/**
 * What Converter::parseValue() read from a piece of text: the value, or the
 * part of the text that could not be read.
 */
struct TALLIMO_EXPORT ParsedValue {
    Q_GADGET

public:
    /** Which part of the text could not be read. */
    enum Error {
        NoError,   ///< the text was read; #value holds it
        BadNumber, ///< no number could be read (also for empty text)
        BadUnit,   ///< a number was read, but the rest names no unit (or is missing)
        OutOfRange, ///< a number was read, but it (or the sum of the amounts) is too large for a double
        CannotAdd, ///< the text adds amounts that cannot be added: units of different categories, or a unit that converts by formula; #candidates holds the two units
        AmbiguousNumber ///< the number reads two ways in the current locale: "1.000" where the point separates thousands is 1000, or 1 with a decimal point; #text holds it
    };
    Q_ENUM(Error)

    /** The value read; the null value unless #error is NoError. */
    Value value;
    /**
     * Every unit the text may mean, the one in #value first: where names or
     * renderings of several units coincide ("ms", "nm"), a caller can pick
     * another one, such as the first whose category holds a target unit.
     * Empty unless #error is NoError; for CannotAdd, the two units that
     * cannot be added.
     */
    QList<Unit> candidates;
    /** NoError, or which part of the text could not be read. */
    Error error = BadNumber;
    /** Where the part that could not be read starts (an index into the text); 0 when #error is NoError. */
    int position = 0;
    /** The part that could not be read, without surrounding spaces (empty for a missing part); empty when #error is NoError. */
    QString text;
    /**
     * How each unit name of the text was read, in the order of the text:
     * UnitMatch::input is the name as written, UnitMatch::kind says whether
     * it was the exact name, an alias or a name in another letter case.
     * Empty for a rendered amount read back whole and unless #error is NoError.
     */
    QList<UnitMatch> names;

    /** True when the text was read (#error is NoError). */
    bool isValid() const { return error == NoError; }
};

/**
 * The entry point to the catalogue: finds categories and units and converts
 * values.
 *
 * Every Converter shares one process-wide catalogue, built by the first
 * Converter (or Value) of the process; later constructions cost one atomic
 * increment. All operations may run on any thread. Lookups by name are exact
 * and case-sensitive; where several categories know a name, the category with
 * the lowest CategoryId answers.
 */
class TALLIMO_EXPORT Converter
{
public:
    /** A handle to the process-wide catalogue; the first one in the process builds it. Never fails. */
    Converter();
    /** A handle sharing @p other's catalogue. */
    Converter(const Converter &other);
    /** Drops this handle's reference; the catalogue goes with the last Converter or Value. */
    ~Converter();
    /** Makes this handle share @p other's catalogue; returns this handle. */
    Converter &operator=(const Converter &other);
    /** Takes over @p other's reference to the catalogue; @p other is left without a catalogue. */
    Converter(Converter &&other) noexcept;
    /** Swaps this handle with @p other; returns this handle. */
    Converter &operator=(Converter &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /** Swaps this handle with @p other; never fails. */
    void swap(Converter &other) noexcept { d.swap(other.d); }

    /**
     * @p value converted to the unit named @p toUnit (exact, case-sensitive)
     * of the value's own category; an empty @p toUnit selects that
     * category's default unit.
     * @return the converted value; the null value when the value's unit is
     *         not valid (a null value included) or its category holds no unit
     *         of that name. A number that cannot be computed (a currency
     *         without a rate) gives a value whose number is NaN.
     */
    Q_REQUIRED_RESULT Value convert(const Value &value, const QString &toUnit = QString()) const;
    /**
     * @p value converted to the unit with identifier @p toUnit of the value's
     * own category.
     * @return the converted value; the null value when the value's unit is
     *         not valid or its category holds no unit with that identifier.
     */
    Q_REQUIRED_RESULT Value convert(const Value &value, UnitId toUnit) const;
    /**
     * @p value converted to @p toUnit, which may belong to any category (the
     * number then passes through both categories' reference units).
     * @return the converted value; the null value when @p toUnit or the
     *         value's unit is not valid.
     */
    Q_REQUIRED_RESULT Value convert(const Value &value, const Unit &toUnit) const;

    /**
     * The conversion from @p from to @p to prepared once, to apply to many
     * numbers: its call on a number gives exactly the number of
     * convert(Value(number, @p from), @p to), without making a value. See
     * Conversion.
     * @return the conversion; an invalid one (whose call gives NaN) when
     *         either unit is not valid (a null unit included) or the two
     *         belong to different categories.
     */
    Q_REQUIRED_RESULT Conversion conversion(const Unit &from, const Unit &to) const;

    /**
     * The first category, in ascending CategoryId order, that holds @p unit
     * as a lookup name (exact, case-sensitive).
     * @return the category; a null category when no category holds the name.
     */
    UnitCategory categoryForUnit(const QString &unit) const;
    /**
     * The unit named @p unitString (exact, case-sensitive): the first valid
     * unit in ascending CategoryId order, so "ms" answers meters per second
     * before milliseconds. See findUnits() for forgiving matching.
     *
     * A text that no category holds, nor any alias of typed input, is read
     * as a unit expression: products, quotients and powers of the
     * catalogue's units, such as "km/s", "N·m", "BTU/(h·ft·°F)" or "kg/cm²"
     * (the grammar is in docs/units.md). Its unit belongs to the category
     * that measures its dimension (Speed for "km/s"); where several do, to
     * the one holding a unit of the same size, else the lowest CategoryId;
     * where none does, to a category made for the dimension, named by its
     * text and not among categories(). Such a unit's identifier lies
     * outside the catalogue's and its symbol is the expression's canonical
     * form ("km/s", "Btu/(h·ft·°F)").
     * @return the unit; a null unit when no category holds the name and it
     *         reads as no expression (unitError() says why).
     */
    Unit unit(const QString &unitString) const;
    /**
     * Why @p unitString names no unit, such as
     * "unknown unit \"zorkmid\" in \"kg·zorkmid/s\"" or "unbalanced
     * parentheses in \"W/(m·K\""; empty when unit() finds one.
     */
    QString unitError(const QString &unitString) const;
    /**
     * The unit with identifier @p unitId.
     * @return the unit; a null unit for InvalidUnit or an identifier that no category holds.
     */
    Unit unit(UnitId unitId) const;
    /**
     * The first category whose name (in the language the catalogue was built
     * in) equals @p category exactly; descriptions are not compared.
     * @return the category; a null category when no name is equal.
     */
    UnitCategory category(const QString &category) const;
    /**
     * The category with identifier @p categoryId.
     * @return the category; a null category for InvalidCategory or an unknown identifier.
     */
    UnitCategory category(CategoryId categoryId) const;
    /** Every category, in ascending CategoryId order; empty without a catalogue. */
    QList<UnitCategory> categories() const;

    /**
     * Every unit that @p text may name, across all categories, ranked.
     *
     * Unlike unit(), which answers an exact, case-sensitive name only, this
     * also finds names written in another letter case, names that @p text
     * begins, and names within a small edit distance of @p text (one edit
     * for inputs of up to four characters, two for longer ones; none for a
     * single character). Each unit appears once, with its best-matching name.
     *
     * Ranking: by UnitMatch::Kind (Exact, OtherCase, Prefix, Close). Exact
     * candidates follow ascending CategoryId, the order in which unit()
     * chooses among categories, so when unit(@p text) finds a unit it is the
     * first candidate, except for a customary name whose unit the reader's
     * region decides (see lookupUnit()): the unit of the default locale's
     * region comes first then, as a UnitMatch::Regional (or, for a name read
     * alike everywhere, UnitMatch::Alias) candidate. The other kinds follow UnitMatch::distance, then the
     * units their category offers first (mostCommonUnits()), then CategoryId
     * and the category's own order.
     *
     * @param text the user input, possibly partial, in any letter case
     * @param maxResults the most candidates to return; -1 (the default) returns all
     * @return the candidates, best first; empty for empty @p text, when
     *         nothing matches, or without a catalogue
     */
    QList<UnitMatch> findUnits(const QString &text, int maxResults = -1) const;
    /**
     * As findUnits(@p text, @p maxResults), for a reader in @p locale's
     * region: a customary name finds the unit that region means first.
     */
    QList<UnitMatch> findUnits(const QString &text, int maxResults, const QLocale &locale) const;

    /**
     * Reads a quantity such as "10 km", "10km", "1.5 kilometers" or
     * "-3.2e4 m²".
     *
     * The number may be written in the C locale ("1.5", "-3.2e4") or with
     * the current locale's decimal separator, digits and signs ("1,5" under
     * a Polish locale), and its thousands may be set apart by the locale's
     * group separator ("1,000.5" in English, "1.000,5" in German, "1'000" or
     * "1’000" in Swiss German; not where the locale's number options reject
     * it). Where the point separates thousands, a number with one group of
     * three digits after a point and no decimal part ("1.000", "12.345")
     * reads both ways and is refused (ParsedValue::AmbiguousNumber); "1.5",
     * "1.000,5" and "1.000.000" are not ambiguous.
     *
     * Everything that Value::toString() and Value::toSymbolString() render
     * in the current language reads back, including templates with text
     * before the number ("Mach 2") and translated templates; that text reads
     * back to the unit that rendered it. Otherwise the text after the number
     * (spaces around it ignored) is a unit name, looked up as lookupUnit()
     * does: the exact name, else an input alias, else the one unit that has
     * the name in another letter case. Where several units render the same
     * text or share the name, the one with the lowest CategoryId is taken
     * and the others are listed in ParsedValue::candidates.
     *
     * The amount may also be a fraction or a mixed number ("1/2 cup",
     * "1 1/2 cups", "¾ cup", "1½ cups"), and the text may be a sum of
     * amounts of one category, optionally joined by "+" ("5 ft 11 in",
     * "5'11\"", "1 h 30 min", "2 m + 30 cm"); a sum is given in the unit of
     * its last amount, and a minus sign on the first amount negates the
     * whole sum. Amounts of different categories, or of units that convert
     * by formula, cannot be added (ParsedValue::CannotAdd).
     *
     * A price may put its currency first, as prices are written: "$100",
     * "€ 2.50", "CHF 100", "usd 20" (a currency's name, then one amount and
     * nothing after it).
     *
     * The time taken grows linearly with the length of the text.
     *
     * The templates of the current language are prepared once per language
     * and kept for later calls.
     *
     * @return the value read; on failure a ParsedValue whose error says
     *         whether the number or the unit could not be read, with its
     *         position and text. Without a catalogue, every unit is BadUnit.
     */
    ParsedValue parseValue(const QString &text) const;
    /**
     * As parseValue(@p text), with the customary names read as @p locale's
     * region means them (see lookupUnit()); the number is still read in the
     * current locale. A converter whose user's measurement locale differs
     * from the locale of numbers (LC_MEASUREMENT) passes it here.
     */
    ParsedValue parseValue(const QString &text, const QLocale &locale) const;

    /**
     * The units that a unit name typed by a person stands for: the exact
     * name (what unit() finds, and every other category that holds it);
     * else an input alias, a spelling that no catalogue name has ("L",
     * "mL", "kilometre", "litres", "celsius", "degF", "deg C", "ºC", "ha",
     * "rpm", "KB", "usd", "ft^2", "ft2", "cm3", "L/100km", "'"); else the
     * names written in another letter case ("Km").
     *
     * No alias is a name that the catalogue holds, so wherever unit() finds
     * a unit, this finds the same unit first, with one exception: a
     * customary name whose meaning depends on the reader's region finds the
     * unit that the default locale's region means by it first, as a
     * UnitMatch::Regional candidate that says in UnitMatch::meaning which
     * unit it took. In the United States, and where the locale names no
     * region (C, POSIX), "pint", "quart", "gallon", "cup", "fluid ounce",
     * "tablespoon" and "teaspoon" are U.S. customary, "ton" the short ton;
     * in the United Kingdom and Ireland the pint, quart, gallon and fluid
     * ounce are imperial, the ton is the long ton, and the cup and spoons
     * metric; and so on for the regions of the library's table of regional
     * names. "hp" and "horsepower" are the mechanical horsepower in every
     * region (a UnitMatch::Alias candidate); the metric one answers to "PS",
     * "CV" and "metric horsepower". The names that say which unit they mean
     * ("US cup", "imperial pint", "metric tablespoon", "short ton") read the
     * same everywhere. unit() keeps the catalogue's exact names.
     *
     * @return the candidates of the first of the kinds that matches, in
     *         ascending CategoryId order, each unit once; the kind is
     *         UnitMatch::Regional or UnitMatch::Exact (a regional candidate
     *         first), UnitMatch::Alias or UnitMatch::OtherCase. Several OtherCase candidates leave the input
     *         ambiguous (parseValue() takes none of them). Empty when nothing
     *         matches.
     */
    QList<UnitMatch> lookupUnit(const QString &text) const;
    /** As lookupUnit(@p text), for a reader in @p locale's region. */
    QList<UnitMatch> lookupUnit(const QString &text, const QLocale &locale) const;

    /**
     * The units that people in @p locale's region expect for @p category
     * and @p usage, in the Unicode CLDR's order (its unit preferences): for
     * LengthCategory, "default" and en_US the mile, foot and inch; for
     * "road" in Germany the kilometer and meter. A region without
     * preferences of its own (and a locale without a region) has those of
     * every other region. The units of a mixed amount ("person-height" in
     * the United States: feet and inches) are listed one after the other.
     *
     * @param category the category of the units
     * @param usage one of preferenceUsages(@p category): "default", or what
     *        the amount is of, as the CLDR names it ("road",
     *        "person-height", "weather", "food", "fluid", "vehicle-fuel", ...)
     * @param locale the reader's locale, whose region decides
     * @return the units, each once; empty for a usage or category that the
     *         CLDR gives no preferences for, or without a catalogue
     */
    QList<Unit> preferredUnits(CategoryId category, const QString &usage = QStringLiteral("default"),
                               const QLocale &locale = QLocale()) const;
    /** The usages that the CLDR gives unit preferences for in @p category, "default" among them where it has one. */
    QStringList preferenceUsages(CategoryId category) const;
    /**
     * The preferred unit for @p value's size: of the preferences of
     * preferredUnits(), the first whose threshold the value reaches in that
     * unit (road distances in the United States: miles from half a mile,
     * feet below it), else the last. Several units for a mixed amount,
     * largest first (feet and inches for a person's height from 3 feet).
     * @param value the amount to show
     * @param usage as for preferredUnits()
     * @param locale the reader's locale, whose region decides
     * @return the unit or units; empty for a value that is not valid or a
     *         usage without preferences for its category and region
     */
    QList<Unit> preferredUnitsFor(const Value &value, const QString &usage = QStringLiteral("default"),
                                  const QLocale &locale = QLocale()) const;
    /**
     * @p value in the units of preferredUnitsFor(): one value, or the parts
     * of a mixed amount, whole amounts of each unit but the last and the
     * rest in the last (180 cm as a person's height in the United States:
     * 5 feet and 10.8661 inches), the sign on the first part that is not zero.
     * @param value the amount to show
     * @param usage as for preferredUnits()
     * @param locale the reader's locale, whose region decides
     * @return the values; empty where preferredUnitsFor() is
     */
    QList<Value> toPreferred(const Value &value, const QString &usage = QStringLiteral("default"),
                             const QLocale &locale = QLocale()) const;

    /** True: all converters share one catalogue, so any two converters are equal. */
    bool operator==(const Converter &other) const;
    /** The negation of operator==(): false for any two converters. */
    bool operator!=(const Converter &other) const;

private:
    QExplicitlySharedDataPointer<Registry> d;
};

/** Swaps @p a and @p b; never fails. */
inline void swap(Converter &a, Converter &b) noexcept
{
    a.swap(b);
}

} // namespace Tallimo

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
Q_DECLARE_TYPEINFO(Tallimo::Converter, Q_RELOCATABLE_TYPE);
#else
Q_DECLARE_TYPEINFO(Tallimo::Converter, Q_MOVABLE_TYPE);
#endif
Q_DECLARE_METATYPE(Tallimo::Converter)

#endif
