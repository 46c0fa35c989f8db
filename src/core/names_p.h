#ifndef TALLIMO_NAMES_P_H
#define TALLIMO_NAMES_P_H

// The names and texts that more than one file uses: the environment
// variables the library reads, its logging category, and the texts it logs
// (the tests that check a log line take the text from here). The default
// feed address is the build's (TALLIMO_RATES_URL in CMakeLists.txt).

namespace Tallimo
{
namespace Names
{
// Switches downloads of the exchange rates off, whatever its value.
constexpr const char *noDownloadVariable = "ORVEL5TALLIMO_NO_DOWNLOAD";
// Replaces the built-in feed address (https only).
constexpr const char *ratesUrlVariable = "ORVEL5TALLIMO_RATES_URL";
// A directory of compiled catalogues to use instead of the installed ones.
constexpr const char *localeDirectoryVariable = "ORVEL5TALLIMO_LOCALE_DIR";
// The logging category of the library's diagnostics.
constexpr const char *loggingCategory = "orvel.tallimo";
} // namespace Names

namespace LogText
{
constexpr const char *syncStarted = "currency conversion table sync started";
constexpr const char *noNetwork = "currency conversion table update has no network connection, abort update";
constexpr const char *networkError = "currency conversion table network error";
constexpr const char *unparsable = "currency conversion fetch could not parse obtained XML, update aborted";
constexpr const char *obtained = "currency conversion table data obtained via network";
constexpr const char *notSaved = "currency conversion table could not be saved to";
constexpr const char *rateUpdated = "currency updated:";
constexpr const char *noCacheFile = "No cache file available:";
constexpr const char *badFeedAddress = "currency conversion table is not downloaded:";
constexpr const char *notHttps = "is not an https URL:";
constexpr const char *rateIgnored = "currency conversion table ignores the rate of";
constexpr const char *listedTwice = "currency conversion table takes the later of two rates of";
constexpr const char *rateKept = "currency conversion table keeps the earlier rate of";
constexpr const char *unreadableCache = "currency conversion table cannot read its cache file, which counts as none:";
// UnitCategory::<operation> of "<symbol>" ignored: ... (QString::arg placeholders)
constexpr const char *readOnlyCatalogue =
    "UnitCategory::%1 of \"%2\" ignored: the category \"%3\" belongs to the shared catalogue, which is read-only";
} // namespace LogText
} // namespace Tallimo

#endif
