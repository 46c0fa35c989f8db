// The command-line converter, run as a user would run it.

#include <QProcess>
#include <QTest>

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data();
    void run();
    void help();
};

void TestCli::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const auto args = [](const char *text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
    QTest::newRow("by name") << args("10|km|mi") << 0 << "6.21373 miles\n" << "";
    QTest::newRow("symbol") << args("--symbol|10|km|mi") << 0 << "6.21373 mi\n" << "";
    QTest::newRow("option after") << args("10|km|mi|-s") << 0 << "6.21373 mi\n" << "";
    QTest::newRow("whole result") << args("1|km|m") << 0 << "1000 meters\n" << "";
    QTest::newRow("singular") << args("1000|m|km") << 0 << "1 kilometer\n" << "";
    QTest::newRow("negative number") << args("-2|km|m") << 0 << "-2000 meters\n" << "";
    QTest::newRow("precision") << args("--precision|3|10|km|mi") << 0 << "6.21 miles\n" << "";
    QTest::newRow("exponent") << args("1e3|m|km") << 0 << "1 kilometer\n" << "";
    QTest::newRow("common units") << args("-s|1|ft") << 0
                                  << "0.0003048 km\n0.3048 m\n30.48 cm\n304.8 mm\n12 in\n0.333333 yd\n0.000189394 mi\n"
                                  << "";
    QTest::newRow("unknown unit") << args("10|furlong|mi") << 1 << "" << "tallimo: unknown unit \"furlong\"\n";
    QTest::newRow("unknown target") << args("10|km|furlong") << 1 << "" << "tallimo: unknown unit \"furlong\"\n";
    QTest::newRow("case matters") << args("10|KM|mi") << 1 << "" << "tallimo: unknown unit \"KM\"\n";
    QTest::newRow("not a number") << args("ten|km|mi") << 1 << "" << "tallimo: not a number: \"ten\"\n";
    QTest::newRow("missing unit") << args("10") << 2 << "" << "tallimo: expected VALUE UNIT [TARGET]; see --help\n";
    QTest::newRow("bad precision") << args("-p|x|1|km") << 2 << ""
                                   << "tallimo: --precision takes a number of digits from 1 to 17, not \"x\"\n";
    QTest::newRow("unknown option") << args("--frobnicate|1|km") << 2 << ""
                                    << "tallimo: Unknown option 'frobnicate'.\n";
    QTest::newRow("unknown category") << args("--units|Lenght") << 1 << ""
                                      << "tallimo: unknown category \"Lenght\" (see --categories)\n";
}

void TestCli::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QProcess process;
    process.start(QStringLiteral(TALLIMO_CLI), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), error);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
}

void TestCli::help()
{
    QProcess process;
    process.start(QStringLiteral(TALLIMO_CLI), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(30000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(process.exitCode(), 0);
    for (const char *option : {"--symbol", "--precision", "--categories", "--units", "tallimo 10 km mi"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
