#ifndef TALLIMO_QMLTYPES_P_H
#define TALLIMO_QMLTYPES_P_H

// The QML module's types: the value and unit types its functions return,
// the Converter singleton and the Currency object. The list models are in
// qmlmodels_p.h.

#include <tallimo/converter.h>
#include <tallimo/currency.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Tallimo
{
namespace Qml
{

// A unit as QML sees it: its texts and identifier (a null unit has empty
// texts, unitId -1 and valid false).
class UnitInfo
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString description READ name CONSTANT)
    Q_PROPERTY(int unitId READ unitId CONSTANT)
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(bool valid READ valid CONSTANT)

public:
    UnitInfo() = default;
    explicit UnitInfo(const Unit &unit)
        : m_unit(unit)
    {
    }
    QString name() const { return m_unit.description(); }
    QString symbol() const { return m_unit.symbol(); }
    int unitId() const { return m_unit.id(); }
    QString category() const;
    bool valid() const { return m_unit.isValid(); }
    const Unit &unit() const { return m_unit; }

private:
    Unit m_unit;
};

// A value as QML sees it: the number, its renderings, and why it is not
// valid (error is the name of a Tallimo::Value::Error, errorString the
// reason in words).
class ValueInfo
{
    Q_GADGET
    Q_PROPERTY(double number READ number CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString symbolText READ symbolText CONSTANT)
    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(QString error READ error CONSTANT)
    Q_PROPERTY(QString errorString READ errorString CONSTANT)
    Q_PROPERTY(Tallimo::Qml::UnitInfo unit READ unit CONSTANT)

public:
    ValueInfo() = default;
    explicit ValueInfo(const Value &value)
        : m_value(value)
        , m_errorString(value.errorString())
    {
    }
    // A value that could not be read from text: `reason` says why.
    ValueInfo(Value::Error error, const QString &reason)
        : m_error(error)
        , m_errorString(reason)
        , m_parseFailed(true)
    {
    }
    double number() const { return m_value.number(); }
    QString text() const { return m_value.toString(); }
    QString symbolText() const { return m_value.toSymbolString(); }
    bool valid() const { return !m_parseFailed && m_value.isValid(); }
    QString error() const;
    QString errorString() const { return m_errorString; }
    UnitInfo unit() const { return UnitInfo(m_value.unit()); }

private:
    Value m_value;
    Value::Error m_error = Value::NoError;
    QString m_errorString;
    bool m_parseFailed = false;
};

// The singleton Converter of the module: conversions, parsing and lookups
// over the process's one catalogue.
class ConverterObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList categories READ categories CONSTANT)

public:
    explicit ConverterObject(QObject *parent = nullptr);

    // `number` in the unit named `from` converted to the unit named `to`.
    // Names are what a person types: the exact name, else an alias or the
    // name in another letter case; the target is taken from the source's
    // category.
    Q_INVOKABLE Tallimo::Qml::ValueInfo convert(double number, const QString &from, const QString &to) const;
    // A quantity read from text ("10 km", "1,5 kilometra").
    Q_INVOKABLE Tallimo::Qml::ValueInfo parse(const QString &text) const;
    // The unit that a typed name stands for (a null unit when none).
    Q_INVOKABLE Tallimo::Qml::UnitInfo unit(const QString &name) const;

    QStringList categories() const;

    // The unit a typed name stands for, the candidates in `preferred`
    // (when not null) first.
    static Unit typedUnit(const QString &name, const UnitCategory &preferred = UnitCategory());

private:
    Converter m_converter;
};

// The exchange-rate table for QML: refresh() in the background, and what
// the last refresh said.
class CurrencyObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY refreshed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY refreshed)
    Q_PROPERTY(QDate rateDate READ rateDate NOTIFY refreshed)
    Q_PROPERTY(bool stale READ stale NOTIFY refreshed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CurrencyObject(QObject *parent = nullptr);

    // Starts a refresh of the table when it is more than a day old; the
    // refreshed signal follows once it has ended.
    Q_INVOKABLE void refresh();

    // The name of the last refresh's Tallimo::Currency::RefreshStatus,
    // empty before the first.
    QString status() const { return m_status; }
    QString errorString() const { return m_errorString; }
    // The date the bank published the rates in use (invalid without a table).
    QDate rateDate() const;
    bool stale() const;
    bool busy() const { return m_busy; }

Q_SIGNALS:
    void refreshed();
    void busyChanged();

private:
    QString m_status;
    QString m_errorString;
    bool m_busy = false;
};

} // namespace Qml
} // namespace Tallimo

Q_DECLARE_METATYPE(Tallimo::Qml::UnitInfo)
Q_DECLARE_METATYPE(Tallimo::Qml::ValueInfo)

#endif
