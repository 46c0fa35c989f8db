// The first query of a process that holds many numbers reads the templates
// through their index, as every later query does, instead of comparing each
// number's text with every unit's templates (which made a first long query
// quadratic). Its own process: the first query is the point.

#include "registry/registry_p.h"
#include "registry/templateindex_p.h"

#include <tallimo/converter.h>
#include <tallimo/value.h>

#include <QTest>

using namespace Tallimo;

class TestFirstQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longFirstQueryUsesTheIndex();
};

void TestFirstQuery::longFirstQueryUsesTheIndex()
{
    // 2000 terms: a sum of lengths, whose numbers are no rendered amount.
    QString query;
    for (int i = 0; i < 2000; ++i)
        query += QStringLiteral("1 m ");
    const ParsedValue parsed = Converter().parseValue(query);
    QCOMPARE(int(parsed.error), int(ParsedValue::NoError));
    QVERIFY(parsed.value.number() == 2000);
    QCOMPARE(parsed.value.unit().symbol(), QStringLiteral("m"));
    // The index exists now; a read without it would still be scanning.
    QVERIFY(Registry::instance()->templates() != nullptr);
}

QTEST_GUILESS_MAIN(TestFirstQuery)
#include "test_first_query.moc"
