// The names of units made of units in other languages: composed through
// the catalogue's CLDR compound-unit patterns, the plural form on the
// numerator's last piece and the singular on the denominator's, and the
// symbol where a language lacks a piece.

#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/value.h>

#include "core/localizedstring_p.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <libintl.h>

using namespace Tallimo;

class TestExpressionLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void german_data();
    void german();
    void symbolWhereAPieceIsMissing();
};

void TestExpressionLanguages::initTestCase()
{
    // gettext ignores LANGUAGE in the plain C locale.
    QVERIFY(std::setlocale(LC_MESSAGES, "C.UTF-8"));
    I18n::setLocaleDirectory(TALLIMO_BUILD_LOCALE_DIR);
    qputenv("LANGUAGE", "de");
    textdomain(textdomain(nullptr));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestExpressionLanguages::german_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("rendered");

    QTest::newRow("real amount") << "km/s" << 0.001 << "0,001 Kilometer pro Sekunde";
    QTest::newRow("one") << "km/s" << 1.0 << "1 Kilometer pro Sekunde";
    QTest::newRow("plural form") << "m/min" << 5.0 << "5 Meter pro Minute";
    QTest::newRow("square") << "g/cm\u00b2" << 2.0 << "2 Gramm pro Quadratzentimeter";
}

void TestExpressionLanguages::german()
{
    QFETCH(QString, expression);
    QFETCH(double, number);
    QFETCH(QString, rendered);
    const Value value(number, expression);
    QVERIFY(value.isValid());
    QCOMPARE(value.toString(), rendered);
    // The German name reads back as the same quantity.
    const ParsedValue again = Converter().parseValue(rendered);
    QVERIFY2(again.isValid(), qPrintable(rendered));
    QCOMPARE(again.value.unit().symbol(), value.unit().symbol());
    QCOMPARE(again.value.number(), number);
}

// German has no pattern of its own for a product: "kN·cm" renders with its
// symbol rather than in a mixture of languages.
void TestExpressionLanguages::symbolWhereAPieceIsMissing()
{
    const Value torque(3, QStringLiteral("kN\u00b7cm"));
    QVERIFY(torque.isValid());
    QCOMPARE(torque.toString(), torque.toSymbolString());
}

QTEST_GUILESS_MAIN(TestExpressionLanguages)
#include "test_expression_languages.moc"
