// Reading compiled catalogues directly: a well-formed file in either byte
// order answers every key, a damaged one is refused or searched by its sorted
// order, and none of them reads outside the file.

#include "core/mocatalogue_p.h"

#include <QFile>
#include <QTest>

#include <cstring>

using namespace Tallimo;
using I18n::MoCatalogue;

class TestMoCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wellFormedFiles_data();
    void wellFormedFiles();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void missingFile();
    void contextAndTextApart_data();
    void contextAndTextApart();

private:
    QByteArray m_file;
};

namespace
{
quint32 wordAt(const QByteArray &file, int offset)
{
    quint32 w;
    std::memcpy(&w, file.constData() + offset, sizeof w);
    return w;
}

void setWord(QByteArray &file, int offset, quint32 w)
{
    std::memcpy(file.data() + offset, &w, sizeof w);
}

// The file with the word at `offset` set to `w`.
QByteArray withWord(QByteArray file, int offset, quint32 w)
{
    setWord(file, offset, w);
    return file;
}

enum Field { Magic = 0, Revision = 4, Count = 8, Originals = 12, Translations = 16, HashSize = 20, HashOffset = 24 };

// The file with every word of its header, tables and hash table in the other
// byte order.
QByteArray byteSwapped(QByteArray file)
{
    const quint32 count = wordAt(file, Count);
    QList<int> words = {Magic, Revision, Count, Originals, Translations, HashSize, HashOffset};
    for (const int table : {Originals, Translations}) {
        for (quint32 i = 0; i < 2 * count; ++i)
            words.append(int(wordAt(file, table) + 4 * i));
    }
    for (quint32 i = 0; i < wordAt(file, HashSize); ++i)
        words.append(int(wordAt(file, HashOffset) + 4 * i));
    for (const int offset : words)
        setWord(file, offset, __builtin_bswap32(wordAt(file, offset)));
    return file;
}

// The place of the (length, offset) pair of string `index` of a table.
int pairOf(const QByteArray &file, Field table, int index)
{
    return int(wordAt(file, table)) + 8 * index;
}

// Every entry of the catalogue is found under its key, and a key it lacks is not.
void checkAnswers(const MoCatalogue &catalogue)
{
    QVERIFY(catalogue.size() >= 6);
    for (quint32 i = 0; i < catalogue.size(); ++i)
        QVERIFY2(catalogue.find(catalogue.original(i)) == catalogue.translation(i), catalogue.original(i));
    QCOMPARE(catalogue.find("unit description in lists\004kilometers"), "kilometry");
    // A message with plural forms answers its first form.
    QCOMPARE(catalogue.find("amount in units (integer)\004%1 kilometer"), "%1 kilometr");
    QVERIFY(!catalogue.find("unit description in lists\004meters"));
    QVERIFY(!catalogue.find("kilometers"));
    QVERIFY(std::strstr(catalogue.find(""), "Language: pl\n"));
}
} // namespace

void TestMoCatalogue::initTestCase()
{
    QFile file(QStringLiteral(TALLIMO_TEST_LOCALE_DIR "/pl/LC_MESSAGES/tallimo5.mo"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_file = file.readAll();
    QVERIFY(wordAt(m_file, HashSize) > 2); // msgfmt writes a hash table
}

void TestMoCatalogue::wellFormedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("as msgfmt writes it") << m_file;
    QTest::newRow("other byte order") << byteSwapped(m_file);
    QTest::newRow("no hash table") << withWord(m_file, HashSize, 0);
    QTest::newRow("a hash table too small to probe") << withWord(m_file, HashSize, 2);
    QTest::newRow("a hash table past the end") << withWord(m_file, HashOffset, quint32(m_file.size()) - 4);
    // A table that finds nothing where it should, or that has no empty slot
    // (a probe must end), or names strings the file does not have: the
    // sorted order still finds every key.
    QByteArray wrongHash = m_file;
    QByteArray fullHash = m_file;
    QByteArray strayHash = m_file;
    for (quint32 i = 0; i < wordAt(m_file, HashSize); ++i) {
        const int slot = int(wordAt(m_file, HashOffset) + 4 * i);
        setWord(wrongHash, slot, wordAt(m_file, slot) == 0 ? 0 : 1);
        setWord(fullHash, slot, 1);
        setWord(strayHash, slot, 1000000);
    }
    QTest::newRow("a hash table that finds the wrong strings") << wrongHash;
    QTest::newRow("a hash table without an empty slot") << fullHash;
    QTest::newRow("a hash table naming strings past the count") << strayHash;
}

void TestMoCatalogue::wellFormedFiles()
{
    QFETCH(QByteArray, file);
    const std::unique_ptr<MoCatalogue> catalogue = MoCatalogue::fromBytes(file.constData(), std::size_t(file.size()));
    QVERIFY(catalogue);
    checkAnswers(*catalogue);
}

void TestMoCatalogue::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a header cut short") << m_file.left(27);
    QTest::newRow("cut before its last string ends") << m_file.left(m_file.size() - 1);
    QTest::newRow("not a catalogue") << withWord(m_file, Magic, 0x950412df);
    QTest::newRow("a later revision") << withWord(m_file, Revision, 0x00010000);
    QTest::newRow("more strings than the file holds") << withWord(m_file, Count, 0x20000000);
    QTest::newRow("a table past the end") << withWord(m_file, Originals, 0xfffffff8);
    QTest::newRow("a string longer than the file") << withWord(m_file, pairOf(m_file, Translations, 1), 0xffffffff);
    QTest::newRow("a string past the end")
        << withWord(m_file, pairOf(m_file, Originals, 2) + 4, quint32(m_file.size()));
    QByteArray unterminated = m_file;
    const int second = int(wordAt(m_file, pairOf(m_file, Originals, 1) + 4));
    unterminated[second + int(wordAt(m_file, pairOf(m_file, Originals, 1)))] = 'x';
    QTest::newRow("a string without its null character") << unterminated;
    // Without a usable hash table, keys are found by the sorted order, which
    // then must hold.
    QByteArray unsorted = m_file;
    setWord(unsorted, HashSize, 0);
    const int first = pairOf(m_file, Originals, 1);
    const int last = pairOf(m_file, Originals, int(wordAt(m_file, Count)) - 1);
    for (const int part : {0, 4}) {
        setWord(unsorted, first + part, wordAt(m_file, last + part));
        setWord(unsorted, last + part, wordAt(m_file, first + part));
    }
    QTest::newRow("unsorted, without a hash table") << unsorted;
}

void TestMoCatalogue::damagedFilesAreRefused()
{
    QFETCH(QByteArray, file);
    QVERIFY(!MoCatalogue::fromBytes(file.constData(), std::size_t(file.size())));
}

void TestMoCatalogue::missingFile()
{
    QVERIFY(MoCatalogue::open(TALLIMO_TEST_LOCALE_DIR "/pl/LC_MESSAGES/tallimo5.mo"));
    QVERIFY(!MoCatalogue::open(TALLIMO_TEST_LOCALE_DIR "/pl/LC_MESSAGES/none.mo"));
    QVERIFY(!MoCatalogue::open(TALLIMO_TEST_LOCALE_DIR "/pl/LC_MESSAGES"));
}

void TestMoCatalogue::contextAndTextApart_data()
{
    QTest::addColumn<bool>("hashed");
    QTest::newRow("hash table") << true;
    QTest::newRow("sorted order") << false;
}

// A key given as context and text answers as the composed key, also where
// the caller's buffer holds one context after another.
void TestMoCatalogue::contextAndTextApart()
{
    QFETCH(bool, hashed);
    QByteArray file = m_file;
    if (!hashed)
        setWord(file, HashSize, 0);
    const std::unique_ptr<MoCatalogue> catalogue = MoCatalogue::fromBytes(file.constData(), std::size_t(file.size()));
    QVERIFY(catalogue);
    char context[128];
    const auto find = [&](const char *c, const char *text) {
        std::strcpy(context, c);
        return catalogue->find(context, std::strlen(c), text);
    };
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(find("unit description in lists", "kilometers"), "kilometry");
        QCOMPARE(find("unit synonyms for matching user input", "kilometer;kilometers;km"),
                 "kilometr;kilometry;kilometrów;km");
        QVERIFY(!find("unit synonyms for matching user input", "kilometers"));
        QCOMPARE(find("amount in units (real)", "%1 kilometers"), "%1 kilometra");
        QCOMPARE(find("amount in units (integer)", "%1 kilometer"), "%1 kilometr");
        QVERIFY(!find("amount in units (integer)", "%1 kilometers")); // a plural form is no key
        QCOMPARE(find("%1 value, %2 unit symbol (length", "%1 %2"), "%1 %2 (dł.)");
        QVERIFY(!find("%1 value, %2 unit symbol (lengt", "%1 %2"));
        QVERIFY(!find("unit description in lists and a context longer than any kept one, which is hashed whole",
                      "kilometers"));
        QVERIFY(!find("unit description in list", "kilometers"));
        QCOMPARE(catalogue->find(nullptr, 0, "Length"), "Długość");
        QCOMPARE(catalogue->find("unit description in lists", 0, "Length"), "Długość");
    }
}

QTEST_GUILESS_MAIN(TestMoCatalogue)
#include "test_mocatalogue.moc"
