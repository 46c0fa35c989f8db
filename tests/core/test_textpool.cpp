// The catalogue's text pool: texts made in a scope are the strings the
// ordinary functions make, byte for byte, and behave as strings of their own
// (a change detaches, a copy outlives the scope).

#include "core/textpool_p.h"

#include <QTest>

#include <cstring>

using namespace Tallimo;

// Compares strings and byte arrays made by the text pool with those Qt makes from the same input.
// Inputs go in while a TextPool::Scope is alive, and many checks run after that scope has closed,
// so the strings have to stay readable without it. The slots share no state through the class:
// what must outlive a scope is declared before the scope's block. The last slot covers the same
// calls with no scope open.
class TestTextPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesAsQt_data();
    void decodesAsQt();
    void copiesAndBytes();
    void stringsBehaveAsTheirOwn();
    void partsOfPooledTexts();
    void laterAndNestedScopes();
    void outsideAScope();
};

// Rows hold input only; decodesAsQt() works out the expected text with QString::fromUtf8(). The
// input is passed on as a bare pointer without a length, so a row must not contain a zero byte. A
// letter placed right after a hex escape must not be a hex digit, or the compiler takes it as part
// of the escape.
void TestTextPool::decodesAsQt_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("ASCII") << QByteArray("kilometer;kilometers;km");
    QTest::newRow("two bytes") << QByteArray("\xc3\x85ngstr\xc3\xb6m;\xc2\xb5m");
    QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac;\xe2\x84\x83;\xef\xbf\xbd");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80 \xf4\x8f\xbf\xbd");
    QTest::newRow("Arabic") << QByteArray("\xd9\x83\xd9\x8a\xd9\x84\xd9\x88\xd9\x85\xd8\xaa\xd8\xb1");
    QTest::newRow("byte order mark first") << QByteArray("\xef\xbb\xbfkm");
    QTest::newRow("byte order mark inside") << QByteArray("k\xef\xbb\xbfm");
    QTest::newRow("noncharacter U+FFFE") << QByteArray("a\xef\xbf\xbe");
    QTest::newRow("noncharacter U+FDD0") << QByteArray("a\xef\xb7\x90");
    QTest::newRow("noncharacter U+1FFFF") << QByteArray("a\xf0\x9f\xbf\xbf");
    QTest::newRow("lone continuation") << QByteArray("a\x80z");
    QTest::newRow("truncated sequence") << QByteArray("a\xe2\x82");
    QTest::newRow("overlong") << QByteArray("\xc0\xaf\xe0\x80\xaf");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
    QTest::newRow("invalid lead") << QByteArray("\xff\xfe");
    // 20002 bytes become 20001 UTF-16 units, and the only non-ASCII character comes at the very
    // end.
    QTest::newRow("long") << QByteArray(20000, 'x').append("\xc3\xa9");
}

void TestTextPool::decodesAsQt()
{
    QFETCH(QByteArray, utf8);
    const QString expected = QString::fromUtf8(utf8);
    // Declared outside the scope so that the comparisons below read the text after the scope has
    // ended.
    QString pooled;
    {
        const TextPool::Scope scope;
        pooled = TextPool::fromUtf8(utf8.constData());
    }
    QCOMPARE(pooled.size(), expected.size());
    QVERIFY(pooled == expected);
    // Null-terminated, as a string's own data is.
    QCOMPARE(pooled.utf16()[pooled.size()], ushort(0));
}

void TestTextPool::copiesAndBytes()
{
    const QString source = QStringLiteral("square kilometers");
    const TextPool::Scope scope;
    QVERIFY(TextPool::active());
    // "square " takes indexes 0 to 6, so four characters from 7 are "kilo".
    const QString copy = TextPool::copy(source.constData() + 7, 4);
    QCOMPARE(copy, QStringLiteral("kilo"));
    QVERIFY(TextPool::copy(source.constData(), 0).isEmpty());

    // The callback writes exactly the 5 bytes asked for and no terminator; the strlen() check
    // below needs the pool to have supplied one.
    const QByteArray bytes = TextPool::bytes(5, [](char *out) { std::memcpy(out, "%1 km", 5); });
    QCOMPARE(bytes, QByteArray("%1 km"));
    QCOMPARE(std::strlen(bytes.constData()), std::size_t(5));
    // Many texts, more than one block's worth, each intact.
    QList<QString> texts;
    for (int i = 0; i < 5000; ++i)
        texts.append(TextPool::fromUtf8(QByteArray::number(i).append(" units").constData()));
    // Compared only once all 5000 are made, so a later text written over an earlier one shows up.
    // Each source byte array is already gone, so the texts can't lean on their input.
    for (int i = 0; i < 5000; ++i)
        QCOMPARE(texts.at(i), QString::number(i) + QStringLiteral(" units"));
}

void TestTextPool::stringsBehaveAsTheirOwn()
{
    QString kept;
    QByteArray keptBytes;
    {
        const TextPool::Scope scope;
        const QString pooled = TextPool::fromUtf8("meter");
        kept = pooled;
        QString changed = pooled;
        // Both changes go to the copy: "meter" becomes "meters", then "Meters", while the string
        // it shared data with keeps its text.
        changed.append(QLatin1Char('s'));
        changed[0] = QLatin1Char('M');
        QCOMPARE(changed, QStringLiteral("Meters"));
        QCOMPARE(pooled, QStringLiteral("meter"));
        keptBytes = TextPool::bytes(3, [](char *out) { std::memcpy(out, "abc", 3); });
        QByteArray changedBytes = keptBytes;
        changedBytes[0] = 'x';
        QCOMPARE(keptBytes, QByteArray("abc"));
    }
    QVERIFY(!TextPool::active());
    QCOMPARE(kept, QStringLiteral("meter"));
    // Both calls may reallocate the string, here with no scope open, and the text must survive
    // that.
    kept.squeeze();
    kept.reserve(100);
    QCOMPARE(kept, QStringLiteral("meter"));
    QCOMPARE(keptBytes, QByteArray("abc"));
}

void TestTextPool::partsOfPooledTexts()
{
    const QString heap = QString::fromLatin1("kilometer;kilometers;km");
    QString parts[3];
    QString pooled;
    {
        const TextPool::Scope scope;
        pooled = TextPool::fromUtf8("kilometer;kilometers;km");
        // In this text the semicolons are at 9 and 20, so the names start at 0, 10 and 21.
        parts[0] = TextPool::part(pooled, 0, 9);
        parts[1] = TextPool::part(pooled, 10, 10);
        parts[2] = TextPool::part(heap, 21, 2); // not the pool's: a copy
    }
    QCOMPARE(parts[0], QStringLiteral("kilometer"));
    QCOMPARE(parts[1], QStringLiteral("kilometers"));
    QCOMPARE(parts[2], QStringLiteral("km"));
    // A part is not followed by a null character in the text it refers to:
    // asking for one gives the part a terminated copy, and the text stays.
    QString part = parts[0];
    // Index 9 of the whole text is ';', so a zero here can only come from the copy.
    QCOMPARE(part.utf16()[9], ushort(0));
    QCOMPARE(part, QStringLiteral("kilometer"));
    QCOMPARE(pooled, QStringLiteral("kilometer;kilometers;km"));
    // Conversion and hashing must go by the part's length, since no terminator marks its end.
    QCOMPARE(parts[0].toUtf8(), QByteArray("kilometer"));
    QCOMPARE(qHash(parts[1]), qHash(QStringLiteral("kilometers")));
}

// A later scope goes on where an earlier one stopped and takes parts of its
// texts without copies; nested scopes write apart. No text overwrites another.
void TestTextPool::laterAndNestedScopes()
{
    QString first;
    {
        const TextPool::Scope scope;
        first = TextPool::fromUtf8("meter;meters;m");
    }
    QStringList texts;
    QString part;
    {
        const TextPool::Scope outer;
        part = TextPool::part(first, 6, 6);
        texts << TextPool::fromUtf8("gram;grams;g");
        {
            const TextPool::Scope inner;
            // The copied text is the first five characters of the earlier scope's string, "meter".
            texts << TextPool::fromUtf8("second;seconds;s") << TextPool::copy(first.constData(), 5);
        }
        // The outer scope writes again after the inner one has closed, which must leave the inner
        // texts whole.
        texts << TextPool::fromUtf8("liter;liters;l");
    }
    {
        const TextPool::Scope later;
        texts << TextPool::fromUtf8("joule;joules;J");
    }
    QCOMPARE(part, QStringLiteral("meters"));
    QVERIFY(part.constData() == first.constData() + 6); // refers to the earlier scope's text
    QCOMPARE(first, QStringLiteral("meter;meters;m"));
    // Checked after all the scopes have closed, in the order the texts were appended.
    QCOMPARE(texts, QStringList({QStringLiteral("gram;grams;g"), QStringLiteral("second;seconds;s"),
                                 QStringLiteral("meter"), QStringLiteral("liter;liters;l"),
                                 QStringLiteral("joule;joules;J")}));
}

void TestTextPool::outsideAScope()
{
    QVERIFY(!TextPool::active());
    QString made = TextPool::fromUtf8("\xc3\xa5r");
    QCOMPARE(made, QString::fromUtf8("\xc3\xa5r"));
    // Detached means that the string's data is its own and shared with no other.
    QVERIFY(made.isDetached());
    QVERIFY(TextPool::copy(made.constData(), made.size()).isDetached());
}

QTEST_GUILESS_MAIN(TestTextPool)
#include "test_textpool.moc"
