#include "currency_p.h"

#include "../catalogue/builders_p.h"
#include "../catalogue/catalogue_p.h"
#include "../core/logging_p.h"
#include "../core/qtcompat_p.h"

#include <tallimo/converter.h>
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
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <cerrno>
#include <cmath>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    UnitCategory category = currency.category();
    auto *table = static_cast<CurrencyCategoryPrivate *>(Internal::Access::data(category));
    for (const CurrencyRow &row : rows) {
        if (std::isnan(row.multiplier))
            table->addFloating(category.unit(row.id));
    }
    return category;
}

} // namespace Catalogue

// ---------------------------------------------------------------------------
// The exchange-rate table

namespace
{
// The two process-wide locks, always taken in this order: the conversion
// lock around a conversion's sync step (download included), the table lock
// around a read of the cache file and around applying a table. No lock is
// held by an asynchronous download while it waits.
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

// Set while this thread waits for a synchronous download. The nested event
// loop may deliver events that convert currency again on this thread; those
// must not wait for the conversion lock this thread holds. They convert with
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
std::atomic<qint64> downloadDeadlineMs{15000};
std::atomic<qint64> backOffMs{5 * 60 * 1000};
std::atomic<int> policy{int(Currency::DownloadPolicy::OnDemand)};
// When the last download failed (ms since the epoch, 0 for none):
// conversions do not download for the back-off time after it.
std::atomic<qint64> lastFailure{0};

// One day: a conversion refreshes a table older than this, and rates
// fetched longer ago are stale.
constexpr std::chrono::seconds conversionPeriod(86400);

// The largest cache file read, as the largest download taken.
constexpr qint64 maximumCacheSize = CurrencyTable::maximumDownloadSize;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Whether a table fetched at `fetchedMs` (ms since the epoch) is due for a
// period of `maxAge`: older than it in whole seconds, or in the future.
bool dueAt(qint64 fetchedMs, std::chrono::seconds maxAge)
{
    const qint64 age = QDateTime::fromMSecsSinceEpoch(fetchedMs, Qt::UTC).secsTo(QDateTime::currentDateTimeUtc());
    return age < 0 || maxAge.count() < age;
}

// The modification time of the regular file at `path`, in milliseconds
// since the epoch; false when there is none (or it is not a regular file:
// a named pipe or a device is no cache).
bool modificationTime(const QString &path, qint64 *milliseconds)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    *milliseconds = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return true;
}

// The content of the regular file at `path` and its modification time, read
// without ever blocking on a special file; false when it cannot be read.
bool readRegularFile(const QString &path, QByteArray *content, qint64 *modifiedMs)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maximumCacheSize;
    if (ok) {
        *modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        content->clear();
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || content->size() + n > maximumCacheSize) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            content->append(buffer, int(n));
        }
    }
    ::close(fd);
    return ok;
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

bool downloadsSwitchedOff()
{
    return qEnvironmentVariableIsSet(CurrencyTable::noDownloadVariable)
        || policy.load() == int(Currency::DownloadPolicy::NoNetwork);
}

Currency::RefreshResult result(Currency::RefreshStatus status, const QString &error = QString())
{
    Currency::RefreshResult r;
    r.status = status;
    r.errorString = error;
    return r;
}

CurrencyCategoryPrivate *currencyTable()
{
    return static_cast<CurrencyCategoryPrivate *>(Internal::Access::data(Converter().category(CurrencyCategory)));
}

// One download of the feed on the thread that creates it. It ends at the
// first of: the reply finishing, no data moving for the transfer time-out,
// the overall deadline, or a body over the size limit.
class DownloadJob : public QObject
{
    Q_OBJECT
public:
    explicit DownloadJob(const QUrl &url)
    {
        QNetworkRequest request(url);
        request.setTransferTimeout(static_cast<int>(CurrencyTable::downloadTimeout().count()));
        // Redirects are followed only to https (the feed address is https),
        // five at most: the network module refuses the hop that reaches its
        // maximum, so the maximum is one more.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(6);
        m_reply = m_manager.get(request);

        const auto limitSize = [this](qint64 received, qint64 total) {
            if (received > CurrencyTable::maximumDownloadSize || total > CurrencyTable::maximumDownloadSize)
                m_reply->abort();
        };
        connect(m_reply, &QNetworkReply::downloadProgress, this, limitSize);
        connect(m_reply, &QNetworkReply::readyRead, this, [this, limitSize] { limitSize(m_reply->bytesAvailable(), -1); });
        connect(m_reply, &QNetworkReply::finished, this, &DownloadJob::onFinished);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            m_deadlinePassed = true;
            m_reply->abort();
        });
        m_deadline.start(static_cast<int>(CurrencyTable::downloadDeadline().count()));
    }

    bool isDone() const { return m_done; }
    // What the refresh made of it, for whoever shares an asynchronous job.
    const std::shared_ptr<Currency::RefreshResult> result = std::make_shared<Currency::RefreshResult>();
    const DownloadOutcome &outcome() const { return m_outcome; }

Q_SIGNALS:
    void done();
    // An asynchronous job's result has been taken into the table.
    void applied();

private:
    void onFinished()
    {
        if (m_done)
            return;
        m_done = true;
        m_deadline.stop();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_reply->error() != QNetworkReply::NoError) {
            QDebug(&m_outcome.error).nospace() << m_reply->error();
            if (m_deadlinePassed)
                m_outcome.error += QLatin1String(" (deadline passed)");
        } else if (status != 200) {
            m_outcome.error = QStringLiteral("HTTP status %1").arg(status);
        } else {
            m_outcome.ok = true;
            m_outcome.body = m_reply->readAll();
        }
        Q_EMIT done();
    }

    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    bool m_deadlinePassed = false;
    bool m_done = false;
    DownloadOutcome m_outcome;
};

// The asynchronous download in flight, if any, shared by every refresh
// asked for meanwhile. Under jobMutex.
QMutex jobMutex;
DownloadJob *currentJob = nullptr;
qint64 currentJobStarted = 0;

// Whether an asynchronous download is under way. A job whose thread stopped
// running its event loop never ends: after twice the deadline it no longer
// counts.
bool asynchronousDownloadRunning()
{
    QMutexLocker lock(&jobMutex);
    return currentJob && nowMs() - currentJobStarted < 2 * CurrencyTable::downloadDeadline().count();
}

// Warned-about values of the feed address variable, so that each is told once.
QMutex warnedMutex;
QString warnedUrl;
bool hasWarnedUrl = false;
} // namespace

QUrl CurrencyTable::ratesUrl()
{
    if (!qEnvironmentVariableIsSet(ratesUrlVariable))
        return QUrl(QStringLiteral(TALLIMO_RATES_URL));
    const QString text = qEnvironmentVariable(ratesUrlVariable);
    const QUrl url(text, QUrl::StrictMode);
    // Rates decide amounts of money: they come over verified TLS or not at all.
    if (url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty())
        return url;
    QMutexLocker lock(&warnedMutex);
    if (!hasWarnedUrl || warnedUrl != text) {
        hasWarnedUrl = true;
        warnedUrl = text;
        qCWarning(TALLIMO_LOG) << "currency conversion table is not downloaded:" << ratesUrlVariable
                               << "is not an https URL:" << text;
    }
    return QUrl();
}

std::chrono::milliseconds CurrencyTable::downloadTimeout()
{
    return std::chrono::milliseconds(downloadTimeoutMs.load());
}

void CurrencyTable::setDownloadTimeout(std::chrono::milliseconds timeout)
{
    downloadTimeoutMs.store(timeout.count());
}

std::chrono::milliseconds CurrencyTable::downloadDeadline()
{
    return std::chrono::milliseconds(downloadDeadlineMs.load());
}

void CurrencyTable::setDownloadDeadline(std::chrono::milliseconds deadline)
{
    downloadDeadlineMs.store(deadline.count());
}

std::chrono::milliseconds CurrencyTable::backOff()
{
    return std::chrono::milliseconds(backOffMs.load());
}

void CurrencyTable::setBackOff(std::chrono::milliseconds backOff)
{
    backOffMs.store(backOff.count());
}

DownloadOutcome CurrencyTable::downloadNow(const QUrl &url)
{
    // Declared in this order so that the job (and with it the reply) goes
    // before the loop.
    QEventLoop loop;
    DownloadJob job(url);
    QObject::connect(&job, &DownloadJob::done, &loop, &QEventLoop::quit);
    if (!job.isDone())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.outcome();
}

CurrencyCategoryPrivate::CurrencyCategoryPrivate(CategoryId id, const QString &name, const QString &description)
    : UnitCategoryPrivate(id, name, description)
{
}

void CurrencyCategoryPrivate::addFloating(const Unit &unit)
{
    m_floatingByCode.insert(unit.symbol(), unit);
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
        refresh(conversionPeriod, true);
    }
    // The multipliers of one table: a conversion that overlapped with a
    // table being applied is made again.
    for (;;) {
        const quint32 before = m_sequence.load(std::memory_order_acquire);
        if (before & 1) {
            QThread::yieldCurrentThread();
            continue;
        }
        Value converted = UnitCategoryPrivate::convert(value, to);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (m_sequence.load(std::memory_order_relaxed) == before)
            return converted;
    }
}

bool CurrencyCategoryPrivate::hasOnlineConversionTable() const
{
    return true;
}

void CurrencyCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    // Asked again from inside this thread's own download: that download is the answer.
    if (refreshingOnThisThread)
        return;
    refresh(maxAge, false);
}

bool CurrencyCategoryPrivate::prepareRefresh(std::chrono::seconds maxAge, bool fromConversion,
                                             Currency::RefreshResult *outcome, QUrl *url)
{
    const QString cachePath = conversionTableCachePath();
    qint64 modified = 0;
    bool due = !modificationTime(cachePath, &modified) || dueAt(modified, maxAge);
    // A download that could not be saved counts as fetched for the process.
    const qint64 unsaved = m_unsavedFetch.load();
    if (due && unsaved != 0 && !dueAt(unsaved, maxAge))
        due = false;

    if (!due) {
        loadCacheIfUnloaded();
        *outcome = result(Currency::RefreshStatus::UpToDate);
        return true;
    }

    qCDebug(TALLIMO_LOG) << "currency conversion table sync started";
    if (downloadsSwitchedOff()) {
        qCInfo(TALLIMO_LOG) << "currency conversion table update has no network connection, abort update";
        // Whatever the cache file holds now, stale or not.
        QMutexLocker lock(&tableLock());
        readCacheFile(cachePath);
        *outcome = result(Currency::RefreshStatus::DownloadsOff, QStringLiteral("downloads are switched off"));
        return true;
    }
    if (fromConversion) {
        // Conversions go on with the rates there are: when the application
        // refreshes the table itself, while its refresh runs, and for a while
        // after a failed download.
        if (policy.load() == int(Currency::DownloadPolicy::NotFromConversions)) {
            loadCacheIfUnloaded();
            *outcome = result(Currency::RefreshStatus::DownloadsOff,
                              QStringLiteral("conversions do not download"));
            return true;
        }
        const qint64 failed = lastFailure.load();
        if ((failed != 0 && nowMs() - failed < CurrencyTable::backOff().count()) || asynchronousDownloadRunning()) {
            loadCacheIfUnloaded();
            *outcome = result(Currency::RefreshStatus::NetworkError,
                              QStringLiteral("waiting after a failed download, or for the one under way"));
            return true;
        }
    }
    *url = CurrencyTable::ratesUrl();
    if (!url->isValid()) {
        loadCacheIfUnloaded();
        *outcome = result(Currency::RefreshStatus::BadFeedAddress,
                          QStringLiteral("%1 is not an https URL").arg(QLatin1String(CurrencyTable::ratesUrlVariable)));
        return true;
    }
    // A download waits in an event loop, which needs an application object.
    if (!QCoreApplication::instance() || !hasNetworkInterface()) {
        qCInfo(TALLIMO_LOG) << "currency conversion table update has no network connection, abort update";
        QMutexLocker lock(&tableLock());
        readCacheFile(cachePath);
        *outcome = result(Currency::RefreshStatus::NoNetwork, QStringLiteral("no network interface is up"));
        return true;
    }
    return false;
}

Currency::RefreshResult CurrencyCategoryPrivate::refresh(std::chrono::seconds maxAge, bool fromConversion)
{
    Currency::RefreshResult outcome;
    QUrl url;
    if (prepareRefresh(maxAge, fromConversion, &outcome, &url))
        return outcome;
    DownloadOutcome download;
    {
        const RefreshingScope refreshing;
        download = CurrencyTable::downloadNow(url);
    }
    return finishDownload(download);
}

Currency::RefreshResult CurrencyCategoryPrivate::finishDownload(const DownloadOutcome &download)
{
    Currency::RefreshResult outcome;
    RateDocument document;
    if (!download.ok) {
        qCCritical(TALLIMO_LOG).noquote() << "currency conversion table network error" << download.error;
        outcome = result(Currency::RefreshStatus::NetworkError, download.error);
    } else {
        document = parseRateDocument(download.body);
        if (!document.valid) {
            qCCritical(TALLIMO_LOG) << "currency conversion fetch could not parse obtained XML, update aborted";
            outcome = result(Currency::RefreshStatus::InvalidDocument, document.error);
        }
    }
    if (!document.valid) {
        // The last good rates stay in use (those in memory, or else the
        // cache file's), and conversions wait a while before trying again.
        lastFailure.store(nowMs());
        loadCacheIfUnloaded();
        return outcome;
    }

    lastFailure.store(0);
    const QString cachePath = conversionTableCachePath();
    QMutexLocker lock(&tableLock());
    // The new file replaces the old one only at commit, so a reader never
    // sees half a document.
    QDir().mkpath(QFileInfo(cachePath).absolutePath());
    QSaveFile file(cachePath);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(download.body) == download.body.size()
        && file.commit();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (saved) {
        m_unsavedFetch.store(0);
        qCInfo(TALLIMO_LOG) << "currency conversion table data obtained via network";
    } else {
        // Used all the same, and not downloaded again before the period passes.
        m_unsavedFetch.store(now.toMSecsSinceEpoch());
        qCWarning(TALLIMO_LOG).noquote() << "currency conversion table could not be saved to"
                                         << QDir::toNativeSeparators(cachePath) + QLatin1Char(':')
                                         << file.errorString();
    }
    apply(document, now);
    outcome = result(Currency::RefreshStatus::Updated);
    outcome.saved = saved;
    return outcome;
}

void CurrencyCategoryPrivate::loadCacheIfUnloaded()
{
    if (conversionTableLoaded.load())
        return;
    QMutexLocker lock(&tableLock());
    if (!conversionTableLoaded.load())
        readCacheFile(conversionTableCachePath());
}

bool CurrencyCategoryPrivate::readCacheFile(const QString &cachePath)
{
    QByteArray content;
    qint64 modified = 0;
    if (!readRegularFile(cachePath, &content, &modified)) {
        // No cache: nothing changes. The rates in memory, if any, stay.
        conversionTableLoaded.store(true);
        return false;
    }
    const RateDocument document = parseRateDocument(content);
    if (!document.valid) {
        qCCritical(TALLIMO_LOG) << "currency conversion fetch could not parse obtained XML, update aborted";
        conversionTableLoaded.store(false);
        return false;
    }
    apply(document, QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC));
    return true;
}

void CurrencyCategoryPrivate::apply(const RateDocument &document, const QDateTime &fetched)
{
    // All or nothing: every floating currency takes the document's rate, or
    // none when the document lacks it. Fixed rates are never touched.
    QHash<UnitPrivate *, double> rates;
    for (const auto &entry : document.rates)
        rates.insert(Internal::Access::data(entry.first), entry.second);
    const quint32 sequence = m_sequence.load(std::memory_order_relaxed);
    m_sequence.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    for (const Unit &unit : qAsConst(m_floatingByCode)) {
        const auto it = rates.constFind(Internal::Access::data(unit));
        Internal::Access::setMultiplier(unit, it == rates.constEnd() ? qSNaN() : 1.0 / it.value());
    }
    m_sequence.store(sequence + 2, std::memory_order_release);
    for (const auto &entry : document.rates)
        qCDebug(TALLIMO_LOG) << "currency updated:" << entry.first.description() << entry.second;
    m_published = document.published;
    m_fetched = fetched;
    conversionTableLoaded.store(true);
}


RateDocument CurrencyCategoryPrivate::parseRateDocument(const QByteArray &content) const
{
    // The bank's document: an envelope holding one Cube dated by its "time"
    // attribute, which holds one Cube per currency with its code and its
    // rate in units per euro. Only the codes of floating currencies count.
    RateDocument document;
    QXmlStreamReader xml(content);
    int depth = 0;
    int datedDepth = -1; // the depth of the dated Cube while inside it
    int datedCubes = 0;
    const auto fail = [&document](const QString &error) {
        document.error = error;
        return document;
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth == datedDepth)
                datedDepth = -1;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth == 1 && xml.name() != QLatin1String("Envelope"))
            return fail(QStringLiteral("not the feed's envelope"));
        if (xml.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("time"))) {
            if (++datedCubes > 1 || datedDepth >= 0)
                return fail(QStringLiteral("more than one dated Cube"));
            document.published =
                QDate::fromString(attributes.value(QLatin1String("time")).toString(), Qt::ISODate);
            if (!document.published.isValid())
                return fail(QStringLiteral("the Cube's date is not a date"));
            datedDepth = depth;
            continue;
        }
        if (!attributes.hasAttribute(QLatin1String("currency")))
            continue;
        if (datedDepth < 0 || depth != datedDepth + 1)
            return fail(QStringLiteral("a rate outside the dated Cube"));
        const QString code = attributes.value(QLatin1String("currency")).toString();
        const auto unit = m_floatingByCode.constFind(code);
        if (unit == m_floatingByCode.constEnd())
            continue; // not a floating currency of the catalogue
        const QString text = attributes.value(QLatin1String("rate")).toString();
        bool ok = false;
        const double rate = text.toDouble(&ok);
        if (!ok || !(rate >= CurrencyTable::lowestRate && rate <= CurrencyTable::highestRate)) {
            qCWarning(TALLIMO_LOG) << "currency conversion table ignores the rate of" << code << text;
            continue;
        }
        document.rates.append(qMakePair(unit.value(), rate));
    }
    if (xml.hasError())
        return fail(xml.errorString());
    if (datedCubes == 0)
        return fail(QStringLiteral("no dated Cube"));
    if (document.rates.isEmpty())
        return fail(QStringLiteral("no usable rate"));
    document.valid = true;
    return document;
}

Currency::RateInfo CurrencyCategoryPrivate::tableInfo()
{
    loadCacheIfUnloaded();
    Currency::RateInfo info;
    QMutexLocker lock(&tableLock());
    for (const Unit &unit : qAsConst(m_floatingByCode))
        info.hasRate = info.hasRate || !std::isnan(Internal::Access::data(unit)->multiplier());
    if (!info.hasRate)
        return info;
    info.published = m_published;
    info.fetched = m_fetched;
    info.stale = m_fetched.isValid() && dueAt(m_fetched.toMSecsSinceEpoch(), conversionPeriod);
    return info;
}

void CurrencyCategoryPrivate::forgetState()
{
    QMutexLocker lock(&tableLock());
    m_published = QDate();
    m_fetched = QDateTime();
    m_unsavedFetch.store(0);
    conversionTableLoaded.store(false);
    lastFailure.store(0);
    QMutexLocker warned(&warnedMutex);
    hasWarnedUrl = false;
}

void Currency::setDownloadPolicy(DownloadPolicy downloadPolicy)
{
    policy.store(int(downloadPolicy));
}

Currency::DownloadPolicy Currency::downloadPolicy()
{
    return DownloadPolicy(policy.load());
}

void Currency::refreshConversionTable(QObject *context, RefreshCallback done, std::chrono::seconds maxAge)
{
    CurrencyCategoryPrivate *table = currencyTable();
    if (!QCoreApplication::instance()) {
        // No event loop can run a download, nor deliver a result later.
        if (done)
            done(result(RefreshStatus::NoNetwork, QStringLiteral("no QCoreApplication")));
        return;
    }
    RefreshResult immediate;
    QUrl url;
    if (table->prepareRefresh(maxAge, false, &immediate, &url)) {
        const auto deliver = [done, immediate] {
            if (done)
                done(immediate);
        };
        if (context)
            QTimer::singleShot(0, context, deliver);
        else
            QTimer::singleShot(0, deliver);
        return;
    }

    QMutexLocker lock(&jobMutex);
    if (!currentJob || nowMs() - currentJobStarted >= 2 * CurrencyTable::downloadDeadline().count()) {
        auto *job = new DownloadJob(url);
        currentJob = job;
        currentJobStarted = nowMs();
        QObject::connect(job, &DownloadJob::done, job, [job, table] {
            *job->result = table->finishDownload(job->outcome());
            {
                QMutexLocker lock(&jobMutex);
                if (currentJob == job)
                    currentJob = nullptr;
            }
            Q_EMIT job->applied();
            job->deleteLater();
        });
    }
    const std::shared_ptr<RefreshResult> shared = currentJob->result;
    const auto deliver = [done, shared] {
        if (done)
            done(*shared);
    };
    if (context)
        QObject::connect(currentJob, &DownloadJob::applied, context, deliver);
    else
        QObject::connect(currentJob, &DownloadJob::applied, deliver);
}

Currency::RateInfo Currency::rateInfo(const Unit &unit)
{
    RateInfo info;
    if (unit.isNull() || unit.category().id() != CurrencyCategory)
        return info;
    CurrencyCategoryPrivate *table = currencyTable();
    if (!table->isFloating(unit)) {
        info.hasRate = true;
        info.fixed = true;
        return info;
    }
    info = table->tableInfo();
    info.hasRate = !std::isnan(Internal::Access::data(unit)->multiplier());
    if (!info.hasRate)
        info = RateInfo();
    return info;
}

Currency::RateInfo Currency::conversionTableInfo()
{
    return currencyTable()->tableInfo();
}

QDateTime Currency::lastConversionTableUpdate()
{
    const QString cachePath = CurrencyCategoryPrivate::conversionTableCachePath();
    qint64 modified = 0;
    if (!modificationTime(cachePath, &modified)) {
        qCDebug(TALLIMO_LOG) << "No cache file available:" << cachePath;
        return QDateTime();
    }
    return QFileInfo(cachePath).lastModified();
}

} // namespace Tallimo

#include "currency.moc"
