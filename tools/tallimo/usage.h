/*
 * Constant text about the command line: rows of options and examples, and lists of strings for the
 * synopsis, description, exit statuses, environment, files and related documents. Everything is
 * inline constexpr, so the header can be included in several source files that then share one
 * copy, and the text is ready before any code runs. The lists carry no end marker: a loop has to
 * take the length from the array itself, which is lost once the array decays to a pointer. The
 * wording is not derived from the code it describes, so limits, statuses and variable names quoted
 * here must be changed together with that code.
 */
#ifndef TALLIMO_TOOLS_USAGE_H
#define TALLIMO_TOOLS_USAGE_H

// What the tallimo command offers, written once: main.cpp declares its
// options from this table and builds --help from it, and the manual page is
// generated from it (tallimo --manpage, run at build time).
//
// Text conventions: plain sentences; <word> names an option's value, and
// "quoted" text is written as typed.

namespace Usage
{

// The rows below fill this by position, and the members all have the same type. Reordering them,
// or leaving a value out of the middle of a row, can therefore still compile while a description
// lands in the place of a value name. The pointers refer to string literals, which live as long as
// the program, so nothing has to be copied or freed.
struct Option {
    // The comma does not promise a one-letter name in front: "categories,list" holds two long
    // names, and "for" or "json" is a single name with no comma at all. No spaces surround the
    // comma, so a plain split gives usable names.
    const char *names;       // short and long names, comma-separated: "s,symbol"
    // Null marks a plain switch. Where a name is given, the description uses the same word in
    // angle brackets ("digits" here, <digits> there), so renaming one means renaming the other.
    const char *valueName;   // the value's name for options that take one, else nullptr
    // Adjacent literals are joined with nothing between them, so a piece that continues on the
    // next line has to end with its own space. The 65536 bytes quoted for "batch" repeat
    // MaxLineBytes in run.cpp: a line of exactly 65536 bytes, newline not counted, is still read,
    // and one of 65537 is refused.
    const char *description; // one sentence or two
};

// Every option but --help, in the order --help lists them. To add an option,
// add a row here and handle it in main().
inline constexpr Option options[] = {
    {"s,symbol", nullptr, "Write results with unit symbols (\"6.21371 mi\")."},
    {"p,precision", "digits", "Write results with <digits> significant digits (default: 6, whole amounts exactly)."},
    {"for", "usage",
     "Without a target, convert to the unit that the region of the measurement locale prefers for <usage> and "
     "the amount's size, as the Unicode CLDR gives it: road, person-height, person, weather, food, fluid, "
     "vehicle-fuel, vehicle, rainfall, snowfall, visiblty, engine, baromtrc, wind, land, geograph, media, "
     "person-age, default (\"--for person-height 180 cm\" in the United States: 5 feet 10.8661 inches)."},
    {"json", nullptr,
     "Write JSON Lines: one JSON object per line, for each result: number, unit identifier, symbol, description, "
     "category, both rendered texts, and the quantity converted (a mixed result lists its parts). A conversion "
     "that fails writes an object with an \"error\" member holding a \"code\" and a \"message\"."},
    {"batch", nullptr,
     "Read one conversion per line from standard input and write one line for each, in order: the result, the "
     "results of a quantity without a target joined by \"; \", or for a line that cannot be converted an empty "
     "line (with --json, an error object) and a message on standard error with the line number; then go on. "
     "A blank line or a line starting with \"#\" writes an empty line (with --json, an object with its line "
     "number alone), so that output line N answers input line N; a line longer than 65536 bytes is refused."},
    {"find", "text",
     "List every unit that <text> may name, ranked: exact names, names in another letter case, names that "
     "<text> begins, and names a few letters away."},
    {"categories,list", nullptr, "List the categories with their identifiers."},
    {"units", "category",
     "List the units of <category> (name or identifier; a misspelt name gets the names that come close)."},
    {"rates", nullptr,
     "Show the cached exchange-rate table: the date the bank published its rates, their age, and when they were "
     "fetched."},
    {"sync", nullptr, "Update the exchange-rate table now, and say whether it was updated."},
    {"version", nullptr, "Show the version."},
};

// Command lines, as the synopsis shows them.
inline constexpr const char *synopsis[] = {
    "tallimo [options] <value> <unit> [[to] <target>]",
    "tallimo [options] \"<value> <unit>\" [[to] <target>]",
    "tallimo [options] --batch",
    "tallimo [options] <value> <unit> <unit>+<unit>",
    "tallimo --find <text> | --categories | --list | --units <category>",
    "tallimo --rates | --sync",
};

// A phrase rather than a sentence, without a capital or a full stop, so that it can follow the
// command's name on one line; the paragraphs after it are full sentences.
inline constexpr const char *summary = "converts quantities between units of measure";

// Paragraphs of the description.
inline constexpr const char *description[] = {
    "Converts a quantity between units of measure. The quantity is a number and a unit, written as one argument "
    "(\"10 km\", \"10km\") or as several; the unit to convert to follows, optionally after \"to\", \"in\" or "
    "\"->\", and the whole query may be one argument (\"10 km to mi\"). Unit names of several words need no "
    "quotes where the words can be read only one way (212 degrees Fahrenheit C); a query that reads in several "
    "ways is refused. Without a target, the quantity is shown in each common unit of its category.",
    "Units are named by symbol, singular or plural name, as the catalogue lists them; common spellings that it "
    "does not list are read too (L and mL, kilometre and litres, celsius, degF, deg C, ºC, ha, rpm, KB, usd, "
    "ft^2 and ft2, cm3, L/100km, hr and mins, kn, mcg, cc, Mbit, kilo and gm, g/cm3, light year, US gallon, "
    "imp pt, ozt, centigrade, gramme, lbs.). Cal and Calories are the food Calorie, a kilocalorie; cal is the small "
    "calorie. A name written in another letter case is taken when it names one unit only, "
    "with a note on standard error (taking \"Km\" as \"km\"), and so is a slip with one obvious fix: a name of "
    "four letters or more one letter off a unit's name (two for eight letters or more), where no other name is as "
    "close (taking \"kilometrs\" as \"kilometers\"). An amount as tallimo writes it, such as "
    "\"1.5 kilometers\", reads back as well.",
    "Pint, quart, gallon, fluid ounce, cup, tablespoon, teaspoon, ton and hundredweight mean the units of the "
    "region of the measurement locale (LC_ALL, LC_MEASUREMENT, LANG): U.S. customary in the United States and "
    "where no region is set, imperial pints and gallons, long tons and metric cups and spoons in the United "
    "Kingdom, and so on; a note on standard error says which unit was taken (taking \"pint\" as the US liquid "
    "pint (473.176 mL)). Names such as US cup, imperial pint, metric tablespoon, short ton and long ton mean "
    "the same everywhere. hp is the mechanical horsepower; the metric one is PS, CV or metric horsepower.",
    "Numbers are written with a point or with the locale's decimal separator, optionally with the locale's "
    "thousands separator (\"1,000.5\"; where the point separates thousands, \"1.000\" reads two ways and "
    "is refused) and an exponent (\"-3.2e4\"), or as fractions and mixed numbers (\"1/2 cup\", \"1 1/2 cups\", \"¾ cup\"). A price may "
    "put its currency first (\"$100\", \"€2.50\", \"CHF 100\"). A quantity "
    "may be a sum of amounts of one kind, optionally joined by \"+\" (\"5 ft 11 in\", \"5'11\\\"\", "
    "\"1 h 30 min\", \"2 m + 30 cm\"). A target of units joined by \"+\" (ft+in, lb+oz, st+lb, h+min+s) shows "
    "the result as a mixed amount: whole amounts of each unit but the last, and the rest in the last.",
    "For a name that matches nothing, tallimo suggests the closest names. Some names belong to several "
    "categories (\"ms\" is meters per second and milliseconds): the unit whose category holds the target unit "
    "is taken, and --find shows every candidate. Temperatures below absolute zero, numbers too large for a "
    "double (\"1e400\") and results that overflow are refused.",
    "With --batch, each line of standard input is one conversion written like the arguments, such as "
    "\"10 km mi\" or \"10 km to mi\"; a unit name may be quoted (\"nautical miles\").",
    "Currencies other than the euro and its fixed legacy rates take the European Central Bank's daily reference "
    "rates, downloaded when the cached table is more than a day old. When the download fails, the last rates "
    "fetched are used, with a note such as \"rates of 2026-12-19, 3 days old\" on standard error.",
};

// Also filled by position from two members of one type, so swapping them would compile and
// exchange commands with their explanations.
struct Example {
    // Written as typed in a shell, once C++ has removed its own layer of escapes. In the printf
    // row "\\n" leaves a backslash and an n for printf to turn into a line end; a single backslash
    // would put a real line break into the displayed command.
    const char *command;
    // The figures are typed in, not calculated, and have to agree with what the converter prints.
    // For instance 5 ft 11 in is 71 in, times 2.54 gives 180.34 cm; 180 cm is 70.8661 in, which is
    // 5 ft (60 in) and 10.8661 in.
    const char *explanation;
};

// The order matters: "the same" refers back to the rows before it, so a row moved or inserted
// among the first four can make that wording false. The word "in" has two roles here: in "10 km in
// mi" it only introduces the target, while in "-p 3 1 ft in" the 3 belongs to -p and "in" is the
// target unit, the inch.
inline constexpr Example examples[] = {
    {"tallimo 10 km mi", "10 kilometers in miles: 6.21371 miles"},
    {"tallimo \"10 km to mi\"", "the same"},
    {"tallimo 10 km in mi", "the same"},
    {"tallimo --symbol 10km mi", "the same, with unit symbols: 6.21371 mi"},
    {"tallimo 1.5 kilometers", "in every common length unit"},
    {"tallimo -p 3 1 ft in", "three significant digits"},
    {"tallimo 5 ft 11 in cm", "a sum of amounts: 180.34 centimeters"},
    {"tallimo 1 1/2 cups ml", "a mixed number"},
    {"tallimo 180 cm ft+in", "a mixed result: 5 feet 10.8661 inches"},
    {"tallimo 212 degrees Fahrenheit C", "100 Celsius"},
    {"tallimo 10 kilometre mi", "reads the British spelling"},
    {"tallimo --json 10 km mi", "one JSON object"},
    {"printf '10 km mi\\n1 ft to cm\\n' | tallimo --batch", "one result per line"},
    {"tallimo --find ms", "every unit that \"ms\" may name"},
    {"tallimo --categories", "the categories"},
    {"tallimo --units Length", "the units of a category"},
    {"tallimo 100 USD EUR", "with the current exchange rates"},
};

// The leading digits repeat ExitOk, ExitBadInput, ExitUsage and ExitOutput from status.h as plain
// text, so a changed constant needs a changed row. With --batch a bad line does not stop the run:
// if the second of three lines cannot be converted, runBatch() still answers the third and then
// returns 1. Standard input that is closed or is a directory gives 2 instead, before a line is
// read.
inline constexpr const char *exitStatus[] = {
    "0  every conversion succeeded",
    "1  input that cannot be converted (with --batch: on any line); a --sync or --rates that cannot update, save or "
    "read the table",
    "2  a usage error",
    "3  the output could not be written (a closed pipe ends quietly)",
};

// The names come before the first colon, separated by commas, and their meaning after it. LC_ALL
// and LANG appear in two rows because language and region are chosen separately. The order in the
// region row is the one measurementLocale() follows, where the first variable that is not empty
// wins: with LC_ALL empty, LC_MEASUREMENT=en_GB and LANG=en_US, the region is the United Kingdom.
// That choice is made once and kept for the life of the process.
inline constexpr const char *environment[] = {
    "LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the language of unit names and texts, and the locale of numbers.",
    "LC_ALL, LC_MEASUREMENT, LANG: the region whose pints, cups, tons and the like the unit names mean.",
    "ORVEL5TALLIMO_NO_DOWNLOAD: when set, to any value, currency exchange rates are not downloaded; the cached "
    "table is used as it is.",
    "ORVEL5TALLIMO_RATES_URL: an https address to download the exchange rates from instead of the bank's; a value "
    "that is not one means no download at all.",
    "XDG_DATA_HOME, HOME: where the cached exchange-rate table is kept (see FILES).",
    "TZ: the time zone of the times shown.",
    "QT_LOGGING_RULES: shows the library's own messages, for example \"orvel.tallimo.debug=true\".",
};

// Other documentation, as "name: what it is" (DOCDIR is replaced by the
// installed documentation directory).
inline constexpr const char *seeAlso[] = {
    "DOCDIR/units.md: every unit of the catalogue with its symbol, names and definition.",
    "units(1): GNU units, a calculator of units and their definitions.",
};

// Files the command reads or writes, as "path: what it is".
inline constexpr const char *files[] = {
    "$XDG_DATA_HOME/tallimo/libtallimo/currency.xml: the cached exchange-rate table (by default under "
    "~/.local/share); written by downloads, read by currency conversions, --rates and --sync.",
};

} // namespace Usage

#endif
