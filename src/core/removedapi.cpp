// The former signatures of the public classes, kept so that applications
// built against them still run: each forwards to the function that replaced
// it. Only this file sees their declarations.

#define TALLIMO_BUILD_REMOVED_API

#include <tallimo/unit.h>
#include <tallimo/value.h>

namespace Tallimo
{

// Through a member pointer: a call by name could mean either overload.
QString Unit::toString(qreal value, int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    QString (Unit::*current)(qreal, int, char, int, QChar) const = &Unit::toString;
    return (this->*current)(value, fieldWidth, format, precision, fillChar);
}

QString Unit::toSymbolString(qreal value, int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    QString (Unit::*current)(qreal, int, char, int, QChar) const = &Unit::toSymbolString;
    return (this->*current)(value, fieldWidth, format, precision, fillChar);
}

QString Value::toString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    QString (Value::*current)(int, char, int, QChar) const = &Value::toString;
    return (this->*current)(fieldWidth, format, precision, fillChar);
}

QString Value::toSymbolString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    QString (Value::*current)(int, char, int, QChar) const = &Value::toSymbolString;
    return (this->*current)(fieldWidth, format, precision, fillChar);
}

} // namespace Tallimo
