#ifndef TALLIMO_UNIT_P_H
#define TALLIMO_UNIT_P_H

#include "core/localizedstring_p.h"

#include <tallimo/identifiers.h>
#include <tallimo/unit.h>

#include <QSharedData>
#include <QString>

#include <atomic>
#include <cmath>

namespace Tallimo
{

class UnitCategoryPrivate;
class Value;

// One of a unit's message templates, kept as its texts alone. A unit's
// messages are of the library's domain and carry no arguments until they
// are rendered, so their context, text and plural (literals or pooled
// texts, whose copies take no reference) are the whole message, which is
// made again where it is used: a third of the size of a kept message, and
// a unit has three.
class UnitMessage
{
public:
    UnitMessage() = default;
    // From a message of the library's domain without arguments.
    UnitMessage(const LumoLocalizedString &message);
    // The texts of lumoi18ndc(I18n::domain, context, text), or of
    // lumoi18ndcp() with a plural, without making the message.
    static UnitMessage of(const QByteArray &context, const QByteArray &text, const QByteArray &plural = QByteArray());
    LumoLocalizedString message() const;
    const QByteArray &text() const { return m_text; }
    const QByteArray &pluralText() const { return m_plural; }

private:
    UnitMessage(const QByteArray &context, const QByteArray &text, const QByteArray &plural);

    QByteArray m_context;
    QByteArray m_text;
    QByteArray m_plural;
};

// The shared data of a unit. A plain UnitPrivate is a linear unit: one unit
// is `multiplier` reference units of its category. Formula-based kinds derive
// from it and replace the two conversions.
class UnitPrivate : public QSharedData
{
public:
    UnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol, const QString &description,
                const QString &synonyms, const UnitMessage &symbolTemplate, const UnitMessage &realTemplate,
                const UnitMessage &integerTemplate);
    virtual ~UnitPrivate();

    UnitPrivate(const UnitPrivate &) = delete;
    UnitPrivate &operator=(const UnitPrivate &) = delete;

    // The catalogue's units are made while a TextPool::Scope lives: they are
    // written into the pool one after the other, as its texts are, instead of
    // taking a heap block each (half of the build's allocations). Their
    // room is kept when they go; any other unit's is the heap's.
    static void *operator new(std::size_t size);
    static void operator delete(void *data);

    virtual qreal toDefault(qreal value) const;
    virtual qreal fromDefault(qreal value) const;
    // Whether toDefault and fromDefault are the plain unit's, multiplier() *
    // value and value / multiplier(), so that a prepared conversion may do
    // that arithmetic itself. True for a plain UnitPrivate only, unless a
    // kind says otherwise.
    virtual bool convertsByMultiplier() const;

    // The currency table rewrites multipliers while other threads convert, so
    // the multiplier is read and written atomically (plain loads on common
    // hardware).
    qreal multiplier() const { return m_multiplier.load(std::memory_order_relaxed); }
    void setMultiplier(qreal multiplier) { m_multiplier.store(multiplier, std::memory_order_relaxed); }

    // What the handle's isValid(), toString(), toSymbolString() and
    // operator== give, for the library's own use without a handle.
    bool isValid() const { return !symbol.isEmpty(); }
    // Virtual for the units made of other units, whose names are composed
    // in the language current at each rendering.
    virtual QString render(qreal value, int fieldWidth, char format, int precision, QChar fillChar) const;
    QString renderSymbol(qreal value, int fieldWidth, char format, int precision, QChar fillChar) const;
    static bool same(const UnitPrivate *a, const UnitPrivate *b);

    CategoryId categoryId;
    UnitId id;

private:
    std::atomic<qreal> m_multiplier;

public:
    QString symbol;
    QString description;
    QString synonyms;
    // The value and symbol ("%1 %2"), a real amount ("%1 kilometers") and an
    // integer amount with its plural forms ("%1 kilometer").
    LumoLocalizedString symbolTemplate() const { return m_symbolTemplate.message(); }
    // The unit's amounts with its symbol in a language that writes the
    // symbol by the amount (I18n::symbolIntegerContext): untranslated, the
    // symbol template renders them.
    LumoLocalizedString symbolIntegerForms() const;
    LumoLocalizedString symbolRealForm() const;
    LumoLocalizedString realTemplate() const { return m_realTemplate.message(); }
    LumoLocalizedString integerTemplate() const { return m_integerTemplate.message(); }

private:
    UnitMessage m_symbolTemplate;
    UnitMessage m_realTemplate;
    UnitMessage m_integerTemplate;

public:
    UnitCategoryPrivate *category = nullptr; // set at registration; not owning
    // Whether the description (and synonyms) wait for the category to make
    // them (UnitCategoryPrivate::ensureTexts): set by the catalogue's
    // builder, cleared once they are made. Only then is the category asked,
    // which the catalogue keeps for as long as its units are in use.
    std::atomic<bool> textsLater{false};
    // Set when the catalogue is built, for each of its units: the catalogue
    // holds the unit for as long as any value exists. (A unit's category
    // pointer may outlive a caller's own category, so it is not asked.)
    bool inCatalogue = false;
    // Set when the catalogue is built, to the category's identifier, for a
    // valid unit of a catalogue category without a rate table that converts
    // by its multiplier alone; -1 for any other unit. Between two units with
    // the same identifier here, a conversion is the multiplication and
    // division that toDefault and fromDefault make, which never changes.
    int plainCategory = -1;
};

namespace Internal
{
// The library's access to what the public handles keep private.
struct Access {
    static Unit unit(UnitPrivate *data) { return Unit(data); }
    static UnitPrivate *data(const Unit &unit) { return unit.d.data(); }
    static void setMultiplier(const Unit &unit, qreal multiplier)
    {
        Unit(unit).setMultiplier(multiplier);
    }
    static UnitCategory category(UnitCategoryPrivate *data);
    static UnitCategoryPrivate *data(const UnitCategory &category);
    // A value's unit without a handle copy (defined in value_p.h): null for
    // the null value and for a value without a unit.
    static const UnitPrivate *unitData(const Value &value);
    // A new value in a unit of the catalogue (defined in value_p.h).
    static Value catalogueValue(qreal number, UnitPrivate *unit);
    // Whether a value is a temperature below absolute zero (value.cpp).
    static bool belowAbsoluteZero(const Value &value);
    // The null value that says why a conversion could not be made (value.cpp).
    static Value failedConversion(int error);
    // A conversion's result too large for a double: `unit` and an infinite
    // number, not valid (value.cpp).
    static Value outOfRange(qreal number, const Unit &unit);
    // Whether a conversion from `source` overflowed: a finite number other
    // than zero became infinite. The formulas' poles lie at zero (0 mpg is
    // infinite litres per 100 km, 0 W is minus infinite dBm): those
    // infinities are the true results.
    static bool overflowed(qreal source, qreal result)
    {
        return std::isinf(result) && std::isfinite(source) && source != 0;
    }
    static bool hasValidUnit(const Value &value)
    {
        const UnitPrivate *unit = unitData(value);
        return unit && !unit->symbol.isEmpty();
    }
};
} // namespace Internal

} // namespace Tallimo

#endif
