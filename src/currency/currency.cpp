#include "currency_p.h"

#include "../catalogue/builders_p.h"
#include "../catalogue/catalogue_p.h"
#include "../core/logging_p.h"
#include "../core/qtcompat_p.h"

#include <tallimo/currency.h>
#include <tallimo/value.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <cmath>

#include <sys/stat.h>

#ifndef TALLIMO_RATES_URL
#define TALLIMO_RATES_URL "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml"
#endif

namespace Tallimo
{

// ---------------------------------------------------------------------------
// The catalogue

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

UnitCategoryPrivate *createCurrencyCategory(CategoryId id, const QString &name, const QString &description)
{
    return new CurrencyCategoryPrivate(id, name, description);
}

RenderedTexts currencyTexts(const CurrencyRow &row)
{
    const QByteArray context = row.synonymsContext
        ? QByteArray(row.synonymsContext)
        : QByteArray(row.code) + ' ' + row.name + " - unit synonyms for matching user input";
    const QString description = lumoi18ndc(I18n::domain, "currency name", row.name).toString();

    // What names the currency besides its translated synonyms: its code, its
    // sign and its country (Qt's English name, not translated), and its name.
    QString signOrCountry;
    if (row.sign)
        signOrCountry = QString::fromUtf8(row.sign);
    if (row.country != QLocale::AnyCountry) {
        if (!signOrCountry.isEmpty())
            signOrCountry += QLatin1Char(';');
        signOrCountry += QtCompat::countryName(row.country);
    }
    const QString synonyms = lumoi18ndc(I18n::domain, context.constData(), row.synonyms).toString()
        + QLatin1Char(';') + QLatin1String(row.code) + QLatin1Char(';') + signOrCountry + QLatin1Char(';')
        + description;

    return RenderedTexts{
        QString::fromLatin1(row.code),
        description,
        synonyms,
        lumoi18ndc(I18n::domain, "amount in units (real)", row.realTemplate),
        lumoi18ndcp(I18n::domain, "amount in units (integer)", row.singularTemplate, row.pluralTemplate),
    };
}
} // namespace

UnitCategory buildCurrency()
{
    CategoryBuilder currency({CurrencyCategory, "Currency", "From ECB", nullptr, "%1 value, %2 unit symbol (currency)"},
                             createCurrencyCategory);

    // Floating currencies have no rate until the exchange-rate table has been
    // read; they all share one NaN.
    const double floating = qSNaN();
    using C = QLocale;
    const CurrencyRow rows[] = {
        {Eur, "EUR", "Euro", "euro;euros", "\u20ac", C::AnyCountry,
         "%1 euros", "%1 euro", "%1 euros", 1.0, Role::Default},
        // The legacy currencies of the euro area and their fixed euro rates.
        {Ats, "ATS", "Austrian Schilling", "schilling;schillings", nullptr, C::Austria,
         "%1 schillings", "%1 schilling", "%1 schillings", 0.0726728, Role::Other},
        {Bef, "BEF", "Belgian Franc", "franc;francs", nullptr, C::Belgium,
         "%1 Belgian francs", "%1 Belgian franc", "%1 Belgian francs", 0.0247894, Role::Other},
        {Nlg, "NLG", "Netherlands Guilder", "guilder;guilders", nullptr, C::Netherlands,
         "%1 guilders", "%1 guilder", "%1 guilders", 0.45378, Role::Other},
        {Fim, "FIM", "Finnish Markka", "markka;markkas;markkaa", nullptr, C::Finland,
         "%1 markkas", "%1 markka", "%1 markkas", 0.168188, Role::Other},
        {Frf, "FRF", "French Franc", "franc;francs", nullptr, C::France,
         "%1 French francs", "%1 French franc", "%1 French francs", 0.152449, Role::Other},
        {Dem, "DEM", "German Mark", "mark;marks", nullptr, C::Germany,
         "%1 marks", "%1 mark", "%1 marks", 0.511292, Role::Other},
        {Iep, "IEP", "Irish Pound", "Irish pound;Irish pounds", nullptr, C::Ireland,
         "%1 Irish pounds", "%1 Irish pound", "%1 Irish pounds", 1.26974, Role::Other},
        {Itl, "ITL", "Italian Lira", "lira;liras", nullptr, C::Italy,
         "%1 Italian lira", "%1 Italian lira", "%1 Italian lira", 0.000516457, Role::Other},
        {Luf, "LUF", "Luxembourgish Franc", "franc;francs", nullptr, C::Luxembourg,
         "%1 Luxembourgish francs", "%1 Luxembourgish franc", "%1 Luxembourgish francs", 0.0247894, Role::Other},
        {Pte, "PTE", "Portuguese Escudo", "escudo;escudos", nullptr, C::Portugal,
         "%1 escudos", "%1 escudo", "%1 escudos", 0.00498798, Role::Other},
        {Esp, "ESP", "Spanish Peseta", "peseta;pesetas", nullptr, C::Spain,
         "%1 pesetas", "%1 peseta", "%1 pesetas", 0.00601012, Role::Other},
        {Grd, "GRD", "Greek Drachma", "drachma;drachmas", nullptr, C::Greece,
         "%1 drachmas", "%1 drachma", "%1 drachmas", 0.0029347, Role::Other},
        {Sit, "SIT", "Slovenian Tolar", "tolar;tolars;tolarjev", nullptr, C::Slovenia,
         "%1 tolars", "%1 tolar", "%1 tolars", 0.00417293, Role::Other},
        {Cyp, "CYP", "Cypriot Pound", "Cypriot pound;Cypriot pounds", nullptr, C::Cyprus,
         "%1 Cypriot pounds", "%1 Cypriot pound", "%1 Cypriot pounds", 1.7086, Role::Other},
        {Mtl, "MTL", "Maltese Lira", "Maltese lira", nullptr, C::Malta,
         "%1 Maltese lira", "%1 Maltese lira", "%1 Maltese lira", 2.32937, Role::Other},
        {Skk, "SKK", "Slovak Koruna", "koruna;korunas;koruny;korun", nullptr, C::Slovakia,
         "%1 Slovak korunas", "%1 Slovak koruna", "%1 Slovak korunas", 0.0331939, Role::Other},
        // The dollar sign stands right after the code: ";USD;$;United States".
        {Usd, "USD", "United States Dollar", "dollar;dollars", "$", C::UnitedStates,
         "%1 United States dollars", "%1 United States dollar", "%1 United States dollars", floating, Role::Common},
        {Jpy, "JPY", "Japanese Yen", "yen", "\u00a5", C::Japan,
         "%1 yen", "%1 yen", "%1 yen", floating, Role::Common},
        {Bgn, "BGN", "Bulgarian Lev", "lev;leva", nullptr, C::Bulgaria,
         "%1 leva", "%1 lev", "%1 leva", floating, Role::Other},
        {Czk, "CZK", "Czech Koruna", "koruna;korunas", nullptr, C::CzechRepublic,
         "%1 Czech korunas", "%1 Czech koruna", "%1 Czech korunas", floating, Role::Other},
        {Dkk, "DKK", "Danish Krone", "Danish krone;Danish kroner", nullptr, C::Denmark,
         "%1 Danish kroner", "%1 Danish krone", "%1 Danish kroner", floating, Role::Other},
        {Eek, "EEK", "Estonian Kroon", "kroon;kroons;krooni", nullptr, C::Estonia,
         "%1 kroons", "%1 kroon", "%1 kroons", floating, Role::Other},
        {Gbp, "GBP", "British Pound", "pound;pounds;pound sterling;pounds sterling", "\u00a3", C::UnitedKingdom,
         "%1 pounds sterling", "%1 pound sterling", "%1 pounds sterling", floating, Role::Common},
        {Huf, "HUF", "Hungarian Forint", "forint", nullptr, C::Hungary,
         "%1 forint", "%1 forint", "%1 forint", floating, Role::Other,
         "HUF hungarian Forint - unit synonyms for matching user input"},
        {Ils, "ILS", "Israeli New Shekel", "shekel;shekels;sheqel;sheqels;sheqalim", nullptr, C::Israel,
         "%1 shekels", "%1 shekel", "%1 shekels", floating, Role::Other},
        {Ltl, "LTL", "Lithuanian Litas", "litas;litai;litu", nullptr, C::Lithuania,
         "%1 litas", "%1 litas", "%1 litai", floating, Role::Other},
        {Lvl, "LVL", "Latvian Lats", "lats;lati", nullptr, C::Latvia,
         "%1 lati", "%1 lats", "%1 lati", floating, Role::Other},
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
        // Fixed to the euro at 7.5345 kuna.
        {Hrk, "HRK", "Croatian Kuna", "kuna;kune", nullptr, C::Croatia,
         "%1 kune", "%1 kuna", "%1 kune", 0.13272280841462605, Role::Other},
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

    for (const CurrencyRow &row : rows)
        currency.addRendered(row.id, row.multiplier, row.role, currencyTexts(row));
    return currency.category();
}

} // namespace Catalogue

// ---------------------------------------------------------------------------
// The exchange-rate table

namespace
{
// The two process-wide locks, always taken in this order: the conversion
// lock around a conversion's sync step, the table lock around a refresh pass.
QMutex &conversionLock()
{
    static QMutex mutex;
    return mutex;
}

QMutex &tableLock()
{
    static QMutex mutex;
    return mutex;
}

// Set while this thread runs a refresh pass. The download's nested event loop
// may deliver events that convert currency again on this thread; those must
// not wait for the locks this thread holds (or for the conversion lock that
// another thread holds while it waits for our table lock). They convert with
// the multipliers as they are.
thread_local bool refreshingOnThisThread = false;

class RefreshingScope
{
public:
    RefreshingScope() { refreshingOnThisThread = true; }
    ~RefreshingScope() { refreshingOnThisThread = false; }
    RefreshingScope(const RefreshingScope &) = delete;
    RefreshingScope &operator=(const RefreshingScope &) = delete;
};

std::atomic<qint64> downloadTimeoutMs{30000};

// One day: a conversion refreshes a cache file older than this.
constexpr std::chrono::seconds conversionPeriod(86400);

// A rate counts when it is a finite number of units per euro, above the
// noise level; anything else (zero, negative, missing, not a number) is
// skipped.
bool usableRate(double rate)
{
    return std::isfinite(rate) && rate > 1e-12;
}

// The modification time of the file at `path` in milliseconds since the
// epoch, as QFileInfo reports it; false when there is no such file. One
// stat, where QFileInfo's exists() and lastModified() make two calls.
bool modificationTime(const QString &path, qint64 *milliseconds)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    *milliseconds = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return true;
}

// Whether some network interface other than loopback is up.
bool hasNetworkInterface()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}
} // namespace

QUrl CurrencyTable::ratesUrl()
{
    const QUrl builtIn(QStringLiteral(TALLIMO_RATES_URL));
    if (!qEnvironmentVariableIsSet(ratesUrlVariable))
        return builtIn;
    const QString text = qEnvironmentVariable(ratesUrlVariable);
    const QUrl url(text, QUrl::StrictMode);
    // Rates decide amounts of money: they come over verified TLS or not at all.
    if (url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty())
        return url;
    qCWarning(TALLIMO_LOG) << "currency conversion table ignores" << ratesUrlVariable
                           << "which is not an https URL:" << text;
    return builtIn;
}

std::chrono::milliseconds CurrencyTable::downloadTimeout()
{
    return std::chrono::milliseconds(downloadTimeoutMs.load());
}

void CurrencyTable::setDownloadTimeout(std::chrono::milliseconds timeout)
{
    downloadTimeoutMs.store(timeout.count());
}

CurrencyCategoryPrivate::CurrencyCategoryPrivate(CategoryId id, const QString &name, const QString &description)
    : UnitCategoryPrivate(id, name, description)
{
}

QString CurrencyCategoryPrivate::conversionTableCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QLatin1String("/libtallimo/currency.xml");
}

Value CurrencyCategoryPrivate::convert(const Value &value, const Unit &to)
{
    if (!refreshingOnThisThread) {
        QMutexLocker lock(&conversionLock());
        syncConversionTable(conversionPeriod);
    }
    return UnitCategoryPrivate::convert(value, to);
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

void CurrencyCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    // Asked again from inside this thread's own refresh: that refresh is the answer.
    if (refreshingOnThisThread)
        return;

    const QString cachePath = conversionTableCachePath();
    bool due = true;
    qint64 modified = 0;
    if (modificationTime(cachePath, &modified)) {
        // The file's modification time secsTo the current time, as
        // QFileInfo::lastModified() and QDateTime::currentDateTime() give it;
        // secsTo compares in UTC, so both are taken in UTC, which spares two
        // local-time conversions (and the time zone checks they make).
        // A modification time in the future gives a negative age: never due.
        const qint64 age =
            QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC).secsTo(QDateTime::currentDateTimeUtc());
        due = maxAge.count() < age;
    }

    if (due)
        updateConversionTable(cachePath, true);
    else if (!conversionTableLoaded.load())
        updateConversionTable(cachePath, false);
}

void CurrencyCategoryPrivate::updateConversionTable(const QString &cachePath, bool download)
{
    qCDebug(TALLIMO_LOG) << "currency conversion table sync started";
    QMutexLocker lock(&tableLock());
    const RefreshingScope refreshing;
    bool failed = false;

    if (download) {
        // A download waits in an event loop, which needs an application object.
        const bool canDownload = !qEnvironmentVariableIsSet(CurrencyTable::noDownloadVariable)
            && QCoreApplication::instance() && hasNetworkInterface();
        if (canDownload) {
            if (!downloadConversionTable(cachePath)) {
                // Nothing is read, not even an older cache file.
                conversionTableLoaded.store(false);
                return;
            }
        } else {
            qCInfo(TALLIMO_LOG) << "currency conversion table update has no network connection, abort update";
        }
    }

    QFile file(cachePath);
    if (file.open(QIODevice::ReadOnly)) {
        if (!readConversionTable(&file, true).wellFormed) {
            failed = true;
            qCCritical(TALLIMO_LOG) << "currency conversion fetch could not parse obtained XML, update aborted";
        }
    }
    conversionTableLoaded.store(!failed);
}

bool CurrencyCategoryPrivate::downloadConversionTable(const QString &cachePath)
{
    bool failed = false;
    bool finished = false;

    // Declared in this order so that the manager (and with it the reply) goes
    // before the loop.
    QEventLoop loop;
    QNetworkAccessManager manager;

    QNetworkRequest request(CurrencyTable::ratesUrl());
    // A stalled transfer ends instead of blocking the converting thread for good.
    request.setTransferTimeout(static_cast<int>(CurrencyTable::downloadTimeout().count()));
    // A redirect is not followed, under Qt 6 (which follows by default) as under Qt 5.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager.get(request);

    // The document is a few kilobytes; anything much larger is not it.
    const auto limitSize = [reply](qint64 received, qint64 total) {
        if (received > CurrencyTable::maximumDownloadSize || total > CurrencyTable::maximumDownloadSize)
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, limitSize, Qt::DirectConnection);
    QObject::connect(
        reply, &QNetworkReply::readyRead, &loop,
        [reply, limitSize] { limitSize(reply->bytesAvailable(), -1); }, Qt::DirectConnection);

    const auto onFinished = [&, reply] {
        if (finished)
            return;
        finished = true;
        if (reply->error() != QNetworkReply::NoError) {
            failed = true;
            qCCritical(TALLIMO_LOG) << "currency conversion table network error" << reply->error();
        } else {
            const QByteArray body = reply->readAll();
            QBuffer buffer;
            buffer.setData(body);
            buffer.open(QIODevice::ReadOnly);
            const ReadResult check = readConversionTable(&buffer, false);
            if (!check.wellFormed || check.usableRates == 0) {
                // Not a rate document (an error page, a cut-off or empty body):
                // the cache file keeps what it had.
                failed = true;
                qCCritical(TALLIMO_LOG)
                    << "currency conversion fetch could not parse obtained XML, update aborted";
            } else {
                const QFileInfo cache(cachePath);
                if (!QDir(cache.absolutePath()).exists())
                    QDir().mkpath(cache.absolutePath());
                // The new file replaces the old one only at commit, so a reader
                // never sees half a document.
                QSaveFile file(cachePath);
                if (file.open(QIODevice::WriteOnly)) {
                    file.write(body);
                    if (file.commit())
                        qCInfo(TALLIMO_LOG) << "currency conversion table data obtained via network";
                    else
                        failed = true;
                }
            }
        }
        loop.quit();
    };
    QObject::connect(reply, &QNetworkReply::finished, &loop, onFinished, Qt::DirectConnection);

    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !failed;
}

CurrencyCategoryPrivate::ReadResult CurrencyCategoryPrivate::readConversionTable(QIODevice *device, bool apply)
{
    // The bank's document nests "Cube" elements: the outer ones group the
    // day's entries, each entry carries a currency code and its rate in
    // units per euro. Only the entries matter, at whatever depth.
    ReadResult result;
    QXmlStreamReader xml(device);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!attributes.hasAttribute(QLatin1String("currency")))
            continue;
        const Unit *found = findName(attributes.value(QLatin1String("currency")).toString());
        if (!found || found->isNull())
            continue;
        const Unit &unit = *found;
        const double rate = attributes.value(QLatin1String("rate")).toDouble();
        if (!usableRate(rate))
            continue;
        ++result.usableRates;
        if (apply) {
            Internal::Access::setMultiplier(unit, 1.0 / rate);
            qCDebug(TALLIMO_LOG) << "currency updated:" << unit.description() << rate;
        }
    }
    result.wellFormed = !xml.hasError();
    return result;
}

QDateTime Currency::lastConversionTableUpdate()
{
    const QString cachePath = CurrencyCategoryPrivate::conversionTableCachePath();
    const QFileInfo cache(cachePath);
    if (!cache.exists()) {
        qCDebug(TALLIMO_LOG) << "No cache file available:" << cachePath;
        return QDateTime();
    }
    return cache.lastModified();
}

} // namespace Tallimo
