// Reading the bank's rate document.

#include "currency/currency_p.h"

#include "core/logging_p.h"
#include "core/names_p.h"

#include <QXmlStreamReader>

namespace Tallimo
{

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
            qCWarning(TALLIMO_LOG) << LogText::rateIgnored << code << text;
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

} // namespace Tallimo
