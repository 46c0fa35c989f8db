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
    checkCategory(BinaryDataCategory, QStringLiteral("Binary Data"), QStringLiteral("Binary Data Size"),
                  QStringLiteral("YiB Yib YB Yb ZiB Zib ZB Zb EiB Eib EB Eb PiB Pib PB Pb TiB Tib TB Tb GiB Gib GB Gb "
                                 "MiB Mib MB Mb KiB Kib kB kb B b")
                      .split(QLatin1Char(' ')),
                  idRange(34000, 34033),
                  QStringLiteral("TiB TB Tb GiB GB Gb MiB MB Mb KiB kB kb B b").split(QLatin1Char(' ')), Bit);
}

void TestBinaryData::unit_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<double>("bits"); // the size of one unit

    // Binary sizes as hexadecimal literals, 0x1pN being 2^N exactly.
    QTest::newRow("YiB") << int(Yobibyte) << "YiB" << "yobibyte" << 0x1p83;
    QTest::newRow("Yib") << int(Yobibit) << "Yib" << "yobibit" << 0x1p80;
    QTest::newRow("YB") << int(Yottabyte) << "YB" << "yottabyte" << 8 * 1e24;
    QTest::newRow("Yb") << int(Yottabit) << "Yb" << "yottabit" << 1e24;
    QTest::newRow("ZiB") << int(Zebibyte) << "ZiB" << "zebibyte" << 0x1p73;
    QTest::newRow("Zib") << int(Zebibit) << "Zib" << "zebibit" << 0x1p70;
    QTest::newRow("ZB") << int(Zettabyte) << "ZB" << "zettabyte" << 8 * 1e21;
    QTest::newRow("Zb") << int(Zettabit) << "Zb" << "zettabit" << 1e21;
    QTest::newRow("EiB") << int(Exbibyte) << "EiB" << "exbibyte" << 0x1p63;
    QTest::newRow("Eib") << int(Exbibit) << "Eib" << "exbibit" << 0x1p60;
    QTest::newRow("EB") << int(Exabyte) << "EB" << "exabyte" << 8 * 1e18;
    QTest::newRow("Eb") << int(Exabit) << "Eb" << "exabit" << 1e18;
    QTest::newRow("PiB") << int(Pebibyte) << "PiB" << "pebibyte" << 0x1p53;
    QTest::newRow("Pib") << int(Pebibit) << "Pib" << "pebibit" << 0x1p50;
    QTest::newRow("PB") << int(Petabyte) << "PB" << "petabyte" << 8 * 1e15;
    QTest::newRow("Pb") << int(Petabit) << "Pb" << "petabit" << 1e15;
    QTest::newRow("TiB") << int(Tebibyte) << "TiB" << "tebibyte" << 0x1p43;
    QTest::newRow("Tib") << int(Tebibit) << "Tib" << "tebibit" << 0x1p40;
    QTest::newRow("TB") << int(Terabyte) << "TB" << "terabyte" << 8 * 1e12;
    QTest::newRow("Tb") << int(Terabit) << "Tb" << "terabit" << 1e12;
    QTest::newRow("GiB") << int(Gibibyte) << "GiB" << "gibibyte" << 0x1p33;
    QTest::newRow("Gib") << int(Gibibit) << "Gib" << "gibibit" << 0x1p30;
    QTest::newRow("GB") << int(Gigabyte) << "GB" << "gigabyte" << 8 * 1e9;
    QTest::newRow("Gb") << int(Gigabit) << "Gb" << "gigabit" << 1e9;
    QTest::newRow("MiB") << int(Mebibyte) << "MiB" << "mebibyte" << 0x1p23;
    QTest::newRow("Mib") << int(Mebibit) << "Mib" << "mebibit" << 0x1p20;
    QTest::newRow("MB") << int(Megabyte) << "MB" << "megabyte" << 8 * 1e6;
    QTest::newRow("Mb") << int(Megabit) << "Mb" << "megabit" << 1e6;
    QTest::newRow("KiB") << int(Kibibyte) << "KiB" << "kibibyte" << 8192.0;
    QTest::newRow("Kib") << int(Kibibit) << "Kib" << "kibibit" << 1024.0;
    QTest::newRow("kB") << int(Kilobyte) << "kB" << "kilobyte" << 8000.0;
    QTest::newRow("kb") << int(Kilobit) << "kb" << "kilobit" << 1000.0;
    QTest::newRow("B") << int(Byte) << "B" << "byte" << 8.0;
    QTest::newRow("b") << int(Bit) << "b" << "bit" << 1.0;
}

// Every unit follows one naming rule: the plural adds an "s"; the names are
// the symbol, the singular and the plural.
void TestBinaryData::unit()
{
    QFETCH(int, id);
    QFETCH(QString, symbol);
    QFETCH(QString, singular);
    QFETCH(double, bits);
    const UnitCategory category = binaryData();
    const Unit unit = category.unit(UnitId(id));
    const QString plural = singular + QLatin1Char('s');
    checkUnitTextsOf(category, unit, symbol, plural, symbol + QLatin1Char(';') + singular + QLatin1Char(';') + plural);
    checkAmounts(unit, QLatin1String("1 ") + singular, QLatin1String("2 ") + plural, QLatin1String("1.5 ") + plural);
    // Exact both ways wherever the size is representable.
    checkSize(unit, 1.0, bits);
    CHECK_NUMBER(unit.fromDefault(bits), 1.0);
}

void TestBinaryData::lookup_data()
{
    lookupColumns();

    QTest::newRow("kB") << "kB" << int(Kilobyte);
    QTest::newRow("kb") << "kb" << int(Kilobit);
    QTest::newRow("KB") << "KB" << int(InvalidUnit);
    QTest::newRow("Kb") << "Kb" << int(InvalidUnit);
    QTest::newRow("B") << "B" << int(Byte);
    QTest::newRow("b") << "b" << int(Bit);
    QTest::newRow("KiB") << "KiB" << int(Kibibyte);
    QTest::newRow("bytes") << "bytes" << int(Byte);
}

void TestBinaryData::lookup()
{
    checkLookup(binaryData(), ConverterLookup::WhenFound);
}

void TestBinaryData::conversion_data()
{
    conversionColumns();

    QTest::newRow("1 KiB in b") << 1.0 << "KiB" << "b" << 8192.0;
    QTest::newRow("1 KiB in B") << 1.0 << "KiB" << "B" << 1024.0;
    QTest::newRow("1 MiB in b") << 1.0 << "MiB" << "b" << 8388608.0;
    QTest::newRow("1 MiB in B") << 1.0 << "MiB" << "B" << 1048576.0;
    QTest::newRow("1 MiB in kB") << 1.0 << "MiB" << "kB" << 1048.576;
    QTest::newRow("1 GiB in GB") << 1.0 << "GiB" << "GB" << 1.073741824;
    QTest::newRow("1 TB in TiB") << 1.0 << "TB" << "TiB" << 0.9094947017729282;
    QTest::newRow("1 Gb in Gib") << 1.0 << "Gb" << "Gib" << 0.9313225746154785;
    QTest::newRow("1 YiB in b") << 1.0 << "YiB" << "b" << 0x1p83;
    QTest::newRow("1 YiB in ZiB") << 1.0 << "YiB" << "ZiB" << 1024.0;
    QTest::newRow("3 PiB in Pib") << 3.0 << "PiB" << "Pib" << 24.0;
}

void TestBinaryData::conversion()
{
    checkConversion(binaryData());
}

QTEST_GUILESS_MAIN(TestBinaryData)
#include "test_binarydata.moc"
