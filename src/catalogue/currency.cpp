// The currency category: one row per currency, with its fixed euro rate or
// none (NaN) for a floating currency, whose rate the exchange-rate table
// (src/currency) fills in.
//
// A fixed rate is set by law, when a country takes up the euro, as the number
// of units that make one euro, to six significant figures (13.7603
// schillings, 1.95583 marks, 7.5345 kuna). The bank's daily document stops
// listing a currency then, so each of them is fixed here, whenever it
// joined. The multiplier, euros per unit, is one euro divided by that number,
// written as a quotient of integers (1e4 / 137603 for 13.7603) so that the
// one division gives the double nearest the exact figure; a decimal of the
// inverse would be off from the seventh digit on, and wrong at the sixth
// for some conversions between two of them.

#include "catalogue/builders_p.h"
#include "catalogue/catalogue_p.h"
#include "core/qtcompat_p.h"

#include <QLocale>

namespace Tallimo
{

namespace Catalogue
{

namespace
{
// One currency. The symbol is the ISO 4217 code, which is never translated.
struct CurrencyRow {
    UnitId id;
    const char *code;
    const char *name;     // the "currency name" message, also the description
    const char *synonyms; // the translated part of the synonyms
    const char *sign;     // currency sign, or null
    QLocale::Country country; // AnyCountry for the euro, which has none
    const char *realTemplate;
    const char *singularTemplate;
    const char *pluralTemplate;
    double multiplier; // euros per unit
    Role role;
    // The synonyms' translation context, where it is not
    // "<code> <name> - unit synonyms for matching user input".
    const char *synonymsContext = nullptr;
};

QByteArray synonymsContext(const CurrencyRow &row)
{
    return row.synonymsContext ? QByteArray(row.synonymsContext)
                               : QByteArray(row.code) + ' ' + row.name + " - unit synonyms for matching user input";
}

// The translated synonyms, then what names the currency besides them: its
// code, its sign and its country (Qt's English name, not translated), and
// its name.
QString currencySynonyms(const QString &translated, const CurrencyRow &row, const QString &description)
{
    QString signOrCountry;
    if (row.sign)
        signOrCountry = QString::fromUtf8(row.sign);
    if (row.country != QLocale::AnyCountry) {
        if (!signOrCountry.isEmpty())
            signOrCountry += QLatin1Char(';');
        signOrCountry += QtCompat::countryName(row.country);
    }
    return translated + QLatin1Char(';') + QLatin1String(row.code) + QLatin1Char(';') + signOrCountry
        + QLatin1Char(';') + description;
}

// The synonyms of a currency whose build left them for later, after its
// description.
QString laterSynonyms(const I18n::KeptTranslations &translations, const UnitPrivate &unit, const void *data)
{
    const auto &row = *static_cast<const CurrencyRow *>(data);
    return currencySynonyms(translations.lumoi18ndcString(synonymsContext(row).constData(), row.synonyms), row,
                            unit.description);
}

constexpr char currencyNameContext[] = "currency name";

// The currency's texts; its description and synonyms only `withLaterTexts`.
RenderedTexts currencyTexts(const CurrencyRow &row, bool withLaterTexts)
{
    QString description;
    QString synonyms;
    if (withLaterTexts) {
        description = lumoi18ndcString(I18n::domain, currencyNameContext, row.name);
        synonyms = currencySynonyms(lumoi18ndcString(I18n::domain, synonymsContext(row).constData(), row.synonyms),
                                    row, description);
    }
    return RenderedTexts{
        QString::fromLatin1(row.code),
        description,
        synonyms,
        lumoi18ndc(I18n::domain, "amount in units (real)", row.realTemplate),
        lumoi18ndcp(I18n::domain, "amount in units (integer)", row.singularTemplate, row.pluralTemplate),
    };
}
} // namespace

UnitCategory buildCurrency(CategoryFactory create)
{
    CategoryBuilder currency({CurrencyCategory, "Currency", "From ECB", nullptr, "%1 value, %2 unit symbol (currency)"},
                             create);

    // Floating currencies have no rate until the exchange-rate table has been
    // read; they all share one NaN.
    // Static: the rows outlive the build for the synonyms it leaves for later.
    static const double floating = qSNaN();
    using C = QLocale;
    static const CurrencyRow rows[] = {
        {Eur, "EUR", "Euro", "euro;euros", "\u20ac", C::AnyCountry,
         "%1 euros", "%1 euro", "%1 euros", 1.0, Role::Default},
        // The legacy currencies of the euro area and their fixed euro rates.
        {Ats, "ATS", "Austrian Schilling", "schilling;schillings", nullptr, C::Austria,
         "%1 schillings", "%1 schilling", "%1 schillings", 1e4 / 137603, Role::Other},
        {Bef, "BEF", "Belgian Franc", "franc;francs", nullptr, C::Belgium,
         "%1 Belgian francs", "%1 Belgian franc", "%1 Belgian francs", 1e4 / 403399, Role::Other},
        {Nlg, "NLG", "Netherlands Guilder", "guilder;guilders", nullptr, C::Netherlands,
         "%1 guilders", "%1 guilder", "%1 guilders", 1e5 / 220371, Role::Other},
        {Fim, "FIM", "Finnish Markka", "markka;markkas;markkaa", nullptr, C::Finland,
         "%1 markkas", "%1 markka", "%1 markkas", 1e5 / 594573, Role::Other},
        {Frf, "FRF", "French Franc", "franc;francs", nullptr, C::France,
         "%1 French francs", "%1 French franc", "%1 French francs", 1e5 / 655957, Role::Other},
        {Dem, "DEM", "German Mark", "mark;marks", nullptr, C::Germany,
         "%1 marks", "%1 mark", "%1 marks", 1e5 / 195583, Role::Other},
        {Iep, "IEP", "Irish Pound", "Irish pound;Irish pounds", nullptr, C::Ireland,
         "%1 Irish pounds", "%1 Irish pound", "%1 Irish pounds", 1e6 / 787564, Role::Other},
        {Itl, "ITL", "Italian Lira", "lira;liras", nullptr, C::Italy,
         "%1 Italian lira", "%1 Italian lira", "%1 Italian lira", 1e2 / 193627, Role::Other},
        {Luf, "LUF", "Luxembourgish Franc", "franc;francs", nullptr, C::Luxembourg,
         "%1 Luxembourgish francs", "%1 Luxembourgish franc", "%1 Luxembourgish francs", 1e4 / 403399, Role::Other},
        {Pte, "PTE", "Portuguese Escudo", "escudo;escudos", nullptr, C::Portugal,
         "%1 escudos", "%1 escudo", "%1 escudos", 1e3 / 200482, Role::Other},
        {Esp, "ESP", "Spanish Peseta", "peseta;pesetas", nullptr, C::Spain,
         "%1 pesetas", "%1 peseta", "%1 pesetas", 1e3 / 166386, Role::Other},
        {Grd, "GRD", "Greek Drachma", "drachma;drachmas", nullptr, C::Greece,
         "%1 drachmas", "%1 drachma", "%1 drachmas", 1e3 / 340750, Role::Other},
        {Sit, "SIT", "Slovenian Tolar", "tolar;tolars;tolarjev", nullptr, C::Slovenia,
         "%1 tolars", "%1 tolar", "%1 tolars", 1e3 / 239640, Role::Other},
        {Cyp, "CYP", "Cypriot Pound", "Cypriot pound;Cypriot pounds", nullptr, C::Cyprus,
         "%1 Cypriot pounds", "%1 Cypriot pound", "%1 Cypriot pounds", 1e6 / 585274, Role::Other},
        {Mtl, "MTL", "Maltese Lira", "Maltese lira", nullptr, C::Malta,
         "%1 Maltese lira", "%1 Maltese lira", "%1 Maltese lira", 1e6 / 429300, Role::Other},
        {Skk, "SKK", "Slovak Koruna", "koruna;korunas;koruny;korun", nullptr, C::Slovakia,
         "%1 Slovak korunas", "%1 Slovak koruna", "%1 Slovak korunas", 1e4 / 301260, Role::Other},
        // The dollar sign stands right after the code: ";USD;$;United States".
        {Usd, "USD", "United States Dollar", "dollar;dollars", "$", C::UnitedStates,
         "%1 United States dollars", "%1 United States dollar", "%1 United States dollars", floating, Role::Common},
        {Jpy, "JPY", "Japanese Yen", "yen", "\u00a5", C::Japan,
         "%1 yen", "%1 yen", "%1 yen", floating, Role::Common},
        // Fixed to the euro at 1.95583 leva (2026).
        {Bgn, "BGN", "Bulgarian Lev", "lev;leva", nullptr, C::Bulgaria,
         "%1 leva", "%1 lev", "%1 leva", 1e5 / 195583, Role::Other},
        {Czk, "CZK", "Czech Koruna", "koruna;korunas", nullptr, C::CzechRepublic,
         "%1 Czech korunas", "%1 Czech koruna", "%1 Czech korunas", floating, Role::Other},
        {Dkk, "DKK", "Danish Krone", "Danish krone;Danish kroner", nullptr, C::Denmark,
         "%1 Danish kroner", "%1 Danish krone", "%1 Danish kroner", floating, Role::Other},
        // Fixed to the euro at 15.6466 kroons (2011).
        {Eek, "EEK", "Estonian Kroon", "kroon;kroons;krooni", nullptr, C::Estonia,
         "%1 kroons", "%1 kroon", "%1 kroons", 1e4 / 156466, Role::Other},
        {Gbp, "GBP", "British Pound", "pound;pounds;pound sterling;pounds sterling", "\u00a3", C::UnitedKingdom,
         "%1 pounds sterling", "%1 pound sterling", "%1 pounds sterling", floating, Role::Common},
        {Huf, "HUF", "Hungarian Forint", "forint", nullptr, C::Hungary,
         "%1 forint", "%1 forint", "%1 forint", floating, Role::Other,
         "HUF hungarian Forint - unit synonyms for matching user input"},
        {Ils, "ILS", "Israeli New Shekel", "shekel;shekels;sheqel;sheqels;sheqalim", nullptr, C::Israel,
         "%1 shekels", "%1 shekel", "%1 shekels", floating, Role::Other},
        // Fixed to the euro at 3.45280 litai (2015).
        {Ltl, "LTL", "Lithuanian Litas", "litas;litai;litu", nullptr, C::Lithuania,
         "%1 litas", "%1 litas", "%1 litai", 1e4 / 34528, Role::Other},
        // Fixed to the euro at 0.702804 lats (2014).
        {Lvl, "LVL", "Latvian Lats", "lats;lati", nullptr, C::Latvia,
         "%1 lati", "%1 lats", "%1 lati", 1e6 / 702804, Role::Other},
        {Pln, "PLN", "Polish Zloty", "zloty;zlotys;zloties", nullptr, C::Poland,
         "%1 zlotys", "%1 zloty", "%1 zlotys", floating, Role::Other},
        {Ron, "RON", "Romanian Leu", "leu;lei", nullptr, C::Romania,
         "%1 lei", "%1 leu", "%1 lei", floating, Role::Other},
        {Sek, "SEK", "Swedish Krona", "krona;kronor", nullptr, C::Sweden,
         "%1 kronor", "%1 krona", "%1 kronor", floating, Role::Other},
        {Chf, "CHF", "Swiss Franc", "franc;francs", nullptr, C::Switzerland,
         "%1 Swiss francs", "%1 Swiss franc", "%1 Swiss francs", floating, Role::Other},
        {Nok, "NOK", "Norwegian Krone", "Norwegian krone;Norwegian kroner", nullptr, C::Norway,
         "%1 Norwegian kroner", "%1 Norwegian krone", "%1 Norwegian kroner", floating, Role::Other,
         "Norwegian Krone - unit synonyms for matching user input"},
        // Fixed to the euro at 7.5345 kuna (2022).
        {Hrk, "HRK", "Croatian Kuna", "kuna;kune", nullptr, C::Croatia,
         "%1 kune", "%1 kuna", "%1 kune", 1e5 / 753450, Role::Other},
        {Rub, "RUB", "Russian Ruble", "ruble;rubles;rouble;roubles", nullptr, C::RussianFederation,
         "%1 rubles", "%1 ruble", "%1 rubles", floating, Role::Other},
        {Try, "TRY", "Turkish Lira", "lira", nullptr, C::Turkey,
         "%1 Turkish lira", "%1 Turkish lira", "%1 Turkish lira", floating, Role::Other},
        {Aud, "AUD", "Australian Dollar", "Australian dollar;Australian dollars", nullptr, C::Australia,
         "%1 Australian dollars", "%1 Australian dollar", "%1 Australian dollars", floating, Role::Other},
        {Brl, "BRL", "Brazilian Real", "real;reais", nullptr, C::Brazil,
         "%1 reais", "%1 real", "%1 reais", floating, Role::Other},
        {Cad, "CAD", "Canadian Dollar", "Canadian dollar;Canadian dollars", nullptr, C::Canada,
         "%1 Canadian dollars", "%1 Canadian dollar", "%1 Canadian dollars", floating, Role::Common,
         "Canadian Dollar - unit synonyms for matching user input"},
        {Cny, "CNY", "Chinese Yuan", "yuan", nullptr, C::China,
         "%1 yuan", "%1 yuan", "%1 yuan", floating, Role::Other,
         "Chinese Yuan - unit synonyms for matching user input"},
        {Hkd, "HKD", "Hong Kong Dollar", "Hong Kong dollar;Hong Kong dollars", nullptr, C::HongKong,
         "%1 Hong Kong dollars", "%1 Hong Kong dollar", "%1 Hong Kong dollars", floating, Role::Other,
         "Hong Kong Dollar - unit synonyms for matching user input"},
        {Idr, "IDR", "Indonesian Rupiah", "rupiah;rupiahs", nullptr, C::Indonesia,
         "%1 rupiahs", "%1 rupiah", "%1 rupiahs", floating, Role::Other},
        {Inr, "INR", "Indian Rupee", "rupee;rupees", nullptr, C::India,
         "%1 rupees", "%1 rupee", "%1 rupees", floating, Role::Other},
        {Krw, "KRW", "Korean Won", "won", nullptr, C::SouthKorea,
         "%1 won", "%1 won", "%1 won", floating, Role::Other},
        {Mxn, "MXN", "Mexican Peso", "Mexican peso;Mexican pesos", nullptr, C::Mexico,
         "%1 Mexican pesos", "%1 Mexican peso", "%1 Mexican pesos", floating, Role::Other},
        {Myr, "MYR", "Malaysian Ringgit", "ringgit;ringgits", nullptr, C::Malaysia,
         "%1 ringgit", "%1 ringgit", "%1 ringgit", floating, Role::Other},
        {Nzd, "NZD", "New Zealand Dollar", "New Zealand dollar;New Zealand dollars", nullptr, C::NewZealand,
         "%1 New Zealand dollars", "%1 New Zealand dollar", "%1 New Zealand dollars", floating, Role::Other},
        {Php, "PHP", "Philippine Peso", "Philippine peso;Philippine pesos", nullptr, C::Philippines,
         "%1 Philippine pesos", "%1 Philippine peso", "%1 Philippine pesos", floating, Role::Other},
        {Sgd, "SGD", "Singapore Dollar", "Singapore dollar;Singapore dollars", nullptr, C::Singapore,
         "%1 Singapore dollars", "%1 Singapore dollar", "%1 Singapore dollars", floating, Role::Other},
        {Thb, "THB", "Thai Baht", "baht", nullptr, C::Thailand,
         "%1 baht", "%1 baht", "%1 baht", floating, Role::Other},
        {Zar, "ZAR", "South African Rand", "rand", nullptr, C::SouthAfrica,
         "%1 rand", "%1 rand", "%1 rand", floating, Role::Other,
         "South African Rand - unit synonyms for matching user input"},
        {Isk, "ISK", "Icelandic Krona", "Icelandic krona;Icelandic crown", nullptr, C::Iceland,
         "%1 Icelandic kronar", "%1 Icelandic krona", "%1 Icelandic kronar", floating, Role::Other,
         "Icelandic Krona - unit synonyms for matching user input"},
    };
    static_assert(sizeof(rows) / sizeof(rows[0]) == 52, "the catalogue holds 52 currencies");

    currency.reserveUnits(rows);
    for (const CurrencyRow &row : rows) {
        const bool later = currency.defersTexts();
        UnitPrivate *unit = currency.addRendered(row.id, row.multiplier, row.role, currencyTexts(row, !later));
        if (later) {
            currency.deferDescription(unit, currencyNameContext, row.name);
            currency.deferSynonyms(unit, laterSynonyms, &row);
        }
    }
    return currency.category();
}

} // namespace Catalogue

} // namespace Tallimo
