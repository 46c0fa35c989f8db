// The command-line converter, run as a user would run it.
//
// Rows marked "full" need units of categories other than length; they are
// skipped while only some categories are built.

#include <tallimo/converter.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The test functions start the program at TALLIMO_CLI through tallimo() and compare its two output
// streams and exit status with literal text. Where a count depends on the catalogue, they ask the
// library linked into the test itself, so program and test must be built with the same categories.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs functions by name: run_data() fills the table, then run() is called once for
    // each row. The same goes for find_data() and find().
    void run_data();
    void run();
    void find_data();
    void find();
    void tables();
    void help();
    void manpage();
};

namespace
{
// The status stays -1 when the program did not start, crashed or ran out of time. The tests expect
// 0, 1 or 2, so such a run cannot pass for a normal exit.
struct Result {
    int status = -1;
    QString output;
    QString error;
};

// Runs the program once and blocks until it ends. The output is read after a normal exit only;
// otherwise the caller gets an untouched Result.
Result tallimo(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(TALLIMO_CLI), arguments);
    process.write(input);
    // QProcess sends the pending input first and then closes the channel. Without this, --batch
    // would wait for more lines until the timeout.
    process.closeWriteChannel();
    Result result;
    // waitForFinished() also returns false when the program could not be started. A program still
    // running after 30 seconds is killed as the QProcess is destroyed.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.error = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Splits at '|' rather than at spaces, so that an argument may hold spaces itself: "10 km|mi"
// becomes "10 km" and "mi". An empty text gives a list of one empty string, not an empty list,
// which run() puts right.
QStringList args(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

bool fullCatalogue()
{
    return Tallimo::Converter().categories().size() >= 25;
}
} // namespace

// The columns must stand in the order in which the row lambda streams its values, and their names
// and types must match the QFETCH lines of run().
void TestCli::run_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // The flag `full` is the first column but the last parameter, so that ordinary rows can leave
    // out both it and the input. QtTest checks each value's type against its column, hence the
    // explicit QByteArray and QString.
    const auto row = [](const char *name, const char *arguments, int status, const char *output, const char *error,
                        const char *input = "", bool full = false) {
        QTest::newRow(name) << full << args(arguments) << QByteArray(input) << status << QString::fromUtf8(output)
                            << QString::fromUtf8(error);
    };
    row("by name", "10|km|mi", 0, "6.21371 miles\n", "");
    row("symbol", "--symbol|10|km|mi", 0, "6.21371 mi\n", "");
    // Options are accepted after the conversion as well as before it.
    row("option after", "10|km|mi|-s", 0, "6.21371 mi\n", "");
    row("whole result", "1|km|m", 0, "1000 meters\n", "");
    row("singular", "1000|m|km", 0, "1 kilometer\n", "");
    // The leading minus must be read as part of the number, not as the start of an option.
    row("negative number", "-2|km|m", 0, "-2000 meters\n", "");
    row("precision", "--precision|3|10|km|mi", 0, "6.21 miles\n", "");
    row("exponent", "1e3|m|km", 0, "1 kilometer\n", "");
    // Without a target the program lists the amount in several common units, one a line and
    // without the source unit: 1 ft is 12 in, and 1/5280 mi gives 0.000189394.
    row("common units", "-s|1|ft", 0,
        "0.0003048 km\n0.3048 m\n30.48 cm\n304.8 mm\n12 in\n0.333333 yd\n0.000189394 mi\n", "");
    row("quantity in one argument", "10 km|mi", 0, "6.21371 miles\n", "");
    row("no space", "10km|mi", 0, "6.21371 miles\n", "");
    row("with to", "10|km|to|mi", 0, "6.21371 miles\n", "");
    row("one argument with to", "10km|to|mi", 0, "6.21371 miles\n", "");
    row("unit of several words", "2|nautical|miles|km", 0, "3.704 kilometers\n", "");
    row("target of several words", "3.704|km|to|nautical|miles", 0, "2 nautical miles\n", "");
    row("rendered amount", "1.5 kilometers|to|m", 0, "1500 meters\n", "");
    // The JSON number keeps full double precision, 6.2137119223733395, while both texts are
    // rounded to six digits as in the plain output.
    row("json", "--json|10|km|mi", 0,
        "{\"number\":6.2137119223733395,\"unit\":2024,\"symbol\":\"mi\",\"description\":\"miles\","
        "\"category\":\"Length\",\"text\":\"6.21371 miles\",\"symbolText\":\"6.21371 mi\","
        "\"from\":{\"number\":10,\"unit\":2007,\"symbol\":\"km\"}}\n",
        "");
    // Non-ASCII symbols are expected as themselves in UTF-8, not as JSON escapes. 1 Å is 1e-10 m,
    // hence 0.0001 µm.
    row("json, non-ASCII", "--json|-p|3|1|\u00c5|\u00b5m", 0,
        "{\"number\":0.0001,\"unit\":2014,\"symbol\":\"\u00b5m\",\"description\":\"micrometers\","
        "\"category\":\"Length\",\"text\":\"0.0001 micrometers\",\"symbolText\":\"0.0001 \u00b5m\","
        "\"from\":{\"number\":1,\"unit\":2030,\"symbol\":\"\u00c5\"}}\n",
        "");
    // From here on, status 1 means that the request was understood but could not be met, and 2
    // that the command line itself was wrong. Either way nothing goes to standard output.
    row("unknown unit", "10|zorkmid|mi", 1, "", "tallimo: unknown unit \"zorkmid\"\n");
    row("below absolute zero", "-300|\u00b0C|K", 1, "", "tallimo: -300 \u00b0C is below absolute zero\n");
    row("unknown target", "10|km|zorkmid", 1, "", "tallimo: unknown unit \"zorkmid\"\n");
    // Letter case is significant in symbols, so KM is refused and only suggested as km, never
    // converted silently.
    row("case matters", "10|KM|mi", 1, "",
        "tallimo: unknown unit \"KM\"\ntallimo: did you mean \"km\" (kilometers, Length)?\n");
    row("misspelt unit", "10|kilometre|mi", 1, "",
        "tallimo: unknown unit \"kilometre\"\ntallimo: did you mean \"kilometer\" (kilometers, Length)?\n");
    row("misspelt target", "10|km|mlies", 1, "",
        "tallimo: unknown unit \"mlies\"\ntallimo: did you mean \"miles\" (miles, Length)?\n");
    row("partial unit", "10|nautical mi|km", 1, "",
        "tallimo: unknown unit \"nautical mi\"\ntallimo: did you mean \"nautical mile\" (nautical miles, Length)?\n");
    row("not a number", "ten|km|mi", 1, "", "tallimo: not a number: \"ten\"\n");
    row("missing unit", "10", 2, "", "tallimo: expected VALUE UNIT [TARGET]; see --help\n");
    row("nothing", "", 2, "", "tallimo: expected VALUE UNIT [TARGET]; see --help\n");
    row("nothing after to", "10|km|to", 2, "", "tallimo: expected a unit after \"to\"\n");
    row("bad precision", "-p|x|1|km", 2, "", "tallimo: --precision takes a number of digits from 1 to 17, not \"x\"\n");
    row("unknown option", "--frobnicate|1|km", 2, "", "tallimo: Unknown option 'frobnicate'.\n");
    row("unknown category", "--units|Lenght", 1, "", "tallimo: unknown category \"Lenght\" (see --categories)\n");
    row("nothing comes close", "--find|xqzwvjxq", 1, "", "tallimo: no unit name comes close to \"xqzwvjxq\"\n");

    // Blank input lines produce neither output nor an error.
    row("batch", "--batch", 0, "6.21371 miles\n30.48 centimeters\n", "", "10 km mi\n\n1 ft to cm\n");
    row("batch symbols", "--batch|-s", 0, "6.21371 mi\n", "", "  10km   mi  \n");
    row("batch goes on after bad lines", "--batch", 1, "6.21371 miles\n3.28084 feet\n",
        "tallimo: line 2: unknown unit \"zorkmid\"\n"
        "tallimo: line 3: unknown unit \"KM\"\n"
        "tallimo: line 3: did you mean \"km\" (kilometers, Length)?\n"
        "tallimo: line 4: expected a target unit, as in \"10 km mi\" or \"10 km to mi\"\n"
        "tallimo: line 5: not a number: \"x\"\n",
        "10 km mi\n10 zorkmid mi\n10 KM mi\n5 km\nx m ft\n1 m ft\n");
    row("batch json", "--batch|--json", 0,
        "{\"line\":2,\"number\":100,\"unit\":2012,\"symbol\":\"cm\",\"description\":\"centimeters\","
        "\"category\":\"Length\",\"text\":\"100 centimeters\",\"symbolText\":\"100 cm\","
        "\"from\":{\"number\":1,\"unit\":2010,\"symbol\":\"m\"}}\n",
        "", "\n1 m cm\n");
    row("batch takes no arguments", "--batch|10|km|mi", 2, "",
        "tallimo: --batch reads conversions from standard input, not from arguments\n");

    // These rows have symbols shared by several units, and the other unit decides the meaning:
    // next to km/h, 10 ms is 10 m/s, or 36 km/h; next to s it is 10 milliseconds, or 0.01 s.
    row("ms next to a speed", "10|ms|km/h", 0, "36 kilometers per hour\n", "", "", true);
    row("ms next to a time", "10|ms|s", 0, "0.01 seconds\n", "", "", true);
    row("g next to a mass", "1000|g|kg", 0, "1 kilogram\n", "", "", true);
    row("N next to a force", "1000|N|to|kilonewtons", 0, "1 kilonewton\n", "", "", true);
    row("number after the word", "Mach 2|km/h", 0, "2469.6 kilometers per hour\n", "", "", true);
    row("units of different categories", "10|km|kg", 1, "", "tallimo: cannot convert km (Length) to kg (Mass)\n", "",
        true);
}

void TestCli::run()
{
    QFETCH(bool, full);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    // The flag is tested first, so the catalogue is looked up only for rows that need it, and a
    // skipped row never starts the program.
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");
    // Turns the single empty string that args() makes of "" back into no arguments at all, as the
    // row "nothing" intends.
    if (arguments == QStringList{QString()})
        arguments.clear();

    const Result result = tallimo(arguments, input);
    // The first failed QCOMPARE leaves the function, so comparing standard error first shows the
    // program's own message instead of a bare status.
    QCOMPARE(result.error, error);
    QCOMPARE(result.output, output);
    QCOMPARE(result.status, status);
}

void TestCli::find_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines"); // the first lines, spaces between columns collapsed

    QTest::newRow("another case") << false << "KM"
                                  << QStringList{"match name id symbol description category",
                                                 "other case km 2007 km kilometers Length"};
    // Swapping the last two letters of "kilometre" gives "kilometer", and that swap counts as a
    // single edit.
    QTest::newRow("misspelt") << false << "kilometre"
                              << QStringList{"match name id symbol description category",
                                             "close, 1 edit kilometer 2007 km kilometers Length"};
    QTest::newRow("prefix") << false << "nautical"
                            << QStringList{"match name id symbol description category",
                                           "prefix nautical mile 2025 nmi nautical miles Length"};
    QTest::newRow("exact first") << false << "mi"
                                 << QStringList{"match name id symbol description category",
                                                "exact mi 2024 mi miles Length"};
    QTest::newRow("ms") << true << "ms"
                        << QStringList{"match name id symbol description category",
                                       "exact ms 9000 m/s meters per second Speed",
                                       "exact ms 11013 ms milliseconds Time"};
    QTest::newRow("g") << true << "g"
                       << QStringList{"match name id symbol description category", "exact g 4010 g grams Mass",
                                      "exact g 14002 g standard gravity Acceleration"};
    // The rank decides the order, not the identifier: 6005 comes before 4026. find() compares line
    // by line, so a change in ranking fails here.
    QTest::newRow("N") << true << "N"
                       << QStringList{"match name id symbol description category",
                                      "exact N 6005 °N Newton Temperature", "exact N 4026 N newtons Mass",
                                      "exact N 15010 N newtons Force"};
}

// --find lists the ranked candidates in aligned columns.
void TestCli::find()
{
    QFETCH(bool, full);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");

    const Result result = tallimo({QStringLiteral("--find"), text});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.error, QString());
    const QStringList written = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Guards the at(i) calls below. The program may list more candidates than the row names.
    QVERIFY(written.size() >= lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(written.at(i).simplified(), lines.at(i));
    // Aligned: every column starts where its heading does.
    const int category = written.first().indexOf(QStringLiteral("category"));
    // Positions are counted in the decoded text, so a symbol such as °N takes two places, not its
    // number of UTF-8 bytes.
    for (const QString &line : written)
        QVERIFY2(line.at(category - 1) == QLatin1Char(' ') && line.at(category) != QLatin1Char(' '), qPrintable(line));
}

// --categories and --units print aligned tables; a category is named by its
// name in any case or by its identifier.
void TestCli::tables()
{
    const Result categories = tallimo({QStringLiteral("--categories")});
    QCOMPARE(categories.status, 0);
    const QStringList rows = categories.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One row for each category, plus the heading.
    QCOMPARE(rows.size(), Tallimo::Converter().categories().size() + 1);
    QVERIFY(rows.first().contains(QRegularExpression(QStringLiteral("^id  name +units  default unit$"))));
    QVERIFY(rows.at(1).contains(QRegularExpression(QStringLiteral("^ *0  Length +33  m \\(meters\\)$"))));
    // This column is aligned to the right: adding 4 moves from the "u" of "units" to its "s",
    // where each count must have its last digit, with a space after it.
    const int units = rows.first().indexOf(QStringLiteral("units")) + 4;
    for (const QString &row : rows)
        QVERIFY2(row.at(units) != QLatin1Char(' ') && row.at(units + 1) == QLatin1Char(' '), qPrintable(row));

    const Result length = tallimo({QStringLiteral("--units"), QStringLiteral("Length")});
    QCOMPARE(length.status, 0);
    QCOMPARE(tallimo({QStringLiteral("--units"), QStringLiteral("length")}).output, length.output);
    QCOMPARE(tallimo({QStringLiteral("--units"), QStringLiteral("0")}).output, length.output);
    const QStringList unitRows = length.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The heading and the 33 units that the category table gave for Length.
    QCOMPARE(unitRows.size(), 34);
    QCOMPARE(unitRows.at(0).simplified(),
             QStringLiteral("id symbol description role names"));
    // Rows are picked by position, with the heading at 0, so a unit added ahead of these moves
    // them.
    QCOMPARE(unitRows.at(8).simplified(),
             QStringLiteral("2007 km kilometers common kilometer, kilometers, km"));
    QCOMPARE(unitRows.at(11).simplified(),
             QStringLiteral("2010 m meters default m, meter, meters"));
    const int names = unitRows.first().indexOf(QStringLiteral("names"));
    for (const QString &row : unitRows)
        QVERIFY2(row.at(names - 1) == QLatin1Char(' ') && row.at(names) != QLatin1Char(' '), qPrintable(row));
}

void TestCli::help()
{
    const Result result = tallimo({QStringLiteral("--help")});
    QCOMPARE(result.status, 0);
    for (const char *text : {"--symbol", "--precision", "--categories", "--units", "--json", "--batch", "--find",
                             "tallimo 10 km mi", "Exit status:"})
        QVERIFY2(result.output.contains(QLatin1String(text)), text);
    // The option works, as manpage() shows, but the help must not mention it.
    QVERIFY(!result.output.contains(QLatin1String("--manpage")));
}

// The manual page comes from the same table as --help: every option of one
// is in the other.
void TestCli::manpage()
{
    const Result page = tallimo({QStringLiteral("--manpage")});
    QCOMPARE(page.status, 0);
    QVERIFY(page.output.startsWith(QLatin1String(".TH TALLIMO 1 ")));
    const Result help = tallimo({QStringLiteral("--help")});
    // Captures the short letter, if there is one, and the long name: "  -s, --symbol" gives "s"
    // and "symbol". The multiline option lets ^ match at the start of every line.
    static const QRegularExpression option(QStringLiteral("^  (?:-(\\w), )?--([a-z-]+)"),
                                           QRegularExpression::MultilineOption);
    int options = 0;
    // The counter is raised in the loop header, so an option passed over by `continue` counts too.
    for (auto it = option.globalMatch(help.output); it.hasNext(); ++options) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2) == QLatin1String("help-all"))
            continue;
        // The page writes hyphens escaped and option names in bold, so --symbol is looked for as
        // \fB\-\-symbol.
        const QString name = QStringLiteral("\\fB\\-\\-") + QString(match.captured(2)).replace('-', "\\-");
        QVERIFY2(page.output.contains(name), qPrintable(name));
        if (!match.captured(1).isEmpty())
            QVERIFY(page.output.contains(QStringLiteral("\\fB\\-") + match.captured(1) + QStringLiteral("\\fR")));
    }
    // If the pattern stopped matching the help's layout, the loop would check nothing and pass;
    // this minimum catches that.
    QVERIFY(options >= 8);
}

// A QCoreApplication without a GUI is enough here. The moc file is included because the Q_OBJECT
// class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
