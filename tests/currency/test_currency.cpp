// The currency catalogue, with no exchange-rate table: no cache file, and
// downloads switched off, as they are for every test by default.

#include "support/logcapture.h"

#include "core/localizedstring_p.h"
#include "core/qtcompat_p.h"
#include "core/unit_p.h"

#include "support/catalogue_checks.h"

#include <tallimo/currency.h>

#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

using namespace Tallimo;
using namespace CatalogueChecks;

namespace
{
// One recorded message, held in byte arrays of its own. The plural stays empty for texts that have
// none.
struct Message {
    QByteArray context;
    QByteArray text;
    QByteArray plural;
};
// Filled while the catalogue is built in initTestCase() and only read afterwards. It sits outside
// the test class because record() is a plain function with no object to write to.
QList<Message> recorded;

// A message without a context is stored with an empty one, so the tests can compare contexts
// without checking for null.
void record(const char *context, const QByteArray &text, const QByteArray &plural)
{
    recorded.append({context ? QByteArray(context) : QByteArray(), text, plural});
}
} // namespace

// The slots run in this order and two dependencies rest on it: initTestCase() fills the recorded
// messages, and floatingWithoutTable() expects an earlier conversion to have logged the missing
// network already.
class TestCurrency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void header();
    void unitsInRegistrationOrder();
    void mostCommonUnits();
    void multipliers();
    void synonyms_data();
    void synonyms();
    void synonymContexts();
    void textsAreMessagesButCodesAreNot();
    void lookup_data();
    void lookup();
    void rendering_data();
    void rendering();
    void fixedRateConversion_data();
    void fixedRateConversion();
    void floatingWithoutTable_data();
    void floatingWithoutTable();
    void noCacheFile();

private:
    UnitCategory currency() const { return Converter().category(CurrencyCategory); }
    // The directory lives as long as the test object and is deleted with it, so it is there for
    // all the slots.
    QTemporaryDir m_data;
};

// Qt Test calls this before the other slots, and they do not run if it fails. The data directory
// and the application name have to be set before the first converter is made, because both are
// part of the path where the cache file is looked for.
void TestCurrency::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QCoreApplication::setApplicationName(QStringLiteral("test-currency"));
    // The variable has to come from the environment in which the test is started. Stopping here
    // keeps the later slots from running with downloads enabled.
    QVERIFY(qEnvironmentVariableIsSet("ORVEL5TALLIMO_NO_DOWNLOAD"));

    // The first Converter of the process builds the catalogue: record the
    // messages that its texts are made of.
    I18n::setMessageRecorder(record);
    const Converter converter;
    // Recording stops once the catalogue is built. Messages made later, for example when a test
    // renders an amount, would otherwise upset the counts that the message tests expect.
    I18n::setMessageRecorder(nullptr);
    QVERIFY(!converter.category(CurrencyCategory).isNull());
}

// The length category serves as the counterexample: a flag that was simply true for every category
// would pass the check on currencies alone.
void TestCurrency::header()
{
    CHECK_HEADER(CurrencyCategory, QStringLiteral("Currency"), QStringLiteral("From ECB"));
    QVERIFY(currency().hasOnlineConversionTable());
    QVERIFY(!Converter().category(LengthCategory).hasOnlineConversionTable());
}

// Codes and identifiers are two lists of the same 52 currencies in the same order. ILS and ISK are
// added singly because their identifiers do not belong to the runs around them. A new currency has
// to be entered in both lists at the same place.
void TestCurrency::unitsInRegistrationOrder()
{
    CHECK_UNIT_ORDER(
        currency(),
        QStringLiteral("EUR ATS BEF NLG FIM FRF DEM IEP ITL LUF PTE ESP GRD SIT CYP MTL SKK USD JPY BGN CZK "
                       "DKK EEK GBP HUF ILS LTL LVL PLN RON SEK CHF NOK HRK RUB TRY AUD BRL CAD CNY HKD IDR "
                       "INR KRW MXN MYR NZD PHP SGD THB ZAR ISK")
            .split(QLatin1Char(' ')),
        idRange(Eur, Huf) + QList<UnitId>{Ils} + idRange(Ltl, Zar) + QList<UnitId>{Isk});
}

void TestCurrency::mostCommonUnits()
{
    CHECK_COMMON_UNITS(currency(), QStringLiteral("EUR USD JPY GBP CAD").split(QLatin1Char(' ')), Eur);
}

// A number is converted by multiplying with the source's multiplier and dividing by the target's,
// so these doubles decide the last digits of each fixed conversion.
void TestCurrency::multipliers()
{
    // Euros per unit: the euro, the fixed euro rates, and one shared NaN for
    // every floating currency until a table is read. A fixed rate is the
    // double nearest one euro divided by the legal rate (13.7603 schillings),
    // not a decimal of the inverse.
    const QMap<int, double> fixed{
        {Eur, 1.0},
        {Ats, 0.07267283416785972},   // 13.7603
        {Bef, 0.02478935247732394},   // 40.3399
        {Nlg, 0.4537802160901389},    // 2.20371
        {Fim, 0.16818792646151104},   // 5.94573
        {Frf, 0.1524490172374104},    // 6.55957
        {Dem, 0.5112918811962185},    // 1.95583
        {Iep, 1.2697380784291816},    // 0.787564
        {Itl, 0.0005164568990894864}, // 1936.27
        {Luf, 0.02478935247732394},   // 40.3399
        {Pte, 0.00498797897068066},   // 200.482
        {Esp, 0.0060101210438378225}, // 166.386
        {Grd, 0.00293470286133529},   // 340.750
        {Sit, 0.004172926055750292},  // 239.640
        {Cyp, 1.7086014413761759},    // 0.585274
        {Mtl, 2.3293733985557883},    // 0.429300
        {Skk, 0.03319391887406227},   // 30.1260
        {Hrk, 0.13272280841462605},   // 7.53450
        {Bgn, 0.5112918811962185},    // 1.95583
        {Eek, 0.06391164853706237},   // 15.6466
        {Ltl, 0.2896200185356812},    // 3.45280
        {Lvl, 1.4228718106328364},    // 0.702804
    };
    // Ties the table above to its rule: the literal for the kuna must be the very double that
    // dividing one by the legal rate gives.
    QVERIFY(1 / 7.5345 == 0.13272280841462605);

    // NaN never equals anything, so the bytes are compared further down. std::isnan() alone would
    // accept any NaN, while the bit pattern of qSNaN() is what is asked for here.
    const double nan = qSNaN();
    int floating = 0;
    for (const Unit &unit : currency().units()) {
        const double multiplier = Internal::Access::data(unit)->multiplier();
        if (fixed.contains(unit.id())) {
            QVERIFY2(multiplier == fixed.value(unit.id()), qPrintable(unit.symbol()));
        } else {
            ++floating;
            QVERIFY2(std::isnan(multiplier), qPrintable(unit.symbol()));
            QVERIFY2(memcmp(&multiplier, &nan, sizeof nan) == 0,
                     qPrintable(unit.symbol() + QLatin1String(" is not qSNaN()")));
        }
    }
    // The catalogue has 52 currencies and the table above lists 22 of them, which leaves 30. The
    // count also catches a fixed currency that vanished from the catalogue.
    QCOMPARE(floating, 30);
}

// Each row spells out the whole synonym string in order: the everyday words, the code, a sign if
// there is one, the country, and the full name. The country names are asked of Qt, so the rows
// follow the spelling of the Qt in use.
void TestCurrency::synonyms_data()
{
    QTest::addColumn<UnitId>("id");
    QTest::addColumn<QString>("synonyms");

    const QString germany = QtCompat::countryName(QLocale::Germany);
    // Makes sure that Qt's country names are the English ones before the rows are built from them.
    // A failure here stops the table from being filled.
    QCOMPARE(germany, QStringLiteral("Germany"));
    // The euro belongs to no single country, so its string goes from the sign straight to the
    // name.
    QTest::newRow("euro: sign, no country") << Eur << QStringLiteral("euro;euros;EUR;\u20ac;Euro");
    QTest::newRow("dollar: sign after the code")
        << Usd << QStringLiteral("dollar;dollars;USD;$;") + QtCompat::countryName(QLocale::UnitedStates)
               + QStringLiteral(";United States Dollar");
    QTest::newRow("yen: sign, then country")
        << Jpy << QStringLiteral("yen;JPY;\u00a5;") + QtCompat::countryName(QLocale::Japan)
               + QStringLiteral(";Japanese Yen");
    QTest::newRow("pound: sign, then country")
        << Gbp
        << QStringLiteral("pound;pounds;pound sterling;pounds sterling;GBP;\u00a3;")
               + QtCompat::countryName(QLocale::UnitedKingdom) + QStringLiteral(";British Pound");
    QTest::newRow("mark: country") << Dem << QStringLiteral("mark;marks;DEM;") + germany
                                                      + QStringLiteral(";German Mark");
    // The context of this message is written unlike the others, as synonymContexts() shows, but
    // its synonyms must come out in the usual form.
    QTest::newRow("forint: irregular context")
        << Huf << QStringLiteral("forint;HUF;") + QtCompat::countryName(QLocale::Hungary)
               + QStringLiteral(";Hungarian Forint");
    QTest::newRow("shekel") << Ils
                            << QStringLiteral("shekel;shekels;sheqel;sheqels;sheqalim;ILS;")
                                   + QtCompat::countryName(QLocale::Israel)
                                   + QStringLiteral(";Israeli New Shekel");
    QTest::newRow("ruble: Qt's country name")
        << Rub
        << QStringLiteral("ruble;rubles;rouble;roubles;RUB;") + QtCompat::countryName(QLocale::Russia)
               + QStringLiteral(";Russian Ruble");
    QTest::newRow("krona") << Isk
                           << QStringLiteral("Icelandic krona;Icelandic crown;ISK;")
                                  + QtCompat::countryName(QLocale::Iceland) + QStringLiteral(";Icelandic Krona");
}

// Reads the stored string directly instead of looking names up, because a lookup would not show a
// changed order, a duplicate or a word that another currency claims.
void TestCurrency::synonyms()
{
    QFETCH(UnitId, id);
    QFETCH(QString, synonyms);
    const Unit unit = currency().unit(id);
    QCOMPARE(Internal::Access::data(unit)->synonyms, synonyms);
}

void TestCurrency::synonymContexts()
{
    const QByteArray suffix = " - unit synonyms for matching user input";
    QList<QByteArray> contexts;
    for (const Message &message : recorded) {
        if (message.context.endsWith(suffix))
            contexts.append(message.context);
    }
    // One synonym message for each of the 52 currencies. The euro's comes first because it is
    // registered first.
    QCOMPARE(contexts.size(), 52);
    QCOMPARE(contexts.first(), QByteArray("EUR Euro") + suffix);
    QVERIFY(contexts.contains(QByteArray("USD United States Dollar") + suffix));
    QVERIFY(contexts.contains(QByteArray("ILS Israeli New Shekel") + suffix));
    // These contexts break the pattern of code and name: one has a lower-case h, the others lack
    // the code. They are compared byte for byte, so tidying one of them in the catalogue fails
    // here.
    const QList<QByteArray> irregular{
        "HUF hungarian Forint", "Norwegian Krone",    "Canadian Dollar", "Chinese Yuan",
        "Hong Kong Dollar",     "South African Rand", "Icelandic Krona",
    };
    for (const QByteArray &context : irregular)
        QVERIFY2(contexts.contains(context + suffix), context.constData());
    // The regular spellings must be absent. The list is searched for whole entries, so the
    // irregular "Norwegian Krone" context does not count as the one with NOK in front.
    QVERIFY(!contexts.contains(QByteArray("HUF Hungarian Forint") + suffix));
    QVERIFY(!contexts.contains(QByteArray("NOK Norwegian Krone") + suffix));
}

void TestCurrency::textsAreMessagesButCodesAreNot()
{
    // Samples from the start, the later part and the very end of the registration order.
    const QList<QByteArray> names{"Euro", "Croatian Kuna", "Icelandic Krona"};
    for (const QByteArray &name : names) {
        bool found = false;
        for (const Message &message : recorded)
            found = found || (message.context == "currency name" && message.text == name);
        QVERIFY2(found, name.constData());
    }
    bool lira = false;
    bool litas = false;
    for (const Message &message : recorded) {
        // The codes are fixed text, never a message.
        QVERIFY2(message.text != "USD" && message.text != "EUR", message.context.constData());
        lira = lira || (message.context == "amount in units (real)" && message.text == "%1 Italian lira");
        // Whole numbers have a message with two forms, singular "litas" and plural "litai";
        // fractions use a separate message with the context for real numbers.
        litas = litas
            || (message.context == "amount in units (integer)" && message.text == "%1 litas"
                && message.plural == "%1 litai");
    }
    QVERIFY(lira);
    QVERIFY(litas);
    // The pattern for number and symbol is one message shared by the whole category. Making it
    // anew for each currency would record it 52 times. Each match adds one to the count, as true
    // converts to 1.
    const QByteArray symbolString = "%1 value, %2 unit symbol (currency)";
    int symbolStrings = 0;
    for (const Message &message : recorded)
        symbolStrings += message.context == symbolString && message.text == "%1 %2";
    QCOMPARE(symbolStrings, 1);
}

// Many words could mean several currencies, and these rows fix which one wins. A new synonym in
// the catalogue may take a word away from its present owner, which would show here.
void TestCurrency::lookup_data()
{
    lookupColumns();

    QTest::newRow("code") << "USD" << Usd;
    QTest::newRow("dollar sign") << "$" << Usd;
    QTest::newRow("euro sign") << "\u20ac" << Eur;
    QTest::newRow("pound sign") << "\u00a3" << Gbp;
    QTest::newRow("yen sign") << "\u00a5" << Jpy;
    QTest::newRow("name") << "Euro" << Eur;
    // Germany leads to the mark, not to the euro, since the euro carries no country among its
    // synonyms.
    QTest::newRow("country") << QtCompat::countryName(QLocale::Germany) << Dem;
    QTest::newRow("country of a sign") << QtCompat::countryName(QLocale::Japan) << Jpy;
    // Qt 6 renamed the country; the currency answers to Qt 5's name in either build.
    QTest::newRow("country renamed in Qt 6") << "Czech Republic" << Czk;
    // Codes are matched with regard to case, so "usd" finds nothing, although "USD" does.
    QTest::newRow("lower-case code") << "usd" << InvalidUnit;
    // Both the singular and the plural go to the Swiss franc. The Belgian one is reached by its
    // full name, as the row after next shows.
    QTest::newRow("franc") << "franc" << Chf;
    QTest::newRow("francs") << "francs" << Chf;
    QTest::newRow("Belgian Franc") << "Belgian Franc" << Bef;
    // Forms of one word are split between two currencies: "koruna" is Czech, while "korun" and
    // "koruny" are Slovak. Each form has an owner of its own, and none is derived from another.
    QTest::newRow("koruna") << "koruna" << Czk;
    QTest::newRow("korun") << "korun" << Skk;
    QTest::newRow("koruny") << "koruny" << Skk;
    // Likewise "lira" is the Turkish currency, but "liras" the Italian one.
    QTest::newRow("lira") << "lira" << Try;
    QTest::newRow("liras") << "liras" << Itl;
    QTest::newRow("pound") << "pound" << Gbp;
    QTest::newRow("shekel") << "sheqalim" << Ils;
    QTest::newRow("kuna") << "HRK" << Hrk;
    QTest::newRow("krona") << "Icelandic crown" << Isk;
}

void TestCurrency::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(currency(), name, id);
}

void TestCurrency::rendering_data()
{
    renderingColumns();

    QTest::newRow("one euro") << 1.0 << "EUR" << "1 euro" << "1 EUR";
    QTest::newRow("euros") << 2.0 << "EUR" << "2 euros" << "2 EUR";
    // A fraction takes the plural wording, even between one and two.
    QTest::newRow("fraction") << 1.5 << "EUR" << "1.5 euros" << "1.5 EUR";
    // The Italian lira has the same form in the plural, so no ending may be added to it.
    QTest::newRow("lira") << 3.0 << "ITL" << "3 Italian lira" << "3 ITL";
    QTest::newRow("litai") << 2.0 << "LTL" << "2 litai" << "2 LTL";
    QTest::newRow("litas") << 1.0 << "LTL" << "1 litas" << "1 LTL";
    QTest::newRow("kronar") << 2.5 << "ISK" << "2.5 Icelandic kronar" << "2.5 ISK";
    QTest::newRow("kuna") << 1.0 << "HRK" << "1 kuna" << "1 HRK";
}

void TestCurrency::rendering()
{
    // The unit column holds a code, which is looked up in the currency category before the value
    // is built.
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, currency().unit(unit)), text, symbolText);
}

void TestCurrency::fixedRateConversion_data()
{
    conversionColumns();

    // The plainest case: one mark times its multiplier, divided by the euro's 1.0, is the
    // multiplier itself.
    QTest::newRow("mark to euro") << 1.0 << "DEM" << "EUR" << 0.5112918811962185;
    // One unit below 13.7603 in the last place: the multiplier is the nearest
    // double to 1 / 13.7603, and one divided by it rounds down.
    QTest::newRow("euro to schilling") << 1.0 << "EUR" << "ATS" << 13.760299999999999;
    // Through the euro, as the law converts between two of them: 6.55957 /
    // 1.95583 is 3.3538548851..., and "3.35385" at six digits (3.35386 from
    // decimals of the inverse rates).
    QTest::newRow("mark to franc") << 1.0 << "DEM" << "FRF" << 3.353854885138279;
    // The product of 13.7603 and the rounded multiplier lands one step above 1.0. The expected
    // number keeps that step, since a tidy 1.0 would not be what double arithmetic gives.
    QTest::newRow("schillings to euro") << 13.7603 << "ATS" << "EUR" << 1.0000000000000002;
    // 51 645.69 euros to the cent, as the law has it (51 645.70 from 0.000516457).
    QTest::newRow("lire to euro") << 1e8 << "ITL" << "EUR" << 51645.68990894865;
    QTest::newRow("euro to kuna") << 1.0 << "EUR" << "HRK" << 7.5345;
    // The currencies of the countries that took up the euro after 2008 have
    // their legal rates too, with no table (the bank lists them no more).
    QTest::newRow("kroons to euro") << 100.0 << "EEK" << "EUR" << 6.391164853706237;
    // Dividing one euro by the multiplier 1.4228718106328364 leads back to the legal rate of
    // 0.702804.
    QTest::newRow("euro to lats") << 1.0 << "EUR" << "LVL" << 0.702804;
    QTest::newRow("euro to litai") << 1.0 << "EUR" << "LTL" << 3.4528;
    // Both currencies have the legal rate 1.95583 and thus the same multiplier, so the quotient is
    // exactly one.
    QTest::newRow("lev to mark, one to one") << 1.0 << "BGN" << "DEM" << 1.0;
    QTest::newRow("to the default unit") << 100.0 << "DEM" << "" << 51.12918811962185;
}

void TestCurrency::fixedRateConversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(currency(), number, from, to, expected);
}

// A floating currency appears as source, as target and on both sides, and also beside a fixed one.
// Its NaN multiplier on either side is enough to leave the result without a number.
void TestCurrency::floatingWithoutTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("dollar to euro") << "USD" << "EUR";
    QTest::newRow("euro to dollar") << "EUR" << "USD";
    QTest::newRow("between floating currencies") << "GBP" << "JPY";
    QTest::newRow("fixed to floating") << "DEM" << "CHF";
}

void TestCurrency::floatingWithoutTable()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Has to exist before the conversion, so that it catches what the conversion logs.
    LogCapture log;
    const Value result = currency().convert(Value(1.0, currency().unit(from)), to);
    // The missing rate leaves a value that is not null: it has the target unit and a NaN number. A
    // conversion to an unknown unit gives a null value instead.
    QVERIFY(!result.isNull());
    QVERIFY(std::isnan(result.number()));
    QVERIFY(!result.isValid());
    QCOMPARE(result.unit(), currency().unit(to));
    // Every conversion checks again; with downloads off there is nothing to
    // read. That is logged at the info level once in the process, later at
    // the debug level only.
    const QString noNetwork = QStringLiteral("currency conversion table update has no network connection, abort update");
    // The sum covers both levels, so it proves that the conversion said it exactly once, whichever
    // level was used. The next line then pins the level to debug.
    QCOMPARE(log.count(QtInfoMsg, noNetwork) + log.count(QtDebugMsg, noNetwork), 1);
    QCOMPARE(log.count(QtInfoMsg, noNetwork), 0); // the fixed-rate conversions before have said it
    // The value says why it has no number.
    QCOMPARE(result.error(), Value::NoExchangeRateDownloadsOff);
    // A conversion that could not update the table must not leave a cache file behind, not even an
    // empty one. noCacheFile() relies on that too.
    QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/libtallimo/currency.xml")));
}

void TestCurrency::noCacheFile()
{
    LogCapture log;
    // With no table there is no time of an update, which is reported as an invalid date and not as
    // some early one.
    QVERIFY(!Currency::lastConversionTableUpdate().isValid());
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/libtallimo/currency.xml");
    // The whole list of debug messages is compared, so any further message at this level fails the
    // test as well. The path lies in the temporary directory set up in initTestCase(), and the
    // message puts it in quotes.
    QCOMPARE(log.messages(QtDebugMsg), QStringList{QStringLiteral("No cache file available: \"%1\"").arg(path)});
}

// Provides a QCoreApplication, which initTestCase() needs for the application name, and no
// graphical session.
QTEST_GUILESS_MAIN(TestCurrency)
#include "test_currency.moc"
