/*
 * Exercises the binary data category: its units and their order, each unit's texts and size, name
 * lookup and conversions. Sizes are in bits, the default unit, so a byte unit carries a factor of
 * 8 on top of its prefix. The rows of unit_data() give only symbol, singular and size, and unit()
 * builds the plural, the name list and the rendered amounts from them. Binary prefixes are powers
 * of 1024 and decimal ones powers of 1000, and the expected numbers keep the two apart.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestBinaryData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void units();
    void unit_data();
    void unit();
    void lookup_data();
    void lookup();
    void conversion_data();
    void conversion();
};

static UnitCategory binaryData()
{
    return Converter().category(BinaryDataCategory);
}

void TestBinaryData::units()
{
    // Each prefix contributes four symbols in a fixed order: binary byte, binary bit, decimal
    // byte, decimal bit. The common units stop at tera and leave out the binary bit units such as
    // "Gib".
    CHECK_CATEGORY(BinaryDataCategory, QStringLiteral("Binary Data"), QStringLiteral("Binary Data Size"),
                   QStringLiteral("YiB Yib YB Yb ZiB Zib ZB Zb EiB Eib EB Eb PiB Pib PB Pb TiB Tib TB Tb GiB Gib GB Gb "
                                  "MiB Mib MB Mb KiB Kib kB kb B b")
                       .split(QLatin1Char(' ')),
                   idRange(Yobibyte, Bit),
                   QStringLiteral("TiB TB Tb GiB GB Gb MiB MB Mb KiB kB kb B b").split(QLatin1Char(' ')), Bit);
}

void TestBinaryData::unit_data()
{
    // The values streamed into a row follow the order of these calls, and unit() fetches them by
    // the same names and types.
    QTest::addColumn<UnitId>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<double>("bits"); // the size of one unit

    // Binary sizes as hexadecimal literals, 0x1pN being 2^N exactly.
    QTest::newRow("YiB") << Yobibyte << "YiB" << "yobibyte" << 0x1p83;
    // A yobibit is 2^80 bits and the yobibyte above is 8 = 2^3 times that, hence the exponent 83.
    // Each smaller binary prefix takes 10 off the exponent: 73 and 70 for zebi, 63 and 60 for
    // exbi.
    QTest::newRow("Yib") << Yobibit << "Yib" << "yobibit" << 0x1p80;
    // 1e24 has no exact double, but multiplying by 8 only moves the exponent, so the byte size is
    // exactly eight times the bit size in the next row.
    QTest::newRow("YB") << Yottabyte << "YB" << "yottabyte" << 8 * 1e24;
    QTest::newRow("Yb") << Yottabit << "Yb" << "yottabit" << 1e24;
    QTest::newRow("ZiB") << Zebibyte << "ZiB" << "zebibyte" << 0x1p73;
    QTest::newRow("Zib") << Zebibit << "Zib" << "zebibit" << 0x1p70;
    QTest::newRow("ZB") << Zettabyte << "ZB" << "zettabyte" << 8 * 1e21;
    QTest::newRow("Zb") << Zettabit << "Zb" << "zettabit" << 1e21;
    QTest::newRow("EiB") << Exbibyte << "EiB" << "exbibyte" << 0x1p63;
    QTest::newRow("Eib") << Exbibit << "Eib" << "exbibit" << 0x1p60;
    QTest::newRow("EB") << Exabyte << "EB" << "exabyte" << 8 * 1e18;
    QTest::newRow("Eb") << Exabit << "Eb" << "exabit" << 1e18;
    QTest::newRow("PiB") << Pebibyte << "PiB" << "pebibyte" << 0x1p53;
    QTest::newRow("Pib") << Pebibit << "Pib" << "pebibit" << 0x1p50;
    QTest::newRow("PB") << Petabyte << "PB" << "petabyte" << 8 * 1e15;
    QTest::newRow("Pb") << Petabit << "Pb" << "petabit" << 1e15;
    QTest::newRow("TiB") << Tebibyte << "TiB" << "tebibyte" << 0x1p43;
    QTest::newRow("Tib") << Tebibit << "Tib" << "tebibit" << 0x1p40;
    QTest::newRow("TB") << Terabyte << "TB" << "terabyte" << 8 * 1e12;
    QTest::newRow("Tb") << Terabit << "Tb" << "terabit" << 1e12;
    QTest::newRow("GiB") << Gibibyte << "GiB" << "gibibyte" << 0x1p33;
    QTest::newRow("Gib") << Gibibit << "Gib" << "gibibit" << 0x1p30;
    QTest::newRow("GB") << Gigabyte << "GB" << "gigabyte" << 8 * 1e9;
    QTest::newRow("Gb") << Gigabit << "Gb" << "gigabit" << 1e9;
    QTest::newRow("MiB") << Mebibyte << "MiB" << "mebibyte" << 0x1p23;
    QTest::newRow("Mib") << Mebibit << "Mib" << "mebibit" << 0x1p20;
    QTest::newRow("MB") << Megabyte << "MB" << "megabyte" << 8 * 1e6;
    QTest::newRow("Mb") << Megabit << "Mb" << "megabit" << 1e6;
    // 1024 bytes of 8 bits are 8192 bits; the decimal kilobyte below has 8 * 1000 = 8000.
    QTest::newRow("KiB") << Kibibyte << "KiB" << "kibibyte" << 8192.0;
    QTest::newRow("Kib") << Kibibit << "Kib" << "kibibit" << 1024.0;
    QTest::newRow("kB") << Kilobyte << "kB" << "kilobyte" << 8000.0;
    QTest::newRow("kb") << Kilobit << "kb" << "kilobit" << 1000.0;
    QTest::newRow("B") << Byte << "B" << "byte" << 8.0;
    QTest::newRow("b") << Bit << "b" << "bit" << 1.0;
}

// Every unit follows one naming rule: the plural adds an "s"; the names are
// the symbol, the singular and the plural.
void TestBinaryData::unit()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, singular);
    QFETCH(double, bits);
    const UnitCategory category = binaryData();
    const Unit unit = category.unit(id);
    const QString plural = singular + QLatin1Char('s');
    // For "KiB" the expected names are "KiB;kibibyte;kibibytes", in that order.
    CHECK_UNIT_TEXTS(category, unit, symbol, plural, symbol + QLatin1Char(';') + singular + QLatin1Char(';') + plural);
    // Only the amount 1 takes the singular; 2 and 1.5 both take the plural.
    CHECK_AMOUNTS(unit, QLatin1String("1 ") + singular, QLatin1String("2 ") + plural, QLatin1String("1.5 ") + plural);
    // Exact both ways wherever the size is representable.
    CHECK_SIZE(unit, 1.0, bits);
    // The way back from the default unit: 8192 bits must give 1 KiB.
    COMPARE_NUMBER(unit.fromDefault(bits), 1.0);
}

void TestBinaryData::lookup_data()
{
    lookupColumns();

    // Case carries meaning here: "B" is the byte and "b" the bit, a factor of 8. A lookup that
    // ignored case would mix them up.
    QTest::newRow("kB") << "kB" << Kilobyte;
    QTest::newRow("kb") << "kb" << Kilobit;
    // The decimal kilo has a small "k"; a capital "K" counts only in the binary symbols "KiB" and
    // "Kib".
    QTest::newRow("KB") << "KB" << InvalidUnit;
    QTest::newRow("Kb") << "Kb" << InvalidUnit;
    QTest::newRow("B") << "B" << Byte;
    QTest::newRow("b") << "b" << Bit;
    QTest::newRow("KiB") << "KiB" << Kibibyte;
    QTest::newRow("bytes") << "bytes" << Byte;
}

void TestBinaryData::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(binaryData(), name, id, ConverterLookup::WhenFound);
}

void TestBinaryData::conversion_data()
{
    conversionColumns();

    QTest::newRow("1 KiB in b") << 1.0 << "KiB" << "b" << 8192.0;
    QTest::newRow("1 KiB in B") << 1.0 << "KiB" << "B" << 1024.0;
    QTest::newRow("1 MiB in b") << 1.0 << "MiB" << "b" << 8388608.0;
    QTest::newRow("1 MiB in B") << 1.0 << "MiB" << "B" << 1048576.0;
    // A binary unit into a decimal one: 1048576 bytes / 1000 = 1048.576.
    QTest::newRow("1 MiB in kB") << 1.0 << "MiB" << "kB" << 1048.576;
    QTest::newRow("1 GiB in GB") << 1.0 << "GiB" << "GB" << 1.073741824;
    // 1e12 / 2^40, just under 1 because the binary unit is the larger; the factor 8 cancels
    // between two byte units.
    QTest::newRow("1 TB in TiB") << 1.0 << "TB" << "TiB" << 0.9094947017729282;
    QTest::newRow("1 Gb in Gib") << 1.0 << "Gb" << "Gib" << 0.9313225746154785;
    // From the largest unit to the smallest; a power of two this large is still exact in a double.
    QTest::newRow("1 YiB in b") << 1.0 << "YiB" << "b" << 0x1p83;
    QTest::newRow("1 YiB in ZiB") << 1.0 << "YiB" << "ZiB" << 1024.0;
    // The prefixes cancel and only bytes to bits remain: 3 * 8 = 24.
    QTest::newRow("3 PiB in Pib") << 3.0 << "PiB" << "Pib" << 24.0;
}

void TestBinaryData::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(binaryData(), number, from, to, expected);
}

QTEST_GUILESS_MAIN(TestBinaryData)
#include "test_binarydata.moc"
