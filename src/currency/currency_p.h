#ifndef TALLIMO_CURRENCY_P_H
#define TALLIMO_CURRENCY_P_H

// The exchange-rate table that the currency category's data is (the
// category's rows are in catalogue/currency.cpp).
//
// The rates of the floating currencies live in the multipliers of their
// units, each with the date it was published. They come from the bank's
// daily reference-rate document, which is downloaded into a cache file and
// read from there. Every currency conversion first checks the cache file's
// age and refreshes the table when the file is more than a day old, on the
// converting thread, a download waiting in a nested event loop; an
// asynchronous refresh downloads on the library's refresh thread
// (currency/sharedrefresh_p.h).

#include "core/unitcategory_p.h"
#include "currency/download_p.h"

#include <QIODevice>
#include <QObject>
#include <QString>
#include <QUrl>

#include <tallimo/currency.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QVector>

#include <atomic>
#include <chrono>

namespace Tallimo
{

// One usable rate of a floating currency: units of it per euro, as
// published on a day.
struct RateEntry {
    Unit unit;
    double rate = 0;
    QDate published;
};

// A rate document checked for the bank's shape: its newest publication date
// and the usable rates, one per currency, in document order.
struct RateDocument {
    bool valid = false;
    QString error;
    QDate published;
    QVector<RateEntry> rates;
};

class CurrencyCategoryPrivate : public UnitCategoryPrivate
{
public:
    CurrencyCategoryPrivate(CategoryId id, const QString &name, const QString &description);

    // The factory the catalogue's currency builder makes the category's data with.
    static UnitCategoryPrivate *create(CategoryId id, const QString &name, const QString &description);
    // The table of a category made by create().
    static CurrencyCategoryPrivate *of(const UnitCategory &category)
    {
        return static_cast<CurrencyCategoryPrivate *>(Internal::Access::data(category));
    }

    // Refreshes the table when it is due (at most once a day, as the
    // download policy allows), then converts with the multipliers as they
    // are, all of one table.
    Value convert(const Value &value, const Unit &to) override;
    // The number of a conversion with the multipliers as they are, all of
    // one table; never refreshes. What a prepared conversion calls.
    qreal convertNumber(const UnitPrivate *from, const UnitPrivate *to, qreal number) const override;
    // Reads the cache file when the table has not been read yet; never downloads.
    void prepareConversion() override;
    bool hasOnlineConversionTable() const override;
    // Downloads the table when it is older than maxAge (or missing, or
    // dated in the future); reads a cache file that this process has not
    // read yet.
    void syncConversionTable(std::chrono::seconds maxAge) override;

    // Where the downloaded document is kept: under the application's writable
    // data location, computed again at every use.
    static QString conversionTableCachePath();

    // One refresh as an explicit request (fromConversion false) or as a
    // conversion's sync step makes it; downloads synchronously when due.
    Currency::RefreshResult refresh(std::chrono::seconds maxAge, bool fromConversion);
    // What a refresh has to do before any network activity: a final result,
    // or none (and the feed address) when a download is needed.
    bool prepareRefresh(std::chrono::seconds maxAge, bool fromConversion, Currency::RefreshResult *result,
                        QUrl *url);
    // Currency::refreshConversionTable on this table: downloads in the
    // background when due, the result delivered through the event loop.
    void refreshAsync(QObject *context, Currency::RefreshCallback done, std::chrono::seconds maxAge);
    // Currency::rateInfo for one of this table's units.
    Currency::RateInfo rateInfo(const Unit &unit);
    // Takes the body of a finished download (or its failure) into the table.
    Currency::RefreshResult finishDownload(const DownloadOutcome &outcome);

    // Reads the cache file into the table when nothing is in use yet.
    void loadCacheIfUnloaded();
    Currency::RateInfo tableInfo();
    // Checks a rate document against the bank's shape and the catalogue:
    // only the codes of floating currencies count.
    RateDocument parseRateDocument(const QByteArray &content) const;
    // A document in the bank's shape holding `rates`: one dated group per
    // publication date, the newest first. parseRateDocument reads it back.
    static QByteArray writeRateDocument(const QVector<RateEntry> &rates);
    // Registers a floating currency (the builder, once).
    void addFloating(const Unit &unit);
    // Registers every unit of the category without a rate yet (a NaN
    // multiplier) as a floating currency, in the category's order.
    void addFloatingUnits();
    bool isFloating(const Unit &unit) const { return m_floatingByCode.contains(unit.symbol()); }

    // Back to the state of a new process (the tests' fixtures).
    void forgetState();

    // Whether the last pass that read the cache file or a download ended
    // without a recorded error and with a table in use.
    std::atomic<bool> conversionTableLoaded{false};

private:
    // What `read` answers from the multipliers of one table: read again when
    // a table was being applied meanwhile.
    template<typename Read>
    auto withOneTable(Read read) const -> decltype(read());
    // Reads and checks the cache file; applies it when `apply`.
    bool readCacheFile(const QString &cachePath);
    void apply(const RateDocument &document, const QDateTime &fetched);
    // The floating currencies in the category's order.
    QList<Unit> tableUnits() const;
    // The table in use as rate entries, in the category's order.
    QVector<RateEntry> tableEntries() const;

    // The last good rate of a currency, when it was published and fetched.
    struct RateRecord {
        double rate = 0;
        QDate published;
        QDateTime fetched;
    };
    // Whether a currency's rate is due for a refresh that has not happened:
    // fetched more than a day ago (or in the future), or published more than
    // a day before the last document taken, which did not list it.
    bool isStale(const RateRecord &record) const;

    // The table in use, under the table lock: every floating currency's last
    // good rate, and the publication date and fetch time of the last
    // document taken.
    QHash<const UnitPrivate *, RateRecord> m_rates;
    QDate m_published;
    QDateTime m_fetched;
    // When a download was applied that could not be saved: the process
    // treats the table as fetched then (milliseconds since the epoch, 0 for
    // none).
    std::atomic<qint64> m_unsavedFetch{0};
    // The floating currencies by ISO code, filled by the builder.
    QHash<QString, Unit> m_floatingByCode;
    // Odd while a table is being applied; conversions retry then.
    std::atomic<quint32> m_sequence{0};
};

namespace CurrencyTable
{
// After a failed download, conversions do not download again for the
// back-off time (5 minutes unless changed). Only the tests change it.
std::chrono::milliseconds backOff();
void setBackOff(std::chrono::milliseconds backOff);

// How the process's last refresh of the table ended, as a
// Currency::RefreshStatus; -1 when none has run.
int lastRefreshStatus();

// Rates outside this range of units per euro are refused.
constexpr double lowestRate = 1e-6;
constexpr double highestRate = 1e9;
} // namespace CurrencyTable

} // namespace Tallimo

#endif
