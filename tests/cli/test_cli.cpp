// The command-line converter, run as a user would run it.
//
// Rows marked "full" need units of categories other than length; they are
// skipped while only some categories are built.

#include "support/ratesserver.h"

#include <tallimo/converter.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

// The converter runs as a separate process in each test, so what is checked is its real output,
// messages and exit status. The library is linked just to say what the tables should contain and
// how much of the catalogue is built.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data();
    void run();
    void regionalNames_data();
    void regionalNames();
    void find_data();
    void find();
    void tables();
    void help();
    void manpage();
    void streams_data();
    void streams();
    void networkModule();
    void usersLanguage_data();
    void usersLanguage();
};

namespace
{
// What one run left behind. The status stays -1, which no expected status equals, when the process
// did not start, crashed or ran out of time; both texts are then empty.
struct Result {
    int status = -1;
    QString output;
    QString error;
};

// Runs the converter once and waits for it. The arguments go to the process as a list without a
// shell, so spaces, quotes and control characters arrive as written in the row.
Result tallimo(const QStringList &arguments, const QByteArray &input = QByteArray(),
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    // The environment has to be set before the start; the running process would not see a later
    // change.
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALLIMO_CLI), arguments);
    process.write(input);
    // Ends standard input once what was written is delivered. Without it a --batch run would wait
    // for more lines until the time limit.
    process.closeWriteChannel();
    Result result;
    // Thirty seconds bound a run that hangs. A crash is sorted out here as well, because its exit
    // code would mean nothing.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    // The two channels are read separately, so a test can tell that notes and errors stay out of
    // the output that another program would read.
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.error = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Runs a shell script in which $0 is the converter.
Result shell(const QString &script)
{
    QProcess process;
    // The first argument after the script of sh -c becomes $0. The path of the converter therefore
    // never has to be pasted into the script's text, and quoting it as "$0" is enough even if it
    // holds spaces.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(TALLIMO_CLI)});
    // A script that does not redirect standard input finds it empty instead of waiting for it.
    process.closeWriteChannel();
    Result result;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.error = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Splits a row's arguments at the bars, so that "10 km|mi" is two arguments and "10|km|mi" is
// three. An argument cannot itself contain a bar. An empty text gives a list of one empty string,
// which run() turns into no arguments at all.
QStringList args(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

// Takes 25 categories or more as the complete catalogue. With fewer, the rows marked "full" are
// skipped rather than failing on units that are not there.
bool fullCatalogue()
{
    return Tallimo::Converter().categories().size() >= 25;
}
} // namespace

void TestCli::run_data()
{
    // The order of the columns is the order in which the helper below streams them; a change to
    // one needs the same change to the other.
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // Adds one row with the expected status, output and error text. The input and the "full" mark
    // come last and have defaults, so a row that is "full" must also pass an input, if only an
    // empty one.
    const auto row = [](const char *name, const char *arguments, int status, const char *output, const char *error,
                        const QByteArray &input = QByteArray(), bool full = false) {
        QTest::newRow(name) << full << args(arguments) << input << status << QString::fromUtf8(output)
                            << QString::fromUtf8(error);
    };
    // Without --precision an amount is written with six significant digits: 10 / 1.609344 =
    // 6.2137119... becomes 6.21371.
    row("by name", "10|km|mi", 0, "6.21371 miles\n", "");
    row("symbol", "--symbol|10|km|mi", 0, "6.21371 mi\n", "");
    row("option after", "10|km|mi|-s", 0, "6.21371 mi\n", "");
    // The library's own messages about the missing table stay quiet.
    row("currency without rates", "100|USD|EUR", 1, "",
        "tallimo: no exchange rate for USD (United States Dollar): downloads are switched off "
        "(ORVEL5TALLIMO_NO_DOWNLOAD is set)\n");
    // Qt's own argument, which the application object takes out of the list.
    row("Qt's argument", "-qmljsdebugger=port:1234|10|km|mi", 0, "6.21371 miles\n", "");
    // Here the option and its value are two arguments in the middle of the conversion. Both must
    // be removed, or "port:1234" would be read as part of the unit.
    row("Qt's argument, two dashes", "10|km|--qmljsdebugger|port:1234|mi", 0, "6.21371 miles\n", "");
    row("whole result", "1|km|m", 0, "1000 meters\n", "");
    row("singular", "1000|m|km", 0, "1 kilometer\n", "");
    // A leading minus followed by a digit is an amount, not an option.
    row("negative number", "-2|km|m", 0, "-2000 meters\n", "");
    row("precision", "--precision|3|10|km|mi", 0, "6.21 miles\n", "");
    // Whole amounts exactly, and through the singular where they are one,
    // whatever the precision; so an amount that the digits write as whole.
    row("precision, whole amount", "-p|3|1|km|m", 0, "1000 meters\n", "");
    row("precision, one", "-p|9|1000|m|km", 0, "1 kilometer\n", "");
    // 999.9999999 m is 0.9999999999 km, which six digits write as "1". The unit follows the
    // written figure, hence the singular.
    row("written as one", "999.9999999|m|km", 0, "1 kilometer\n", "");
    row("written as one, symbols", "-s|999.9999999|m|km", 0, "1 km\n", "");
    row("whole amount, symbols", "-s|1|km|mm", 0, "1000000 mm\n", "");
    // Six or fewer digits would turn such a number into an exponent or round it, but a whole
    // amount is written out in full.
    row("whole amount, symbols and precision", "-s|-p|9|1234567|m|m", 0, "1234567 m\n", "");
    // The counterpart of "written as one": twelve digits are enough to show 0.9999999999, so the
    // plural returns.
    row("not written as one", "-p|12|999.9999999|m|km", 0, "0.9999999999 kilometers\n", "");
    row("exponent", "1e3|m|km", 0, "1 kilometer\n", "");
    // The unit that the region prefers for the amount first (in the C
    // locale, every region's: the centimeter for a foot), then the others.
    row("common units", "-s|1|ft", 0,
        "30.48 cm\n0.0003048 km\n0.3048 m\n304.8 mm\n12 in\n0.333333 yd\n0.000189394 mi\n", "");
    row("quantity in one argument", "10 km|mi", 0, "6.21371 miles\n", "");
    row("no space", "10km|mi", 0, "6.21371 miles\n", "");
    row("with to", "10|km|to|mi", 0, "6.21371 miles\n", "");
    row("one argument with to", "10km|to|mi", 0, "6.21371 miles\n", "");
    // The unit and the target both come as loose words. The converter has to find where one name
    // ends and the next begins: "nautical miles" and then "km".
    row("unit of several words", "2|nautical|miles|km", 0, "3.704 kilometers\n", "");
    row("target of several words", "3.704|km|to|nautical|miles", 0, "2 nautical miles\n", "");
    // The converter's own rendered text is accepted as input, so a result can be fed back.
    row("rendered amount", "1.5 kilometers|to|m", 0, "1500 meters\n", "");
    // The number keeps the digits of the double while the two texts are rounded to six. The
    // comparison is by text, so the order of the keys and the numeric unit ids are part of what is
    // promised here.
    row("json", "--json|10|km|mi", 0,
        "{\"number\":6.2137119223733395,\"unit\":2024,\"symbol\":\"mi\",\"description\":\"miles\","
        "\"category\":\"Length\",\"text\":\"6.21371 miles\",\"symbolText\":\"6.21371 mi\","
        "\"from\":{\"number\":10,\"unit\":2007,\"symbol\":\"km\"}}\n",
        "");
    row("json, non-ASCII", "--json|-p|3|1|\u00c5|\u00b5m", 0,
        "{\"number\":0.0001,\"unit\":2014,\"symbol\":\"\u00b5m\",\"description\":\"micrometers\","
        "\"category\":\"Length\",\"text\":\"0.0001 micrometers\",\"symbolText\":\"0.0001 \u00b5m\","
        "\"from\":{\"number\":1,\"unit\":2030,\"symbol\":\"\u00c5\"}}\n",
        "");
    // Status 1 means that the request was understood as one but could not be answered. Standard
    // output stays empty and the reason goes to standard error.
    row("unknown unit", "10|zorkmid|mi", 1, "", "tallimo: unknown unit \"zorkmid\"\n");
    row("below absolute zero", "-300|\u00b0C|K", 1, "", "tallimo: -300 \u00b0C is below absolute zero\n");
    row("unknown target", "10|km|zorkmid", 1, "", "tallimo: unknown unit \"zorkmid\"\n");
    // A unit that matches in just one other case is used, with a note on standard error. The
    // status stays 0 and the output is the same as for the right spelling.
    row("another case", "10|KM|mi", 0, "6.21371 miles\n", "tallimo: taking \"KM\" as \"km\" (kilometers)\n");
    row("target in another case", "10|km|MILES", 0, "6.21371 miles\n",
        "tallimo: taking \"MILES\" as \"miles\" (miles)\n");
    // Ignoring case, "MM" fits both the millimeter and the megameter, which differ by a factor of
    // 1e9. The converter refuses and names both instead of choosing.
    row("another case, several units", "10|MM|m", 1, "",
        "tallimo: unknown unit \"MM\"\ntallimo: did you mean \"mm\" (millimeters, Length) or \"Mm\" (megameters, Length)?\n");
    // The British spelling counts as a proper name, so no note is written, unlike for a real
    // misspelling.
    row("British spelling", "10|kilometres|miles", 0, "6.21371 miles\n", "");
    // "gm" is the gram of recipes: in another case it would be the gigameter.
    row("gm", "100|gm|oz", 0, "3.5274 ounces\n", "", QByteArray(), true);
    row("light years", "4.2|light|years|km", 0, "3.97351e+13 kilometers\n", "", QByteArray(), true);
    // The degree sign may stand apart from its letter, as a separate argument, on both sides of
    // the conversion.
    row("degree sign apart", "20|\u00b0|C|\u00b0|F", 0, "68 degrees Fahrenheit\n", "", QByteArray(), true);
    // The mark is tied to the euro at the fixed rate of 1.95583, so 50 euros give 97.7915 without
    // a downloaded table. That is why this row works with downloads switched off while dollars do
    // not.
    row("price", "\u20ac50|DEM", 0, "97.7915 marks\n", "", QByteArray(), true);
    // The schilling has a fixed rate too, 13.7603 to the euro. The code stands before the amount,
    // and the whole request is one argument.
    row("price with a code, to", "EUR 100 to ATS", 0, "1376.03 schillings\n", "", QByteArray(), true);
    row("Deutsche Mark as DM", "100|DM|EUR", 0, "51.1292 euros\n", "", QByteArray(), true);
    // The country's name picks the gallon: 3.785411784 / 4.54609 = 0.832674.
    row("gallons by their country", "1|US|gallon|to|UK|gallons", 0, "0.832674 gallons (imperial)\n", "",
        QByteArray(), true);
    row("misspelt target after to", "10 km to mlies", 0, "6.21371 miles\n", "tallimo: taking \"mlies\" as \"miles\"\n");
    row("misspelt unit", "10|kilometr|mi", 0, "6.21371 miles\n", "tallimo: taking \"kilometr\" as \"kilometer\"\n");
    // A close misspelling is corrected with a note and status 0. The next row shows the other
    // outcome, a suggestion with status 1 and no result.
    row("misspelt target", "10|km|mlies", 0, "6.21371 miles\n", "tallimo: taking \"mlies\" as \"miles\"\n");
    row("misspelt target, no obvious fix", "10|km|yrad", 1, "",
        "tallimo: unknown unit \"yrad\"\ntallimo: did you mean \"yard\" (yards, Length)?\n");
    // The beginning of a name is not enough to convert with; it earns a suggestion.
    row("partial unit", "10|nautical mi|km", 1, "",
        "tallimo: unknown unit \"nautical mi\"\ntallimo: did you mean \"nautical mile\" (nautical miles, Length)?\n");
    row("not a number", "ten|km|mi", 1, "", "tallimo: not a number: \"ten\"\n");
    // Status 2 marks a command line that is malformed, as opposed to the status 1 of a request
    // that fails.
    row("missing unit", "10", 2, "", "tallimo: expected VALUE UNIT [TARGET]; see --help\n");
    // The empty text stands for a call without arguments; run() clears the list.
    row("nothing", "", 2, "", "tallimo: expected VALUE UNIT [TARGET]; see --help\n");
    row("nothing after to", "10|km|to", 2, "", "tallimo: expected a unit after \"to\"\n");
    // Seventeen significant digits are enough to tell any two doubles apart, which makes them a
    // natural upper bound.
    row("bad precision", "-p|x|1|km", 2, "", "tallimo: --precision takes a number of digits from 1 to 17, not \"x\"\n");
    row("unknown option", "--frobnicate|1|km", 2, "", "tallimo: Unknown option 'frobnicate'.\n");
    // A misspelt category gets the names that come close, as a unit name does.
    row("unknown category", "--units|Lenght", 1, "",
        "tallimo: unknown category \"Lenght\" (see --categories); did you mean \"Length\"?\n");
    // Three categories begin with the typed letters, so they are listed and none is chosen.
    row("category begun", "--units|therm", 1, "",
        "tallimo: unknown category \"therm\" (see --categories); did you mean \"Thermal Conductivity\", "
        "\"Thermal Flux Density\" or \"Thermal Generation\"?\n");
    row("category far from any", "--units|Zorkmids", 1, "", "tallimo: unknown category \"Zorkmids\" (see --categories)\n");
    // --list acts as another name for --categories, and the message uses the latter.
    row("list", "--list|extra", 2, "", "tallimo: unexpected \"extra\" after --categories\n");
    row("nothing comes close", "--find|xqzwvjxq", 1, "", "tallimo: no unit name comes close to \"xqzwvjxq\"\n");

    // Natural queries.
    row("whole query in one argument", "10 km mi", 0, "6.21371 miles\n", "");
    // "in" joins the amount and the target here, although it is also the symbol of the inch. The
    // next rows fix how the two are told apart.
    row("with in", "10|km|in|mi", 0, "6.21371 miles\n", "");
    row("with an arrow", "10|km|->|mi", 0, "6.21371 miles\n", "");
    // With nothing after it, "in" must be the target unit: 1 / 0.0254 = 39.3701.
    row("in as a unit", "1|m|in", 0, "39.3701 inches\n", "");
    // The first "in" follows the amount and is the inch; the second joins it to the target.
    row("in as a unit and a word", "1|in|in|cm", 0, "2.54 centimeters\n", "");
    row("target of several words, no to", "3.704|km|nautical|miles", 0, "2 nautical miles\n", "");
    // The extra word is reported together with the conversion that was recognised before it, so
    // the user sees where the reading stopped.
    row("extra argument", "10|km|mi|extra", 2, "", "tallimo: unexpected \"extra\" after the conversion \"10 km mi\"\n");
    row("extra argument with --find", "--find|km|10|km|mi", 2, "", "tallimo: unexpected \"10 km mi\" after --find\n");
    row("extra argument with --categories", "--categories|extra", 2, "",
        "tallimo: unexpected \"extra\" after --categories\n");
    // Sums, fractions and mixed results, in units whose figures are exact.
    row("sum", "5|ft|11|in|cm", 0, "180.34 centimeters\n", "");
    // The prime and double prime stand for feet and inches: 5 * 12 + 11 = 71 inches, times 2.54 is
    // 180.34.
    row("sum with marks", "5'11\"|cm", 0, "180.34 centimeters\n", "");
    // The parts of a sum may have different units: 200 + 30 = 230 cm, divided by 2.54 is 90.5512.
    row("sum with plus", "2|m|+|30|cm|in", 0, "90.5512 inches\n", "");
    row("fraction", "1/2|in|cm", 0, "1.27 centimeters\n", "");
    // The mixed number is one argument with a space inside: 1.5 feet are 18 inches.
    row("mixed number", "1 1/2|ft|in", 0, "18 inches\n", "");
    row("vulgar fraction", "\u00be|ft|in", 0, "9 inches\n", "");
    // A target joined with plus signs splits the result: 180 / 2.54 = 70.8661 inches, of which 60
    // make 5 feet and 10.8661 remain.
    row("mixed result", "180|cm|ft+in", 0, "5 feet 10.8661 inches\n", "");
    row("mixed result, symbols", "-s|180|cm|ft+in", 0, "5 ft 10.8661 in\n", "");
    // A rest of zero is still written, so the number of parts follows the target and not the
    // amount.
    row("mixed result, whole", "72|in|ft+in", 0, "6 feet 0 inches\n", "");
    // The sign is written once, in front, and applies to the whole: -18 inches are minus (1 foot 6
    // inches). One foot keeps the singular with a minus too.
    row("mixed result, negative", "-18|in|ft+in", 0, "-1 foot 6 inches\n", "");
    // A rest written as a whole unit of the part before it is carried.
    row("mixed result, carried", "1.9999999|h|h+min", 0, "2 hours 0 minutes\n", "", "", true);
    // Six digits would write the seconds as 60. They are carried into the minutes, which then
    // reach 60 themselves and are carried into the hours.
    row("mixed result, carried twice", "3599.9999999|s|h+min+s", 0, "1 hour 0 minutes 0 seconds\n", "", "",
        true);
    row("mixed result, carried, negative", "-119.9999999|min|h+min", 0, "-2 hours 0 minutes\n", "", "", true);
    // A foot is 12.000000000000002 inches in doubles: a rest written "12" fills it.
    row("mixed result, carried into a part a little over its size", "71.9999999|in|ft+in", 0, "6 feet 0 inches\n",
        "");
    // 0.9999999 * 60 = 59.999994 minutes. Nine digits show that this is less than 60, so nothing
    // is carried; the carry depends on the figure as written.
    row("mixed result, not carried with more digits", "-p|9|1.9999999|h|h+min", 0, "1 hour 59.999994 minutes\n",
        "", "", true);
    // The whole parts are taken from the largest unit down, so a target that starts with the
    // smaller one is refused.
    row("mixed result in the wrong order", "1|m|in+ft", 1, "",
        "tallimo: a mixed result names units of one kind from the largest down, as in ft+in, lb+oz, st+lb or "
        "h+min+s, not \"in+ft\"\n");
    // Numbers out of range, signs, and what messages show of the input.
    row("result out of range", "1e308|km|mm", 1, "", "tallimo: out of range: 1e+308 km is too large in mm\n");
    // This amount is itself beyond the largest double, about 1.8e308, so the message quotes the
    // text as typed. In the row above the amount fits, and overflows only through the factor of
    // 1e6 from km to mm.
    row("input out of range", "1e400|m|km", 1, "", "tallimo: out of range: \"1e400\"\n");
    row("negative infinity", "-inf|m|km", 0, "-infinity km\n", "");
    // JSON has no infinity: the number is null, the texts say what it is.
    row("negative infinity, json", "--json|--|-inf|km|m", 0,
        "{\"number\":null,\"unit\":2010,\"symbol\":\"m\",\"description\":\"meters\",\"category\":\"Length\","
        "\"text\":\"-infinity m\",\"symbolText\":\"-infinity m\",\"from\":{\"number\":null,\"unit\":2007,"
        "\"symbol\":\"km\"}}\n",
        "");
    // The minus must survive the vulgar fraction: -0.5 foot is -6 inches.
    row("negative fraction", "-\u00bd|ft|in", 0, "-6 inches\n", "");
    row("option value missing", "--units", 2, "", "tallimo: missing value after \"--units\"\n");
    // The missing value is noticed even after a complete conversion, and that conversion is not
    // carried out.
    row("option value missing after a conversion", "1|m|km|--precision", 2, "",
        "tallimo: missing value after \"--precision\"\n");
    // Qt's command-line parser can bring a --help-all option of its own; here it has to be
    // unknown, like a mistyped one.
    row("no --help-all", "--help-all", 2, "", "tallimo: Unknown option 'help-all'.\n");
    // The escape character is shown as \x1b, so that quoting the input cannot clear or recolour
    // the user's terminal.
    row("escape sequence", "10|km\x1b[2J|mi", 1, "", "tallimo: unknown unit \"km\\x1b[2J\"\n");
    // A long name is cut in the message and ends in an ellipsis, which keeps the message to a
    // readable length.
    row("long name cut", "10|xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|mi",
        1, "", "tallimo: unknown unit \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\"\n");
    // With --json the failure is reported twice: as an object with a fixed code for programs on
    // standard output, and as the usual sentence on standard error.
    row("json error", "--json|10|zorkmid|mi", 1,
        "{\"error\":{\"code\":\"unknown-unit\",\"message\":\"unknown unit \\\"zorkmid\\\"\"}}\n",
        "tallimo: unknown unit \"zorkmid\"\n");
    // Whole parts computed exactly from the amount, written in full, at any
    // magnitude up to 2^53 of the last unit.
    row("mixed result, large", "-p|17|1e14|in|ft+in", 0, "8333333333333 feet 4 inches\n", "");
    // 12 * 833333333333 = 9999999999996, so 4 inches remain. Six digits would hide both the last
    // feet and the rest, which is why the whole part is written in full.
    row("mixed result, large, default precision", "1e13|in|ft+in", 0, "833333333333 feet 4 inches\n", "");
    row("mixed result, large, the rest exact", "1e12|in|ft+in", 0, "83333333333 feet 4 inches\n", "");
    // The amount is in the middle unit: 1e14 feet are 33333333333333 yards with 1 foot over, and
    // no inches.
    row("mixed result, large, from a larger unit", "1e14|ft|yd+ft+in", 0, "33333333333333 yards 1 foot 0 inches\n",
        "");
    // 277777777 hours are 999999997200 s; the 2800 s left are 46 minutes and 40 seconds.
    row("mixed result, large, three parts", "-s|1e12|s|h+min+s", 0, "277777777 h 46 min 40 s\n", "");
    row("mixed result, large, from another unit", "1e14|m|ft+in", 0, "328083989501312 feet 4.03149 inches\n", "");
    // A mixed result has an array of parts in place of the single number and unit. The source is
    // still described under "from".
    row("json mixed result, large", "--json|1e14|in|ft+in", 0,
        "{\"parts\":[{\"number\":8333333333333,\"unit\":2022,\"symbol\":\"ft\"},{\"number\":4,\"unit\":2021,"
        "\"symbol\":\"in\"}],\"category\":\"Length\",\"text\":\"8333333333333 feet 4 inches\",\"symbolText\":"
        "\"8333333333333 ft 4 in\",\"from\":{\"number\":1e+14,\"unit\":2021,\"symbol\":\"in\"}}\n",
        "");
    // The rest is the double nearest 10.8661417322834645669...: 180 cm is
    // 18000/254 in, less 60.
    row("json mixed result", "--json|180|cm|ft+in", 0,
        "{\"parts\":[{\"number\":5,\"unit\":2022,\"symbol\":\"ft\"},{\"number\":10.866141732283465,\"unit\":2021,"
        "\"symbol\":\"in\"}],\"category\":\"Length\",\"text\":\"5 feet 10.8661 inches\",\"symbolText\":\"5 ft 10.8661 in\","
        "\"from\":{\"number\":180,\"unit\":2012,\"symbol\":\"cm\"}}\n",
        "");

    // Output line N answers input line N: a blank line answers with an empty one.
    row("batch", "--batch", 0, "6.21371 miles\n\n30.48 centimeters\n", "", "10 km mi\n\n1 ft to cm\n");
    // Spaces around and between the words of a line do not matter.
    row("batch symbols", "--batch|-s", 0, "6.21371 mi\n", "", "  10km   mi  \n");
    row("batch goes on after bad lines", "--batch", 1, "6.21371 miles\n\n6.21371 miles\n\n3.28084 feet\n",
        "tallimo: line 2: unknown unit \"zorkmid\"\n"
        "tallimo: line 3: taking \"KM\" as \"km\" (kilometers)\n"
        "tallimo: line 4: not a number: \"x\"\n",
        "10 km mi\n10 zorkmid mi\n10 KM mi\nx m ft\n1 m ft\n");
    // A comment line is answered with an empty line like a blank one. Quotes of both kinds keep
    // words together. A line without a target gives its results on one line, joined by semicolons,
    // because a line for each would break the pairing with the input.
    row("batch comments, quotes, no target", "--batch|-s", 0,
        "\n18.52 km\n\n\n2 ft 6 in\n273.15 K; 32 \u00b0F\n", "",
        "# lengths\n10 \"nautical miles\" km\n  # indented comment\n\n30 in 'ft+in'\n0 \u00b0C\n", true);
    // The error object carries the number of its line, so a reader of the output alone can tell
    // which request failed.
    row("batch json errors", "--batch|--json", 1,
        "{\"line\":1,\"error\":{\"code\":\"bad-number\",\"message\":\"not a number: \\\"x\\\"\"}}\n"
        "{\"line\":2,\"error\":{\"code\":\"cannot-convert\",\"message\":\"cannot convert m (Length) to s (Time)\"}}\n",
        "tallimo: line 1: not a number: \"x\"\ntallimo: line 2: cannot convert m (Length) to s (Time)\n",
        "x m ft\n1 m s\n", true);
    // The input holds a zero byte, hence the explicit length of 10; built from the literal alone
    // it would end at the k. The message shows the byte as \x00, and the suggestion still finds
    // "km".
    row("batch control characters", "--batch", 1, "\n",
        "tallimo: line 1: unknown unit \"k\\x00m\"\ntallimo: line 1: did you mean \"km\" (kilometers, Length)?\n",
        QByteArray("10 k\0m mi\n", 10));
    // An object is written even for a blank line, holding nothing but its number, so each output
    // line is valid JSON.
    row("batch json", "--batch|--json", 0,
        "{\"line\":1}\n{\"line\":2,\"number\":100,\"unit\":2012,\"symbol\":\"cm\",\"description\":\"centimeters\","
        "\"category\":\"Length\",\"text\":\"100 centimeters\",\"symbolText\":\"100 cm\","
        "\"from\":{\"number\":1,\"unit\":2010,\"symbol\":\"m\"}}\n",
        "", "\n1 m cm\n");
    row("batch json, comments", "--batch|--json", 0, "{\"line\":1}\n{\"line\":2}\n{\"line\":3}\n", "",
        "# nothing\n   \n\t# indented\n");
    // A currency without a rate answers with an error object, like any failure.
    row("json currency without rates", "--json|100|USD|EUR", 1,
        "{\"error\":{\"code\":\"no-exchange-rate\",\"message\":\"no exchange rate for USD (United States Dollar): "
        "downloads are switched off (ORVEL5TALLIMO_NO_DOWNLOAD is set)\"}}\n",
        "tallimo: no exchange rate for USD (United States Dollar): downloads are switched off "
        "(ORVEL5TALLIMO_NO_DOWNLOAD is set)\n", "", true);
    // The dollar needs the missing table while the mark has its fixed rate: 100 / 1.95583 =
    // 51.1292. Without a table there is no date to report, so rateDate is null and the rate is not
    // called stale.
    row("batch json currency without rates", "--batch|--json", 1,
        "{\"line\":1,\"error\":{\"code\":\"no-exchange-rate\",\"message\":\"no exchange rate for USD (United States "
        "Dollar): downloads are switched off (ORVEL5TALLIMO_NO_DOWNLOAD is set)\"}}\n"
        "{\"line\":2,\"number\":51.12918811962185,\"unit\":8000,\"symbol\":\"EUR\",\"description\":\"Euro\","
        "\"category\":\"Currency\",\"text\":\"51.1292 euros\",\"symbolText\":\"51.1292 EUR\","
        "\"from\":{\"number\":100,\"unit\":8006,\"symbol\":\"DEM\"},\"rateDate\":null,\"rateStale\":false}\n",
        "tallimo: line 1: no exchange rate for USD (United States Dollar): downloads are switched off "
        "(ORVEL5TALLIMO_NO_DOWNLOAD is set)\n",
        "100 USD EUR\n100 DEM EUR\n", true);
    // Conversions have one source at a time; arguments beside --batch are a usage error and not an
    // extra line.
    row("batch takes no arguments", "--batch|10|km|mi", 2, "",
        "tallimo: --batch reads conversions from standard input, not from arguments\n");

    // "ms" names both meters per second and milliseconds. The target decides: km/h asks for a
    // speed, so 10 * 3.6 = 36, while the next row asks for a time.
    row("ms next to a speed", "10|ms|km/h", 0, "36 kilometers per hour\n", "", "", true);
    row("ms next to a time", "10|ms|s", 0, "0.01 seconds\n", "", "", true);
    row("g next to a mass", "1000|g|kg", 0, "1 kilogram\n", "", "", true);
    // "N" is the name of three units, as find_data() shows; the target picks the force.
    row("N next to a force", "1000|N|to|kilonewtons", 0, "1 kilonewton\n", "", "", true);
    // The number may follow the word for Mach. The expected figure puts it at 343 m/s: 2 * 343 *
    // 3.6 = 2469.6.
    row("number after the word", "Mach 2|km/h", 0, "2469.6 kilometers per hour\n", "", "", true);
    row("units of different categories", "10|km|kg", 1, "", "tallimo: cannot convert km (Length) to kg (Mass)\n", "",
        true);
    row("sum across categories", "5|ft|3|kg|cm", 1, "", "tallimo: cannot add ft (Length) and kg (Mass)\n", "", true);
    // The name is several unquoted words and the target a single letter, with no joining word
    // between them.
    row("unquoted name of several words", "212|degrees|Fahrenheit|C", 0, "100 degrees Celsius\n", "", "", true);
    row("below absolute zero", "-300|C|K", 1, "", "tallimo: -300 \u00b0C is below absolute zero\n", "", true);
    // The capital L is accepted here although test_volume.cpp shows that the volume category has
    // no such name.
    row("spellings", "5|L|mL", 0, "5000 milliliters\n", "", "", true);
    // 5000 = 3600 + 23 * 60 + 20.
    row("hours, minutes, seconds", "5000|s|h+min+s", 0, "1 hour 23 minutes 20 seconds\n", "", "", true);
    // The same ambiguous name stands on both sides, and the note about its meaning is written
    // once.
    row("fraction of a cup", "1/2|cup|to|cup", 0, "0.5 cups\n", "tallimo: taking \"cup\" as the US cup (236.588 mL)\n",
        "", true);
    // The rates and moments: a network speed as a transfer, torques, flows,
    // and revolutions per minute as a frequency or an angular speed, as the
    // target decides.
    row("data rate", "100|Mbps|MB/s", 0, "12.5 megabytes per second\n", "", "", true);
    // A pace is time per distance, so the conversion to a speed takes the reciprocal: 60 / 5 = 12.
    // A mere factor between the units could not do it.
    row("pace to speed", "5|min/km|km/h", 0, "12 kilometers per hour\n", "", "", true);
    row("speed to pace", "10|km/h|min/km", 0, "6 minutes per kilometer\n", "", "", true);
    // Pure gold is 24 karat: 18 / 24 = 75 percent.
    row("proportion", "18|karat|%", 0, "75 percent\n", "", "", true);
    row("parts per million", "0.5|%|ppm", 0, "5000 parts per million\n", "", "", true);
    row("torque", "100|lbf\u00b7ft|N\u00b7m", 0, "135.582 newton meters\n", "", "", true);
    row("flow", "10|gpm|L/min", 0, "37.8541 liters per minute\n", "", "", true);
    // A revolution per minute is read as a count of turns for hertz, 3000 / 60 = 50, and as an
    // angle for rad/s, 50 * 2 * pi = 314.159.
    row("rpm as a frequency", "3000|rpm|Hz", 0, "50 hertz\n", "", "", true);
    row("rpm as an angular speed", "3000|rpm|rad/s", 0, "314.159 radians per second\n", "", "", true);
}

void TestCli::run()
{
    QFETCH(bool, full);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    // The skip comes before the process is started, so a partial build does not spend time on such
    // rows.
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");
    // args() gives one empty argument for an empty text, which is not the same as a call without
    // arguments.
    if (arguments == QStringList{QString()})
        arguments.clear();

    // No downloads, and a data directory of the test's own, however the
    // test is started.
    const QTemporaryDir data;
    // The directory is removed when the row ends, so nothing one row might store is seen by the
    // next.
    QVERIFY(data.isValid());
    // The rest of the caller's environment is kept; the converter may need it to find its
    // libraries.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVEL5TALLIMO_NO_DOWNLOAD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const Result result = tallimo(arguments, input, environment);
    // The error text is compared first. A failed comparison ends the row, so an unexpected failure
    // shows the converter's own message in the log and not just a differing status.
    QCOMPARE(result.error, error);
    QCOMPARE(result.output, output);
    QCOMPARE(result.status, status);
}

void TestCli::regionalNames_data()
{
    QTest::addColumn<QStringList>("locale"); // the locale variables set; LANGUAGE, LC_ALL, LC_MEASUREMENT, LANG are unset first
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // The C locale has no country, and the rows below expect the US measures from it.
    const QStringList c{QStringLiteral("LC_ALL=C.UTF-8")};
    const QStringList us{QStringLiteral("LC_ALL=en_US.UTF-8")};
    const QStringList gb{QStringLiteral("LC_ALL=en_GB.UTF-8")};
    const auto args = [](const char *text) { return QString::fromUtf8(text).split(QLatin1Char('|')); };
    // These notes are shared by the C and the US rows, which must give the same text. A note
    // states the size that was chosen, so the user can see which measure was meant.
    const QString usCup = QStringLiteral("tallimo: taking \"cup\" as the US cup (236.588 mL)\n");
    const QString usTablespoon = QStringLiteral("tallimo: taking \"tbsp\" as the US tablespoon (14.7868 mL)\n");

    // Cups and spoons of one country: three quarters of a cup make 12 tablespoons.
    QTest::newRow("cup to tablespoons, C") << c << args("3/4 cup|tbsp") << "12 U.S. tablespoons\n"
                                           << usCup + usTablespoon;
    // Both names follow the same country: 0.75 * 236.588 / 14.7868 = 12. Mixing a US cup with a
    // metric spoon would give a broken figure.
    QTest::newRow("cup to tablespoons, US") << us << args("3/4 cup|tbsp") << "12 U.S. tablespoons\n"
                                            << usCup + usTablespoon;
    // Metric cup and spoon: 0.75 * 250 / 15 = 12.5.
    QTest::newRow("cup to tablespoons, GB")
        << gb << args("3/4 cup|tbsp") << "12.5 tablespoons\n"
        << "tallimo: taking \"cup\" as the metric cup (250 mL)\ntallimo: taking \"tbsp\" as the metric tablespoon "
           "(15 mL)\n";
    // The Australian tablespoon is 20 mL where the British row has 15, so one whole cup makes 250
    // / 20 = 12.5.
    QTest::newRow("cup to tablespoons, AU")
        << QStringList{QStringLiteral("LC_ALL=en_AU.UTF-8")} << args("1 cup|tbsp") << "12.5 Australian tablespoons\n"
        << "tallimo: taking \"cup\" as the metric cup (250 mL)\ntallimo: taking \"tbsp\" as the Australian "
           "tablespoon (20 mL)\n";
    QTest::newRow("pint, GB") << gb << args("1|pint|mL") << "568.261 milliliters\n"
                              << "tallimo: taking \"pint\" as the imperial pint (568.261 mL)\n";
    QTest::newRow("pint, C") << c << args("1|pint|mL") << "473.176 milliliters\n"
                             << "tallimo: taking \"pint\" as the US liquid pint (473.176 mL)\n";
    // Canada is expected to use the imperial gallon, not the US one.
    QTest::newRow("gallon, CA") << QStringList{QStringLiteral("LC_ALL=en_CA.UTF-8")} << args("1|gallon|L")
                                << "4.54609 liters\n"
                                << "tallimo: taking \"gallon\" as the imperial gallon (4.54609 L)\n";
    QTest::newRow("ton, GB") << gb << args("1|ton|kg") << "1016.05 kilograms\n"
                             << "tallimo: taking \"ton\" as the long ton (1016.05 kg)\n";
    // LC_MEASUREMENT decides where LC_ALL is not set, whatever the language.
    QTest::newRow("ton, measurement locale DE")
        << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_MEASUREMENT=de_DE.UTF-8")}
        << args("1|ton|kg") << "1000 kilograms\n"
        << "tallimo: taking \"ton\" as the metric ton (1000 kg)\n";
    // The language variable says C and the measurement variable says Britain; the latter wins, or
    // the pint would be the US one.
    QTest::newRow("pint, measurement locale GB")
        << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_MEASUREMENT=en_GB.UTF-8")}
        << args("1|pint|mL") << "568.261 milliliters\n"
        << "tallimo: taking \"pint\" as the imperial pint (568.261 mL)\n";
    // The names that say which unit they mean, read alike everywhere.
    QTest::newRow("US cup, GB") << gb << args("1|US cup|mL") << "236.588 milliliters\n" << "";
    // Names that state their country give no note, and the locale has no say in them.
    QTest::newRow("imperial pint, C") << c << args("1|imperial pint|mL") << "568.261 milliliters\n" << "";
    QTest::newRow("short ton, GB") << gb << args("1|short ton|kg") << "907.185 kilograms\n" << "";
    // One meaning everywhere: the mechanical horsepower, the food Calorie;
    // the metric horsepower by its own names.
    QTest::newRow("hp") << c << args("1|hp|W") << "745.7 watts\n" << "";
    QTest::newRow("hp, GB") << gb << args("1|hp|W") << "745.7 watts\n" << "";
    QTest::newRow("PS") << c << args("1|PS|W") << "735.499 watts\n" << "";
    // "ch" is read as the metric horsepower because the target is a power.
    QTest::newRow("ch next to a power") << c << args("1|ch|W") << "735.499 watts\n" << "";
    // The capital marks the food Calorie of 4184 joules: 500 * 4.184 = 2092 kJ.
    QTest::newRow("Calories") << c << args("500|Calories|kJ") << "2092 kilojoules\n" << "";
    QTest::newRow("therm") << c << args("1|therm|kWh") << "29.3001 kilowatt-hours\n" << "";
    // Without a target, the region's preferred unit first; --for a usage,
    // the unit preferred for it.
    QTest::newRow("miles first, US") << us << args("10|km") << "6.21371 miles\n10000 meters\n1000000 centimeters\n"
                                                              "10000000 millimeters\n393701 inches\n32808.4 feet\n"
                                                              "10936.1 yards\n" << "";
    // A usage can lead to a mixed result without one being asked for. The same usage in the German
    // row below gives plain centimeters.
    QTest::newRow("person height, US") << us << args("--for|person-height|180|cm") << "5 feet 10.8661 inches\n" << "";
    QTest::newRow("person height, DE")
        << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_MEASUREMENT=de_DE.UTF-8")}
        << args("--for|person-height|1.8|m") << "180 centimeters\n" << "";
    QTest::newRow("weather, US") << us << args("--for|weather|20|C") << "68 degrees Fahrenheit\n" << "";
    // The usage and the amount together choose the unit: for 50 meters of road the answer is in
    // yards, 50 / 0.9144 = 54.6807.
    QTest::newRow("road, GB") << gb << args("--for|road|50|m") << "54.6807 yards\n" << "";
}

// What a customary name means follows the locale of measurements, with a
// note; the figures are what each country's measures give.
void TestCli::regionalNames()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, error);
    // The whole table depends on units beyond length, so there is no mark per row as in
    // run_data().
    if (!fullCatalogue())
        QSKIP("needs the full catalogue");

    const QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The caller's locale variables are removed before the row's own are set. A leftover LC_ALL
    // would override the LANG or LC_MEASUREMENT that a row wants to test.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MEASUREMENT", "LANG"})
        environment.remove(QLatin1String(variable));
    // A setting is cut at its first equals sign; what follows is the value, even if it held
    // another one.
    for (const QString &setting : locale)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("ORVEL5TALLIMO_NO_DOWNLOAD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const Result result = tallimo(arguments, QByteArray(), environment);
    QCOMPARE(result.error, error);
    QCOMPARE(result.output, output);
    // Choosing a meaning for an ambiguous name counts as success, so the status is 0 in each row,
    // with or without a note.
    QCOMPARE(result.status, 0);
}

void TestCli::find_data()
{
    // The text is the search and the lines are the start of the expected table, heading included.
    // The "full" mark works as in run_data().
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines"); // the first lines, spaces between columns collapsed

    QTest::newRow("another case") << false << "KM"
                                  << QStringList{"match name id symbol description category",
                                                 "other case km 2007 km kilometers Length"};
    // The swapped "re" counts as one edit. This is the search's own view; as a unit in a
    // conversion the British spelling is accepted without remark.
    QTest::newRow("misspelt") << false << "kilometre"
                              << QStringList{"match name id symbol description category",
                                             "close, 1 edit kilometer 2007 km kilometers Length"};
    QTest::newRow("prefix") << false << "nautical"
                            << QStringList{"match name id symbol description category",
                                           "prefix nautical mile 2025 nmi nautical miles Length"};
    QTest::newRow("exact first") << false << "mi"
                                 << QStringList{"match name id symbol description category",
                                                "exact mi 2024 mi miles Length"};
    // A name shared by several categories lists them all as exact. Their order is fixed too: the
    // speed comes before the time.
    QTest::newRow("ms") << true << "ms"
                        << QStringList{"match name id symbol description category",
                                       "exact ms 9000 m/s meters per second Speed",
                                       "exact ms 11013 ms milliseconds Time"};
    QTest::newRow("g") << true << "g"
                       << QStringList{"match name id symbol description category", "exact g 4010 g grams Mass",
                                      "exact g 14002 g standard gravity Acceleration"};
    // Three units answer to "N". The symbol column tells the temperature apart, and the category
    // column the other two.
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
    // The text ends in a newline, which would leave an empty last entry; it is dropped so that the
    // entries are table rows.
    const QStringList written = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // More lines may follow than the row lists, so candidates of lower rank can change without
    // touching the data. The check also keeps the loop below within bounds.
    QVERIFY(written.size() >= lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(written.at(i).simplified(), lines.at(i));
    // Aligned: every column starts where its heading does.
    const int category = written.first().indexOf(QStringLiteral("category"));
    // The category is the last column and starts under its heading: a space just before that
    // position and none at it.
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
    // One row per category plus the heading. The count comes from the library, so the test holds
    // for a partial catalogue too.
    QCOMPARE(rows.size(), Tallimo::Converter().categories().size() + 1);
    QVERIFY(rows.first().contains(QRegularExpression(QStringLiteral("^id  name +units  default unit$"))));
    // The unit counts are the library's, so that a new unit changes no row here.
    const int lengthUnits = int(Tallimo::Converter().category(Tallimo::LengthCategory).units().size());
    QVERIFY(rows.at(1).contains(
        QRegularExpression(QStringLiteral("^ *0  Length +%1  m \\(meters\\)$").arg(lengthUnits))));
    // Numbers are aligned to the right, so the column is checked at its end: "units" has five
    // letters, and the last is four places after the first.
    const int units = rows.first().indexOf(QStringLiteral("units")) + 4;
    // The last digit must stand under the "s" of the heading, with a space after it.
    for (const QString &row : rows)
        QVERIFY2(row.at(units) != QLatin1Char(' ') && row.at(units + 1) == QLatin1Char(' '), qPrintable(row));

    const Result length = tallimo({QStringLiteral("--units"), QStringLiteral("Length")});
    QCOMPARE(length.status, 0);
    // A category can be named in another case or by its number, 0 for length; the three outputs
    // must be identical.
    QCOMPARE(tallimo({QStringLiteral("--units"), QStringLiteral("length")}).output, length.output);
    QCOMPARE(tallimo({QStringLiteral("--units"), QStringLiteral("0")}).output, length.output);
    const QStringList unitRows = length.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(unitRows.size(), lengthUnits + 1);
    QCOMPARE(unitRows.at(0).simplified(),
             QStringLiteral("id symbol description role names"));
    // Row 0 is the heading, so row 8 is the eighth unit, id 2007, and row 11 below is id 2010. A
    // unit registered before them would move both.
    QCOMPARE(unitRows.at(8).simplified(),
             QStringLiteral("2007 km kilometers common kilometer, kilometers, km"));
    QCOMPARE(unitRows.at(11).simplified(),
             QStringLiteral("2010 m meters default m, meter, meters"));
    // The names come last and vary in length, so just their start is checked for alignment.
    const int names = unitRows.first().indexOf(QStringLiteral("names"));
    for (const QString &row : unitRows)
        QVERIFY2(row.at(names - 1) == QLatin1Char(' ') && row.at(names) != QLatin1Char(' '), qPrintable(row));
}

void TestCli::help()
{
    const Result result = tallimo({QStringLiteral("--help")});
    QCOMPARE(result.status, 0);
    // On failure the first 80 characters are shown, enough to see what came in place of the usage
    // line.
    QVERIFY2(result.output.startsWith(QLatin1String("Usage: tallimo [options]")), qPrintable(result.output.left(80)));
    QVERIFY(result.output.contains(QLatin1String("JSON Lines")));
    QVERIFY(result.output.contains(QLatin1String("ft+in")));
    // The option is refused when given, as run_data() checks, so the help must not offer it.
    QVERIFY(!result.output.contains(QLatin1String("--help-all")));
    const Result version = tallimo({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // The pattern covers the whole output: the name, three numbers and one newline. The numbers
    // are left open so that a new release does not fail the test.
    QVERIFY2(version.output.contains(QRegularExpression(QStringLiteral("^tallimo \\d+\\.\\d+\\.\\d+\n$"))),
             qPrintable(version.output));
    for (const char *text : {"--symbol", "--precision", "--categories", "--units", "--json", "--batch", "--find",
                             "tallimo 10 km mi", "Exit status:"})
        QVERIFY2(result.output.contains(QLatin1String(text)), text);
    // --manpage works, as the next test shows, but the help for users leaves it out.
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
    // Matches the option lines of the help: two spaces, perhaps a short form, then the long one. A
    // line starting "  -s, --symbol" yields "s" and "symbol". The multiline option lets the caret
    // match at each line and not just at the start of the text.
    static const QRegularExpression option(QStringLiteral("^  (?:-(\\w), )?--([a-z-]+)"),
                                           QRegularExpression::MultilineOption);
    int options = 0;
    // The counter is stepped in the loop's own increment, so a match that is passed over with
    // continue is counted as well.
    for (auto it = option.globalMatch(help.output); it.hasNext(); ++options) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2) == QLatin1String("help-all"))
            continue;
        // The page is troff source, where a hyphen meant to be typed is written \-. The option
        // --find therefore appears as \fB\-\-find, in bold.
        const QString name = QStringLiteral("\\fB\\-\\-") + QString(match.captured(2)).replace('-', "\\-");
        QVERIFY2(page.output.contains(name), qPrintable(name));
        if (!match.captured(1).isEmpty())
            QVERIFY(page.output.contains(QStringLiteral("\\fB\\-") + match.captured(1) + QStringLiteral("\\fR")));
    }
    // Guards the loop: if the layout of the help changed and the pattern matched nothing, the test
    // would otherwise pass without comparing an option.
    QVERIFY(options >= 8);
}

void TestCli::streams_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // /dev/full can be opened, but a write to it fails as on a full disk. Status 3 is for output
    // that could not be delivered, which keeps it apart from a failed conversion (1) and wrong
    // usage (2).
    const QString full = QStringLiteral("tallimo: cannot write the output: No space left on device\n");
    QTest::newRow("conversion to a full disk") << "\"$0\" 1 m km >/dev/full" << 3 << "" << full;
    // The conversion itself succeeds here; the status still has to report that its answer was
    // lost.
    QTest::newRow("batch to a full disk") << "echo '1 m km' | \"$0\" --batch >/dev/full" << 3 << "" << full;
    QTest::newRow("categories to a full disk") << "\"$0\" --categories >/dev/full" << 3 << "" << full;
    QTest::newRow("help to a full disk") << "\"$0\" --help >/dev/full" << 3 << "" << full;
    QTest::newRow("manual page to a full disk") << "\"$0\" --manpage >/dev/full" << 3 << "" << full;
    // The reader goes away after one line: no message, whatever the signal
    // disposition the converter inherits.
    QTest::newRow("closed pipe") << "yes '1 m km' | head -n 200000 | \"$0\" --batch 2>&1 >&3 3>&- | cat; } 3>&1 | head -n 1; "
                                    "exit 0"
                                 << 0 << "0.001 kilometers\n" << "";
    // The shell opens the root directory as standard input. Opening works, and the failure shows
    // when the converter reads from it.
    QTest::newRow("batch from a directory") << "\"$0\" --batch </" << 2 << "" << "tallimo: standard input is a directory\n";
    // <&- closes standard input before the converter starts, which is different from an empty
    // input.
    QTest::newRow("batch from closed input") << "\"$0\" --batch <&-" << 2 << "" << "tallimo: standard input is closed\n";
    // printf turns \377 into the byte 0xff, which cannot occur in UTF-8. It is shown as \xff in
    // the message and not replaced by a question mark or dropped.
    QTest::newRow("invalid UTF-8") << "\"$0\" 10 \"$(printf 'km\\377')\" mi" << 1 << ""
                                   << "tallimo: unknown unit \"km\\xff\"\n"
                                      "tallimo: did you mean \"km\" (kilometers, Length), \"km2\" (square kilometers, Area) "
                                      "or \"kmh\" (kilometers per hour, Speed)?\n";
    // A line longer than the bound is refused, and the next line goes on;
    // reading it whole took minutes.
    QTest::newRow("batch line too long") << "{ echo '1 m cm'; head -c 300000 /dev/zero | tr '\\0' 1; echo ' m cm'; "
                                            "echo '1 m mm'; } | \"$0\" --batch"
                                         << 1 << "100 centimeters\n\n1000 millimeters\n"
                                         << "tallimo: line 2: longer than 65536 bytes; skipped\n";
    // 60000 digits stay under the bound of 65536 bytes, so the line is read, but the number is far
    // beyond a double. The message quotes its beginning, and the next line is still answered. The
    // digits are zero bytes that tr turns into ones.
    QTest::newRow("batch line of 60000 digits") << "{ head -c 60000 /dev/zero | tr '\\0' 1; echo ' m cm'; "
                                                   "echo '1 m mm'; } | \"$0\" --batch"
                                                << 1 << "\n1000 millimeters\n"
                                                << "tallimo: line 1: out of range: \"111111111111111111111111111111111111111111111111111111111111\u2026\"\n";
}

// Output that cannot be written, input that cannot be read, and input that
// is not text, as a shell sets them up.
void TestCli::streams()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    // The closed-pipe script holds the closing brace of a group, and the opening one is put in
    // front here. Inside the group, descriptor 3 leads to the last head, which leaves after one
    // line. The script is recognised by "3>&1", so another script with that text would get the
    // brace too.
    if (script.contains(QLatin1String("3>&1")))
        script.prepend(QLatin1String("{ "));
    const Result result = shell(script);
    // As in run(), the message is compared before the status, so a failure shows its reason.
    QCOMPARE(result.error, error);
    QCOMPARE(result.output, output);
    QCOMPARE(result.status, status);
}

// Qt Network comes with the library's network module, which is loaded only
// when the exchange rates are downloaded or the converter asks whether a
// network interface is up. The dynamic loader's list of the files it loads
// (LD_DEBUG=files) tells which were.
void TestCli::networkModule()
{
    // The loader starts its lines with the process number and a colon, on the same standard error
    // as the converter's messages. This pattern separates the two.
    const QRegularExpression loaderLine(QStringLiteral("^\\s*\\d+:"));
    const auto loaderLines = [&](const QString &error) {
        return error.split(QLatin1Char('\n')).filter(loaderLine);
    };
    // The complement of loaderLines(): what the converter itself wrote. Joining with newlines
    // restores the text, including its final newline, so it can be compared as a whole.
    const auto withoutLoaderLines = [&](const QString &error) {
        QStringList lines = error.split(QLatin1Char('\n'));
        // remove_if moves the lines to keep to the front, and erase cuts off what is left behind
        // them.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QString &line) { return loaderLine.match(line).hasMatch(); }),
                    lines.end());
        return lines.join(QLatin1Char('\n'));
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));

    const Result length = tallimo(args("10|km|mi"), QByteArray(), environment);
    QCOMPARE(length.status, 0);
    QCOMPARE(length.output, QStringLiteral("6.21371 miles\n"));
    const QString lengthFiles = loaderLines(length.error).join(QLatin1Char('\n'));
    // Without this check the two that follow would also pass on an empty list, for instance where
    // the loader ignores LD_DEBUG.
    QVERIFY2(lengthFiles.contains(QLatin1String("libQt")), qPrintable(length.error)); // the list is there
    // Neither Qt's network library nor the module, whose file name starts with "network-", may be
    // loaded for a plain length conversion.
    QVERIFY2(!lengthFiles.contains(QLatin1String("Network")), qPrintable(lengthFiles));
    QVERIFY2(!lengthFiles.contains(QLatin1String("/network-")), qPrintable(lengthFiles));
    QCOMPARE(withoutLoaderLines(length.error), QString());

    // A refresh from a local server whose certificate the converter does not
    // trust: the module is loaded, and the download fails at the handshake.
    if (QLatin1String(TALLIMO_PYTHON).isEmpty() || QLatin1String(TALLIMO_OPENSSL).isEmpty()
        || !QSslSocket::supportsSsl())
        QSKIP("needs python3, openssl and TLS support for the local rates server");
    // Holds the certificate, the served directory and the converter's data. It is declared before
    // the server and so destroyed after it, which keeps the files in place while the server runs.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The directory stays empty: the connection is to fail at the handshake, before a file could
    // be asked for.
    const QString served = work.filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    const QString certificate = work.filePath(QStringLiteral("server.pem"));
    const QString key = work.filePath(QStringLiteral("server.key"));
    QString problem;
    // The certificate and key have to exist before the server is started with them.
    QVERIFY2(makeCertificate(certificate, key, &problem), qPrintable(problem));
    RatesServer server;
    QVERIFY2(server.start(certificate, key, served, &problem), qPrintable(problem));
    // The caller may have switched downloads off, which would end the attempt before the module is
    // needed.
    environment.remove(QStringLiteral("ORVEL5TALLIMO_NO_DOWNLOAD"));
    // The address is asked from the server once it is running.
    environment.insert(QStringLiteral("ORVEL5TALLIMO_RATES_URL"), server.url(QStringLiteral("files/eurofxref-daily.xml")));
    // A fresh data directory, so that a table stored by the user can neither help nor be changed.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));
    const Result sync = tallimo(args("--sync"), QByteArray(), environment);
    QCOMPARE(sync.status, 1);
    QCOMPARE(sync.output, QString());
    // A machine without a network interface gets another message, because the converter then does
    // not try the download. Both outcomes have status 1, and in both the module was loaded, since
    // asking about interfaces needs it too.
    QCOMPARE(withoutLoaderLines(sync.error),
             hasNetworkInterface()
                 ? QStringLiteral("tallimo: cannot update the exchange-rate table: the download failed "
                                  "(QNetworkReply::SslHandshakeFailedError)\n")
                 : QStringLiteral("tallimo: cannot update the exchange-rate table: no network interface is up\n"));
    const QString syncFiles = loaderLines(sync.error).join(QLatin1Char('\n'));
    QVERIFY2(syncFiles.contains(QLatin1String("/network-")), qPrintable(syncFiles));
    QVERIFY2(syncFiles.contains(QLatin1String("Network")), qPrintable(syncFiles));

    // A currency conversion downloads too: the length conversion above ran
    // without the application object, in whose event loop a download waits.
    // The library's own log tells that the download was tried and failed at
    // the handshake; without the application object it would have said that
    // there is no network.
    if (!hasNetworkInterface())
        return;
    // From here on the converter's messages and log are read directly, and the loader's lines
    // would be in the way.
    environment.remove(QStringLiteral("LD_DEBUG"));
    // Switches on the library's informational and critical messages; the two rules are separated
    // by a newline.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("orvel.tallimo.info=true\norvel.tallimo.critical=true"));
    const Result dollars = tallimo(args("100|USD|EUR"), QByteArray(), environment);
    QCOMPARE(dollars.status, 1);
    QCOMPARE(dollars.output, QString());
    // This log line shows that the download was really attempted. The check after it rules out the
    // other way to fail, where the library takes the network to be absent.
    QVERIFY2(dollars.error.contains(QLatin1String("currency conversion table network error")),
             qPrintable(dollars.error));
    QVERIFY2(!dollars.error.contains(QLatin1String("no network connection")), qPrintable(dollars.error));
    // The log lines come first on standard error, so the converter's own message is looked for at
    // the end.
    QVERIFY2(dollars.error.endsWith(QLatin1String("tallimo: no exchange rate for USD (United States Dollar): the "
                                                  "download of the exchange-rate table failed\n")),
             qPrintable(dollars.error));
}

void TestCli::usersLanguage_data()
{
    // A single value here, which the test sets as LC_ALL, unlike the list of settings in
    // regionalNames_data().
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");

    // The locale need not exist on the system: the converter still renders
    // and reads its language (a fresh machine has none but C.UTF-8).
    QTest::newRow("fr en") << "fr_FR.UTF-8" << QStringList{"3", "pieds", "en", "mètres"} << "0,9144\u00a0mètre\n"
                           << 0;
    // The English joining word still works in another language. The answer follows the locale: a
    // decimal comma, a no-break space before the unit, and the singular, which French uses for
    // amounts below two.
    QTest::newRow("fr with English to") << "fr_FR.UTF-8" << QStringList{"3", "ft", "to", "m"} << "0,9144\u00a0mètre\n"
                                        << 0;
    QTest::newRow("es a") << "es_ES.UTF-8" << QStringList{"100", "kilómetros", "a", "millas"} << "62,1371 millas\n"
                          << 0;
    // "a" is both a Spanish joining word and the symbol of the Julian year. Right after the amount
    // it is the unit, hence 365.25 days; "en" joins.
    QTest::newRow("es a, also the year") << "es_ES.UTF-8" << QStringList{"1", "a", "en", "días"}
                                         << "365,25 días\n" << 0;
    QTest::newRow("ru v") << "ru_RU.UTF-8" << QStringList{"10", "километров", "в", "мили"} << "6,21371 мили\n" << 0;
    QTest::newRow("de nach") << "de_DE.UTF-8" << QStringList{"10", "Kilometer", "nach", "Meilen"}
                             << "6,21371 Meilen\n" << 0;
    // The answer says "mili" although "mile" was typed: Polish uses another form after a fraction,
    // so the text is rendered for the amount and not copied from the request.
    QTest::newRow("pl na") << "pl_PL.UTF-8" << QStringList{"10", "km", "na", "mile"} << "6,21371 mili\n" << 0;
    QTest::newRow("nl naar") << "nl_NL.UTF-8" << QStringList{"10", "kilometer", "naar", "mijl"} << "6,21371 mijl\n"
                             << 0;
    // Another language's word joins nothing.
    QTest::newRow("de, French en") << "de_DE.UTF-8" << QStringList{"3", "ft", "en", "m"} << QString() << 1;
    // The C locale has no language of its own, so the French word joins nothing and the request
    // fails with an empty output.
    QTest::newRow("C, French en") << "C.UTF-8" << QStringList{"3", "ft", "en", "m"} << QString() << 1;
}

// A request in the language of the user's locale, as a user types it.
void TestCli::usersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, status);
    const QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVEL5TALLIMO_NO_DOWNLOAD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    // LC_ALL overrides LANG and the other locale variables, so those need not be removed here.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // LANGUAGE can take precedence over the locale when translations are chosen, so a value from
    // the caller would change the language under test.
    environment.remove(QStringLiteral("LANGUAGE"));
    // Drops the caller's directory setting as well, so the run does not depend on it.
    environment.remove(QStringLiteral("ORVEL5TALLIMO_LOCALE_DIR"));
    const Result result = tallimo(arguments, QByteArray(), environment);
    // The error text is not part of the table: a row checks the answer and the status, and notes
    // may accompany them.
    QCOMPARE(result.output, output);
    QCOMPARE(result.status, status);
}

// The converter under test has its own process; the application object created here serves the
// test program. The class is defined in a source file, so its moc output is included below.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
