// Reading the bank's rate document, and writing a table back in its shape.

#include "currency/currency_p.h"

#include "core/logging_p.h"
#include "core/names_p.h"

#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace Tallimo
{

namespace
{
// A publication date exactly as the bank writes it, "2026-12-21": digits in
// fixed places and nothing after them, naming a day of the calendar.
QDate publicationDate(const QString &text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return QDate();
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return QDate();
    }
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

// The latest publication date taken: the bank's today, with a day of margin
// for the clocks and time zones between it and the reader.
QDate latestPublicationDate()
{
    return QDateTime::currentDateTimeUtc().date().addDays(1);
}
} // namespace

RateDocument CurrencyCategoryPrivate::parseRateDocument(const QByteArray &content) const
{
    // The bank's document: an envelope holding one Cube per publication
    // date, dated by its "time" attribute (the daily document has one, the
    // 90-day document one for each day), each holding one Cube per currency
    // with its code and its rate in units per euro. Only the codes of
    // floating currencies count.
    RateDocument document;
    QXmlStreamReader xml(content);
    int depth = 0;
    int datedDepth = -1; // the depth of the dated Cube while inside it
    bool dated = false;
    QDate groupDate;
    QHash<QString, int> entryOf; // a currency's entry in document.rates
    const auto fail = [&document](const QString &error) {
        document.error = error;
        document.rates.clear();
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
            if (datedDepth >= 0)
                return fail(QStringLiteral("a dated Cube inside another"));
            groupDate = publicationDate(attributes.value(QLatin1String("time")).toString());
            if (!groupDate.isValid())
                return fail(QStringLiteral("the Cube's date is not a date"));
            if (groupDate > latestPublicationDate())
                return fail(QStringLiteral("the Cube's date %1 lies in the future").arg(groupDate.toString(Qt::ISODate)));
            dated = true;
            datedDepth = depth;
            continue;
        }
        if (!attributes.hasAttribute(QLatin1String("currency")))
            continue;
        if (datedDepth < 0 || depth != datedDepth + 1)
            return fail(QStringLiteral("a rate outside the dated Cube"));
        const QString code = attributes.value(QLatin1String("currency")).toString();
        const auto unit = m_floatingByCode.constFind(code);
        const QString text = attributes.value(QLatin1String("rate")).toString();
        if (unit == m_floatingByCode.constEnd()) {
            // Not a floating currency of the catalogue; a code of one in other
            // letter case is a faulty entry for it, and told.
            const QString upper = code.toUpper();
            if (upper != code && m_floatingByCode.contains(upper))
                qCWarning(TALLIMO_LOG) << LogText::rateIgnored << code << text;
            continue;
        }
        bool ok = false;
        const double rate = text.toDouble(&ok);
        if (!ok || !(rate >= CurrencyTable::lowestRate && rate <= CurrencyTable::highestRate)) {
            qCWarning(TALLIMO_LOG) << LogText::rateIgnored << code << text;
            continue;
        }
        const RateEntry entry{unit.value(), rate, groupDate};
        const auto earlier = entryOf.constFind(code);
        if (earlier == entryOf.constEnd()) {
            entryOf.insert(code, document.rates.size());
            document.rates.append(entry);
            continue;
        }
        // One date's group lists a currency once: of two entries, the later
        // stays. Of two dates, the later publication stays.
        RateEntry &kept = document.rates[earlier.value()];
        if (kept.published == groupDate)
            qCWarning(TALLIMO_LOG) << LogText::listedTwice << code << text;
        if (kept.published <= groupDate)
            kept = entry;
    }
    if (xml.hasError())
        return fail(xml.errorString());
    if (!dated)
        return fail(QStringLiteral("no dated Cube"));
    if (document.rates.isEmpty())
        return fail(QStringLiteral("no usable rate"));
    for (const RateEntry &entry : qAsConst(document.rates))
        document.published = std::max(document.published, entry.published);
    document.valid = true;
    return document;
}

QByteArray CurrencyCategoryPrivate::writeRateDocument(const QVector<RateEntry> &rates)
{
    // The newest publication first, as the bank's 90-day document has them.
    std::map<QDate, QVector<const RateEntry *>, std::greater<QDate>> byDate;
    for (const RateEntry &entry : rates)
        byDate[entry.published].append(&entry);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                     "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
                     "\t<Cube>\n";
    for (const auto &group : byDate) {
        xml += "\t\t<Cube time='" + group.first.toString(Qt::ISODate).toLatin1() + "'>\n";
        for (const RateEntry *entry : group.second) {
            xml += "\t\t\t<Cube currency='" + entry->unit.symbol().toLatin1() + "' rate='"
                + QString::number(entry->rate, 'g', QLocale::FloatingPointShortest).toLatin1() + "'/>\n";
        }
        xml += "\t\t</Cube>\n";
    }
    xml += "\t</Cube>\n</gesmes:Envelope>\n";
    return xml;
}

} // namespace Tallimo
