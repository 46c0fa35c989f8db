/*
 * Puts the converter and the exchange-rate refresh in a form that QML can use. ConverterObject
 * resolves typed names to units, lets the Converter do the arithmetic and wraps what comes back in
 * ValueInfo or UnitInfo. Parse errors are translated to Value::Error, so that scripts meet one set
 * of error names for parsing and converting. CurrencyObject keeps the outcome of the last refresh,
 * but asks the table itself for its date and staleness.
 */
#include "qml/qmltypes_p.h"

#include <tallimo/unitcategory.h>

#include <QMetaEnum>

namespace Tallimo
{
namespace Qml
{

namespace
{
template<typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

// What a text that could not be read gives as its reason.
Value::Error valueError(ParsedValue::Error error)
{
    switch (error) {
    case ParsedValue::NoError:
        return Value::NoError;
    case ParsedValue::BadUnit:
        return Value::UnknownUnit;
    case ParsedValue::OutOfRange:
        return Value::OutOfRange;
    case ParsedValue::CannotAdd:
        return Value::DifferentCategories;
    case ParsedValue::BadNumber:
    case ParsedValue::AmbiguousNumber:
        break;
    }
    // Both number errors end here under one name; parseReason() still tells them apart in words.
    return Value::NotANumber;
}

QString parseReason(const ParsedValue &parsed)
{
    switch (parsed.error) {
    case ParsedValue::NoError:
        return QString();
    case ParsedValue::BadNumber:
        return QStringLiteral("not a number: \"%1\"").arg(parsed.text);
    case ParsedValue::BadUnit:
        return parsed.text.isEmpty() ? QStringLiteral("no unit") : QStringLiteral("unknown unit \"%1\"").arg(parsed.text);
    case ParsedValue::OutOfRange:
        return QStringLiteral("out of range: \"%1\"").arg(parsed.text);
    case ParsedValue::CannotAdd:
        return QStringLiteral("cannot add amounts of these units");
    case ParsedValue::AmbiguousNumber:
        return QStringLiteral("ambiguous number: \"%1\"").arg(parsed.text);
    }
    return QString();
}
} // namespace

QString UnitInfo::category() const
{
    return m_unit.category().name();
}

QString ValueInfo::error() const
{
    // After a failed parse m_value is only default-constructed, so the reason has to come from
    // m_error.
    return enumName(m_parseFailed ? m_error : m_value.error());
}

ConverterObject::ConverterObject(QObject *parent)
    : QObject(parent)
{
}

Unit ConverterObject::typedUnit(const QString &name, const UnitCategory &preferred)
{
    const QList<UnitMatch> candidates = Converter().lookupUnit(name.trimmed());
    for (const UnitMatch &match : candidates) {
        if (preferred.isNull() || match.unit.category() == preferred)
            return match.unit;
    }
    // Several units in another letter case leave the name ambiguous.
    if (candidates.isEmpty() || (candidates.size() > 1 && candidates.first().kind == UnitMatch::OtherCase))
        return Unit();
    // No candidate is in the preferred category: the caller gets a valid unit of another one and
    // leaves the converter to judge the pair.
    return candidates.first().unit;
}

ValueInfo ConverterObject::convert(double number, const QString &from, const QString &to) const
{
    const Unit source = typedUnit(from);
    // A value without a valid unit makes the converter produce the failure itself, before it looks
    // at the target.
    if (!source.isValid())
        return ValueInfo(m_converter.convert(Value(number, Unit()), to));
    const Unit target = typedUnit(to, source.category());
    // The converter gets the text as typed: it tries it as a name in the source's category, then
    // as a unit expression, before reporting the target missing.
    if (!target.isValid())
        return ValueInfo(m_converter.convert(Value(number, source), to));
    return ValueInfo(m_converter.convert(Value(number, source), target));
}

ValueInfo ConverterObject::parse(const QString &text) const
{
    const ParsedValue parsed = m_converter.parseValue(text);
    if (!parsed.isValid())
        return ValueInfo(valueError(parsed.error), parseReason(parsed));
    return ValueInfo(parsed.value);
}

UnitInfo ConverterObject::unit(const QString &name) const
{
    return UnitInfo(typedUnit(name));
}

QStringList ConverterObject::categories() const
{
    QStringList names;
    for (const UnitCategory &category : m_converter.categories())
        names.append(category.name());
    return names;
}

CurrencyObject::CurrencyObject(QObject *parent)
    : QObject(parent)
{
}

void CurrencyObject::refresh()
{
    if (!m_busy) {
        m_busy = true;
        Q_EMIT busyChanged();
    }
    // As the context, this object bounds the callback's life: a Delivery whose context is gone
    // drops its result, so the captured pointer is not used.
    Currency::refreshConversionTable(this, [this](const Currency::RefreshResult &result) {
        m_status = enumName(result.status);
        m_errorString = result.errorString;
        // Cleared before the signals, so that a handler of refreshed can call refresh() again and
        // have busy announced anew.
        m_busy = false;
        Q_EMIT busyChanged();
        Q_EMIT refreshed();
    });
}

QDate CurrencyObject::rateDate() const
{
    // Read from the table at each call, so it does not depend on refresh() having run on this
    // object.
    return Currency::conversionTableInfo().published;
}

bool CurrencyObject::stale() const
{
    return Currency::conversionTableInfo().stale;
}

} // namespace Qml
} // namespace Tallimo
