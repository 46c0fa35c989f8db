// Converts an amount of money without ever blocking on the network, as a
// launcher or a spreadsheet would: conversions use the cached exchange
// rates, and the table is refreshed in the background on the event loop.
//
//   refresh 100 USD EUR    prints the result with the cached rates and their
//                          age, refreshes the table, then prints it again
//
// It sets the download policy once, converts with Value::convertTo, asks
// Currency::rateInfo how old the rate is, and calls
// Currency::refreshConversionTable, which reports on this thread when the
// download has ended.

#include <tallimo/converter.h>
#include <tallimo/currency.h>

#include <QCoreApplication>

#include <cstdio>

using Tallimo::Currency;
using Tallimo::Value;

namespace
{
// "100 United States dollars = 85.3825 euros (rates of 2026-12-21, fetched ...)"
void show(const Value &amount, const QString &target)
{
    const Value result = amount.convertTo(target);
    if (!result.isValid()) {
        std::printf("%s: no exchange rate yet\n", amount.toSymbolString().toUtf8().constData());
        return;
    }
    const Currency::RateInfo rate = Currency::rateInfo(amount.unit()).fixed ? Currency::rateInfo(result.unit())
                                                                          : Currency::rateInfo(amount.unit());
    QString source = QStringLiteral("fixed rate");
    if (!rate.fixed) {
        source = QStringLiteral("rates of %1, fetched %2%3")
                     .arg(rate.published.toString(Qt::ISODate), rate.fetched.toLocalTime().toString(Qt::ISODate),
                          rate.stale ? QStringLiteral(", stale") : QString());
    }
    std::printf("%s = %s (%s)\n", amount.toString().toUtf8().constData(), result.toString().toUtf8().constData(),
                source.toUtf8().constData());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s AMOUNT CURRENCY TARGET   (for example: %s 100 USD EUR)\n", argv[0], argv[0]);
        return 2;
    }
    // Conversions never download; this application refreshes the table itself.
    Currency::setDownloadPolicy(Currency::DownloadPolicy::NotFromConversions);

    bool isNumber = false;
    const double number = QString::fromLocal8Bit(argv[1]).toDouble(&isNumber);
    const Value amount(number, QString::fromLocal8Bit(argv[2]));
    const QString target = QString::fromLocal8Bit(argv[3]);
    if (!isNumber || !amount.isValid()) {
        std::fprintf(stderr, "cannot read the amount \"%s %s\"\n", argv[1], argv[2]);
        return 1;
    }

    show(amount, target); // at once, with whatever rates are cached
    Currency::refreshConversionTable(&app, [&](const Currency::RefreshResult &result) {
        if (result.updated())
            std::printf("exchange rates updated\n");
        else if (result.status != Currency::RefreshStatus::UpToDate)
            std::printf("exchange rates not updated: %s\n", result.errorString.toUtf8().constData());
        show(amount, target);
        app.quit();
    });
    // The event loop stays free meanwhile: a user interface would go on
    // answering here.
    return app.exec();
}
