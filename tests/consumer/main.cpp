#include <tallimo/conversion.h>
#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QDebug>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <utility>

// The handles as Qt value types: in Qt containers, in QVariant, in
// std::unordered_set, written to QDebug. Checked silently; the one line on
// standard output is the conversion.
static bool valueTypesWork(const Tallimo::Value &miles)
{
    const Tallimo::Converter converter;
    const Tallimo::Unit km = converter.unit(QStringLiteral("km"));
    const Tallimo::Unit mi = miles.unit();

    QSet<Tallimo::Unit> qtSet{km, mi, km};
    std::unordered_set<Tallimo::Unit> stdSet{km, mi, km};
    const QVariant variant = QVariant::fromValue(km);

    QString text;
    QDebug(&text) << Tallimo::Value(10, km);

    Tallimo::Unit moved = km;
    Tallimo::Unit other = std::move(moved);
    other.swap(moved);
    QList<Tallimo::Value> values{miles, miles};

    // A prepared conversion gives the number of the converted value, and
    // nothing for units of different categories.
    const Tallimo::Conversion kmToMi = converter.conversion(km, mi);
    const Tallimo::Conversion copy = kmToMi;
    const Tallimo::Conversion invalid = converter.conversion(km, converter.unit(QStringLiteral("kg")));
    const bool prepared = copy.isValid() && copy(10.0) == miles.number() && copy.to() == mi && !invalid.isValid()
        && std::isnan(invalid(10.0));

    return prepared && qtSet.size() == 2 && stdSet.size() == 2 && variant.value<Tallimo::Unit>() == km
        && text == QLatin1String("Tallimo::Value(10 km) ") && moved == km && other.isNull() && values.size() == 2;
}

int main()
{
    const Tallimo::Value miles = Tallimo::Value(10, QStringLiteral("km")).convertTo(QStringLiteral("mi"));
    std::printf("%s\n", miles.toString().toUtf8().constData());
    if (!valueTypesWork(miles)) {
        std::fprintf(stderr, "the handles do not work as value types\n");
        return 1;
    }
    return miles.isValid() ? 0 : 1;
}
