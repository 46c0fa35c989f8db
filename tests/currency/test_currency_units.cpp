// Every currency's texts: its symbol, its description, the names that find
// it, and one, two and one and a half of it rendered with its name and with
// its symbol. Rendering a value converts nothing, so none of this needs an
// exchange rate.

#include "support/catalogue_checks.h"

#include "core/qtcompat_p.h"

#include <QLocale>

using namespace Tallimo;
using namespace CatalogueChecks;

// Runs one data-driven Qt Test over a table of currencies. The data slot declares seven typed
// columns and adds one row per currency; Qt Test then calls the test slot once for each row, which
// fetches the cells by column name, looks the unit up by its identifier in the currency category,
// and hands it with the expected texts to the shared catalogue checks. The expected list of names
// is assembled by a local helper, so a row states just what is particular to its currency. Rows
// share no state, so one can be added or changed without touching the others.
class TestCurrencyUnits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the test slot by its name plus the suffix _data, so both must
    // be renamed together. It runs once, before the rows are tested.
    void unitTexts_data();
    void unitTexts();
};

namespace
{
// The names of a currency: the words of its own that no currency registered
// later takes over, its code, its sign where it has one, its country as Qt
// names it in English (none for the euro), and its name.
QString names(const char *words, const char *code, const char *sign, QLocale::Country country, const char *name)
{
    // Parts are joined in the order they are appended. The euro row gives "euro;euros;EUR;€;Euro",
    // and the Belgian franc, with no words and no sign, gives its code, its country and "Belgian
    // Franc".
    QStringList result;
    // An empty string means no words and is skipped, as appending it would put an empty name at
    // the front of the list. The pointer is dereferenced, so it must not be null, unlike the sign.
    // Several words come in already separated by semicolons and count as one part here, which the
    // final join leaves as a flat list.
    if (*words)
        result.append(QString::fromUtf8(words));
    result.append(QLatin1String(code));
    // Null means no sign. The sign is decoded as UTF-8 because "€", "£" and "¥" lie outside ASCII,
    // while the codes and English names are plain ASCII and can go through QLatin1String.
    if (sign)
        result.append(QString::fromUtf8(sign));
    if (country != QLocale::AnyCountry)
        result.append(QtCompat::countryName(country));
    result.append(QLatin1String(name));
    return result.join(QLatin1Char(';'));
}
} // namespace

void TestCurrencyUnits::unitTexts_data()
{
    // Columns must exist before the first row is added, and each row must stream its cells in this
    // order and with these types. The string literals in the rows become QString cells.
    QTest::addColumn<UnitId>("id");
    // In every row this equals the three-letter code, even where a sign exists: the dollar's
    // symbol is "USD", and "$" is just one more name that finds it.
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one");      // 1 with the integer template
    QTest::addColumn<QString>("two");      // 2 with the integer template
    // Kept apart from the integer plural because a unit may word a fraction differently: the litas
    // has "2 litai" but "1.5 litas".
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template

    QTest::newRow("EUR") << Eur << "EUR" << "Euro"
        << names("euro;euros", "EUR", "\u20ac", QLocale::AnyCountry, "Euro")
        << "1 euro" << "2 euros" << "1.5 euros";
    QTest::newRow("ATS") << Ats << "ATS" << "Austrian Schilling"
        << names("schilling;schillings", "ATS", nullptr, QLocale::Austria, "Austrian Schilling")
        << "1 schilling" << "2 schillings" << "1.5 schillings";
    // Not "franc" or "francs": those find the Swiss Franc, registered later.
    QTest::newRow("BEF") << Bef << "BEF" << "Belgian Franc"
        << names("", "BEF", nullptr, QLocale::Belgium, "Belgian Franc")
        << "1 Belgian franc" << "2 Belgian francs" << "1.5 Belgian francs";
    QTest::newRow("NLG") << Nlg << "NLG" << "Netherlands Guilder"
        << names("guilder;guilders", "NLG", nullptr, QLocale::Netherlands, "Netherlands Guilder")
        << "1 guilder" << "2 guilders" << "1.5 guilders";
    // "markkaa" is a name for finding the unit only; the rendered plural is "markkas".
    QTest::newRow("FIM") << Fim << "FIM" << "Finnish Markka"
        << names("markka;markkas;markkaa", "FIM", nullptr, QLocale::Finland, "Finnish Markka")
        << "1 markka" << "2 markkas" << "1.5 markkas";
    // Not "franc" or "francs": those find the Swiss Franc, registered later.
    QTest::newRow("FRF") << Frf << "FRF" << "French Franc"
        << names("", "FRF", nullptr, QLocale::France, "French Franc")
        << "1 French franc" << "2 French francs" << "1.5 French francs";
    QTest::newRow("DEM") << Dem << "DEM" << "German Mark"
        << names("mark;marks", "DEM", nullptr, QLocale::Germany, "German Mark")
        << "1 mark" << "2 marks" << "1.5 marks";
    // The words carry the country because bare "pound" and "pounds" belong to the British Pound.
    QTest::newRow("IEP") << Iep << "IEP" << "Irish Pound"
        << names("Irish pound;Irish pounds", "IEP", nullptr, QLocale::Ireland, "Irish Pound")
        << "1 Irish pound" << "2 Irish pounds" << "1.5 Irish pounds";
    // Not "lira": it finds the Turkish Lira, registered later.
    QTest::newRow("ITL") << Itl << "ITL" << "Italian Lira"
        << names("liras", "ITL", nullptr, QLocale::Italy, "Italian Lira")
        << "1 Italian lira" << "2 Italian lira" << "1.5 Italian lira";
    // Not "franc" or "francs": those find the Swiss Franc, registered later.
    QTest::newRow("LUF") << Luf << "LUF" << "Luxembourgish Franc"
        << names("", "LUF", nullptr, QLocale::Luxembourg, "Luxembourgish Franc")
        << "1 Luxembourgish franc" << "2 Luxembourgish francs" << "1.5 Luxembourgish francs";
    QTest::newRow("PTE") << Pte << "PTE" << "Portuguese Escudo"
        << names("escudo;escudos", "PTE", nullptr, QLocale::Portugal, "Portuguese Escudo")
        << "1 escudo" << "2 escudos" << "1.5 escudos";
    QTest::newRow("ESP") << Esp << "ESP" << "Spanish Peseta"
        << names("peseta;pesetas", "ESP", nullptr, QLocale::Spain, "Spanish Peseta")
        << "1 peseta" << "2 pesetas" << "1.5 pesetas";
    QTest::newRow("GRD") << Grd << "GRD" << "Greek Drachma"
        << names("drachma;drachmas", "GRD", nullptr, QLocale::Greece, "Greek Drachma")
        << "1 drachma" << "2 drachmas" << "1.5 drachmas";
    // "tolarjev" is accepted as a name but not rendered: two of them read "2 tolars".
    QTest::newRow("SIT") << Sit << "SIT" << "Slovenian Tolar"
        << names("tolar;tolars;tolarjev", "SIT", nullptr, QLocale::Slovenia, "Slovenian Tolar")
        << "1 tolar" << "2 tolars" << "1.5 tolars";
    QTest::newRow("CYP") << Cyp << "CYP" << "Cypriot Pound"
        << names("Cypriot pound;Cypriot pounds", "CYP", nullptr, QLocale::Cyprus, "Cypriot Pound")
        << "1 Cypriot pound" << "2 Cypriot pounds" << "1.5 Cypriot pounds";
    // Singular and plural share one text. Bare "lira" is listed for the Turkish Lira and "liras"
    // for the Italian one, so neither can appear here.
    QTest::newRow("MTL") << Mtl << "MTL" << "Maltese Lira"
        << names("Maltese lira", "MTL", nullptr, QLocale::Malta, "Maltese Lira")
        << "1 Maltese lira" << "2 Maltese lira" << "1.5 Maltese lira";
    // Not "koruna" or "korunas": those find the Czech Koruna, registered later.
    QTest::newRow("SKK") << Skk << "SKK" << "Slovak Koruna"
        << names("koruny;korun", "SKK", nullptr, QLocale::Slovakia, "Slovak Koruna")
        << "1 Slovak koruna" << "2 Slovak korunas" << "1.5 Slovak korunas";
    // This row owns bare "dollar", "dollars" and "$". The other dollars list their words with the
    // country in front and pass no sign. Amounts still spell out the country, so the shortest name
    // that finds a unit need not be the one it renders with.
    QTest::newRow("USD") << Usd << "USD" << "United States Dollar"
        << names("dollar;dollars", "USD", "$", QLocale::UnitedStates, "United States Dollar")
        << "1 United States dollar" << "2 United States dollars" << "1.5 United States dollars";
    QTest::newRow("JPY") << Jpy << "JPY" << "Japanese Yen"
        << names("yen", "JPY", "\u00a5", QLocale::Japan, "Japanese Yen")
        << "1 yen" << "2 yen" << "1.5 yen";
    QTest::newRow("BGN") << Bgn << "BGN" << "Bulgarian Lev"
        << names("lev;leva", "BGN", nullptr, QLocale::Bulgaria, "Bulgarian Lev")
        << "1 lev" << "2 leva" << "1.5 leva";
    // Bare "koruna" finds this unit, yet amounts say "Czech koruna", which keeps them distinct
    // from the Slovak ones.
    QTest::newRow("CZK") << Czk << "CZK" << "Czech Koruna"
        << names("koruna;korunas", "CZK", nullptr, QLocale::CzechRepublic, "Czech Koruna")
        << "1 Czech koruna" << "2 Czech korunas" << "1.5 Czech korunas";
    // Both Danish and Norwegian krones are listed with their country; neither row expects bare
    // "krone" to find it.
    QTest::newRow("DKK") << Dkk << "DKK" << "Danish Krone"
        << names("Danish krone;Danish kroner", "DKK", nullptr, QLocale::Denmark, "Danish Krone")
        << "1 Danish krone" << "2 Danish kroner" << "1.5 Danish kroner";
    QTest::newRow("EEK") << Eek << "EEK" << "Estonian Kroon"
        << names("kroon;kroons;krooni", "EEK", nullptr, QLocale::Estonia, "Estonian Kroon")
        << "1 kroon" << "2 kroons" << "1.5 kroons";
    // The short "pound" and the full "pound sterling" both find the unit, but only the full form
    // is rendered, with the plural on its first word.
    QTest::newRow("GBP") << Gbp << "GBP" << "British Pound"
        << names("pound;pounds;pound sterling;pounds sterling", "GBP", "\u00a3", QLocale::UnitedKingdom,
                 "British Pound")
        << "1 pound sterling" << "2 pounds sterling" << "1.5 pounds sterling";
    QTest::newRow("HUF") << Huf << "HUF" << "Hungarian Forint"
        << names("forint", "HUF", nullptr, QLocale::Hungary, "Hungarian Forint")
        << "1 forint" << "2 forint" << "1.5 forint";
    // The spellings with "q" and the plural "sheqalim" are for lookup; rendering keeps to "shekel"
    // and "shekels".
    QTest::newRow("ILS") << Ils << "ILS" << "Israeli New Shekel"
        << names("shekel;shekels;sheqel;sheqels;sheqalim", "ILS", nullptr, QLocale::Israel, "Israeli New Shekel")
        << "1 shekel" << "2 shekels" << "1.5 shekels";
    // The only row whose fraction differs from its integer plural: 2 gives "litai", while 1.5 goes
    // back to "litas". Copying one cell into the other would break it.
    QTest::newRow("LTL") << Ltl << "LTL" << "Lithuanian Litas"
        << names("litas;litai;litu", "LTL", nullptr, QLocale::Lithuania, "Lithuanian Litas")
        << "1 litas" << "2 litai" << "1.5 litas";
    QTest::newRow("LVL") << Lvl << "LVL" << "Latvian Lats"
        << names("lats;lati", "LVL", nullptr, QLocale::Latvia, "Latvian Lats")
        << "1 lats" << "2 lati" << "1.5 lati";
    QTest::newRow("PLN") << Pln << "PLN" << "Polish Zloty"
        << names("zloty;zlotys;zloties", "PLN", nullptr, QLocale::Poland, "Polish Zloty")
        << "1 zloty" << "2 zlotys" << "1.5 zlotys";
    QTest::newRow("RON") << Ron << "RON" << "Romanian Leu"
        << names("leu;lei", "RON", nullptr, QLocale::Romania, "Romanian Leu")
        << "1 leu" << "2 lei" << "1.5 lei";
    // Bare "krona" belongs here, so the Icelandic Krona lists its words with the country.
    QTest::newRow("SEK") << Sek << "SEK" << "Swedish Krona"
        << names("krona;kronor", "SEK", nullptr, QLocale::Sweden, "Swedish Krona")
        << "1 krona" << "2 kronor" << "1.5 kronor";
    QTest::newRow("CHF") << Chf << "CHF" << "Swiss Franc"
        << names("franc;francs", "CHF", nullptr, QLocale::Switzerland, "Swiss Franc")
        << "1 Swiss franc" << "2 Swiss francs" << "1.5 Swiss francs";
    QTest::newRow("NOK") << Nok << "NOK" << "Norwegian Krone"
        << names("Norwegian krone;Norwegian kroner", "NOK", nullptr, QLocale::Norway, "Norwegian Krone")
        << "1 Norwegian krone" << "2 Norwegian kroner" << "1.5 Norwegian kroner";
    QTest::newRow("HRK") << Hrk << "HRK" << "Croatian Kuna"
        << names("kuna;kune", "HRK", nullptr, QLocale::Croatia, "Croatian Kuna")
        << "1 kuna" << "2 kune" << "1.5 kune";
    QTest::newRow("RUB") << Rub << "RUB" << "Russian Ruble"
        << names("ruble;rubles;rouble;roubles", "RUB", nullptr, QLocale::RussianFederation, "Russian Ruble")
        << "1 ruble" << "2 rubles" << "1.5 rubles";
    // Bare "lira" finds this unit, though amounts name the country and use the same word for one
    // and many.
    QTest::newRow("TRY") << Try << "TRY" << "Turkish Lira"
        << names("lira", "TRY", nullptr, QLocale::Turkey, "Turkish Lira")
        << "1 Turkish lira" << "2 Turkish lira" << "1.5 Turkish lira";
    QTest::newRow("AUD") << Aud << "AUD" << "Australian Dollar"
        << names("Australian dollar;Australian dollars", "AUD", nullptr, QLocale::Australia, "Australian Dollar")
        << "1 Australian dollar" << "2 Australian dollars" << "1.5 Australian dollars";
    QTest::newRow("BRL") << Brl << "BRL" << "Brazilian Real"
        << names("real;reais", "BRL", nullptr, QLocale::Brazil, "Brazilian Real")
        << "1 real" << "2 reais" << "1.5 reais";
    QTest::newRow("CAD") << Cad << "CAD" << "Canadian Dollar"
        << names("Canadian dollar;Canadian dollars", "CAD", nullptr, QLocale::Canada, "Canadian Dollar")
        << "1 Canadian dollar" << "2 Canadian dollars" << "1.5 Canadian dollars";
    QTest::newRow("CNY") << Cny << "CNY" << "Chinese Yuan"
        << names("yuan", "CNY", nullptr, QLocale::China, "Chinese Yuan")
        << "1 yuan" << "2 yuan" << "1.5 yuan";
    QTest::newRow("HKD") << Hkd << "HKD" << "Hong Kong Dollar"
        << names("Hong Kong dollar;Hong Kong dollars", "HKD", nullptr, QLocale::HongKong, "Hong Kong Dollar")
        << "1 Hong Kong dollar" << "2 Hong Kong dollars" << "1.5 Hong Kong dollars";
    QTest::newRow("IDR") << Idr << "IDR" << "Indonesian Rupiah"
        << names("rupiah;rupiahs", "IDR", nullptr, QLocale::Indonesia, "Indonesian Rupiah")
        << "1 rupiah" << "2 rupiahs" << "1.5 rupiahs";
    QTest::newRow("INR") << Inr << "INR" << "Indian Rupee"
        << names("rupee;rupees", "INR", nullptr, QLocale::India, "Indian Rupee")
        << "1 rupee" << "2 rupees" << "1.5 rupees";
    QTest::newRow("KRW") << Krw << "KRW" << "Korean Won"
        << names("won", "KRW", nullptr, QLocale::SouthKorea, "Korean Won")
        << "1 won" << "2 won" << "1.5 won";
    QTest::newRow("MXN") << Mxn << "MXN" << "Mexican Peso"
        << names("Mexican peso;Mexican pesos", "MXN", nullptr, QLocale::Mexico, "Mexican Peso")
        << "1 Mexican peso" << "2 Mexican pesos" << "1.5 Mexican pesos";
    // "ringgits" finds the unit, but two of them render as "2 ringgit".
    QTest::newRow("MYR") << Myr << "MYR" << "Malaysian Ringgit"
        << names("ringgit;ringgits", "MYR", nullptr, QLocale::Malaysia, "Malaysian Ringgit")
        << "1 ringgit" << "2 ringgit" << "1.5 ringgit";
    QTest::newRow("NZD") << Nzd << "NZD" << "New Zealand Dollar"
        << names("New Zealand dollar;New Zealand dollars", "NZD", nullptr, QLocale::NewZealand, "New Zealand Dollar")
        << "1 New Zealand dollar" << "2 New Zealand dollars" << "1.5 New Zealand dollars";
    QTest::newRow("PHP") << Php << "PHP" << "Philippine Peso"
        << names("Philippine peso;Philippine pesos", "PHP", nullptr, QLocale::Philippines, "Philippine Peso")
        << "1 Philippine peso" << "2 Philippine pesos" << "1.5 Philippine pesos";
    QTest::newRow("SGD") << Sgd << "SGD" << "Singapore Dollar"
        << names("Singapore dollar;Singapore dollars", "SGD", nullptr, QLocale::Singapore, "Singapore Dollar")
        << "1 Singapore dollar" << "2 Singapore dollars" << "1.5 Singapore dollars";
    QTest::newRow("THB") << Thb << "THB" << "Thai Baht"
        << names("baht", "THB", nullptr, QLocale::Thailand, "Thai Baht")
        << "1 baht" << "2 baht" << "1.5 baht";
    QTest::newRow("ZAR") << Zar << "ZAR" << "South African Rand"
        << names("rand", "ZAR", nullptr, QLocale::SouthAfrica, "South African Rand")
        << "1 rand" << "2 rand" << "1.5 rand";
    // The rendered plural "kronar" is not among the listed names, while "Icelandic crown" is
    // listed but never rendered in this row.
    QTest::newRow("ISK") << Isk << "ISK" << "Icelandic Krona"
        << names("Icelandic krona;Icelandic crown", "ISK", nullptr, QLocale::Iceland, "Icelandic Krona")
        << "1 Icelandic krona" << "2 Icelandic kronar" << "1.5 Icelandic kronar";
}

void TestCurrencyUnits::unitTexts()
{
    // QFETCH matches a column by name and type, so these declarations must follow the addColumn
    // calls. The local "names" hides the helper function of that name within this slot.
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    // The converter is a temporary that is gone after this statement; the category object is kept
    // and used for the rest of the test.
    const UnitCategory category = Converter().category(CurrencyCategory);
    // Looking up by identifier keeps this step independent of the names under test, so a wrong
    // name cannot select the wrong unit here.
    const Unit unit = category.unit(id);
    CHECK_UNIT_TEXTS(category, unit, symbol, description, names);
    CHECK_AMOUNTS(unit, one, two, fraction);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file instead of a header.
QTEST_GUILESS_MAIN(TestCurrencyUnits)
#include "test_currency_units.moc"
