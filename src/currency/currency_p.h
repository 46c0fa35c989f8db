#ifndef TALLIMO_CURRENCY_P_H
#define TALLIMO_CURRENCY_P_H

// The currency category and its exchange-rate table.
//
// The rates of the floating currencies live in the multipliers of their
// units. They come from the bank's daily reference-rate document, which is
// downloaded into a cache file and read from there. Every currency
// conversion first checks the cache file's age and refreshes the table when
// the file is more than a day old. All of it runs synchronously on the
// converting thread; a download waits in a nested event loop.

#include "../core/unitcategory_p.h"

#include <QIODevice>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>

namespace Tallimo
{

class CurrencyCategoryPrivate : public UnitCategoryPrivate
{
public:
    CurrencyCategoryPrivate(CategoryId id, const QString &name, const QString &description);

    // Refreshes the table when it is due (at most once a day), then converts
    // with the multipliers as they are.
    Value convert(const Value &value, const Unit &to) override;
    bool hasOnlineConversionTable() const override;
    // Downloads the table when the cache file is missing or older than
    // maxAge; reads a fresh cache file that this process has not read yet.
    void syncConversionTable(std::chrono::seconds maxAge) override;

    // Where the downloaded document is kept: under the application's writable
    // data location, computed again at every use.
    static QString conversionTableCachePath();

    // Whether the last refresh pass that read the cache file, or tried to
    // download, ended without a recorded error. Read without a lock by
    // syncConversionTable while another thread's pass may write it.
    std::atomic<bool> conversionTableLoaded{false};

private:
    // One refresh pass: an optional download into the cache file, then a read
    // of the cache file into the multipliers.
    void updateConversionTable(const QString &cachePath, bool download);
    // Downloads the document into the cache file; false when the pass has to
    // give up without reading the cache.
    bool downloadConversionTable(const QString &cachePath);

    struct ReadResult {
        bool wellFormed = false;
        int usableRates = 0; // entries with a known code and a usable rate
    };
    // Reads a rate document. With `apply`, every usable rate becomes its
    // unit's multiplier as it is read.
    ReadResult readConversionTable(QIODevice *device, bool apply);
};

namespace CurrencyTable
{
// The environment variable that switches downloads off, whatever its value.
constexpr const char *noDownloadVariable = "ORVEL5TALLIMO_NO_DOWNLOAD";
// The environment variable that replaces the built-in feed address (https only).
constexpr const char *ratesUrlVariable = "ORVEL5TALLIMO_RATES_URL";

// A download ends after this many bytes of body; a larger one is a network error.
constexpr qint64 maximumDownloadSize = 1024 * 1024;

// The feed address: the environment's, when it is an https URL, otherwise
// the one the library was built with.
QUrl ratesUrl();

// A download ends when no data has moved for this long (30 seconds unless
// changed). Only the tests change it.
std::chrono::milliseconds downloadTimeout();
void setDownloadTimeout(std::chrono::milliseconds timeout);
} // namespace CurrencyTable

} // namespace Tallimo

#endif
