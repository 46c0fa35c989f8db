/*
 * Builds the whole page as a list of troff lines, section by section, and joins them with newlines
 * at the end. Macros and font changes are written raw, while the wording from the usage tables
 * passes through the escaping helpers exactly once, since a second pass would turn the added
 * backslashes into visible text. Where options or placeholders should stand out, the marking
 * helper splits the text and escapes each piece itself. The order of the lines matters, because
 * several macros act on the line that follows them.
 */
#ifndef TALLIMO_TOOLS_MANPAGE_H
#define TALLIMO_TOOLS_MANPAGE_H

// The manual page of tallimo, in troff (man macros), from the same table as
// --help (usage.h).

#include "usage.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ManPage
{

// Text escaped for troff: backslashes doubled, hyphens as minus signs (so
// that options can be copied and searched), and a line never starting with
// a control character.
inline QString escaped(const QString &text)
{
    // Going character by character keeps the backslash of an inserted "\-" from being escaped in
    // turn.
    QString result;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            result += QLatin1String("\\e");
        else if (c == QLatin1Char('-'))
            result += QLatin1String("\\-");
        else
            result += c;
    }
    // "\&" prints nothing and has no width, so it is harmless when the piece ends up in the middle
    // of a line. Only the start of the text is checked, so a text should hold a single line.
    if (result.startsWith(QLatin1Char('.')) || result.startsWith(QLatin1Char('\'')))
        result.prepend(QLatin1String("\\&"));
    return result;
}

// Escaped text with <word> set in italics and --option in bold.
inline QString marked(const QString &text)
{
    // A match fills one group: the first for a word in angle brackets, the second for an option. A
    // letter must follow the hyphens, so "-1" stays plain text.
    static const QRegularExpression tokens(QStringLiteral("<([a-z]+)>|(--?[a-z][a-z-]*)"));
    QString result;
    // The end of the input already written. A skipped match leaves it alone, so its characters go
    // out with the next plain stretch.
    int at = 0;
    for (auto it = tokens.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Only options that stand alone: not the hyphen inside "case-sensitive".
        if (match.capturedStart() > 0 && !match.captured(2).isEmpty()
            && !text.at(match.capturedStart() - 1).isSpace() && text.at(match.capturedStart() - 1) != QLatin1Char('('))
            continue;
        // "see --units <category>" becomes "see ", then "\-\-units" in bold, a space, and
        // "category" in italics without its brackets.
        result += escaped(text.mid(at, match.capturedStart() - at));
        if (!match.captured(1).isEmpty())
            result += QLatin1String("\\fI") + escaped(match.captured(1)) + QLatin1String("\\fR");
        else
            result += QLatin1String("\\fB") + escaped(match.captured(2)) + QLatin1String("\\fR");
        at = match.capturedEnd();
    }
    return result + escaped(text.mid(at));
}

// The page of tallimo `version`; `categories` are the category names of the
// catalogue, `docDir` the installed documentation directory.
inline QString render(const QString &version, const QStringList &categories, const QString &docDir)
{
    QStringList page;
    page << QStringLiteral(".TH TALLIMO 1 \"\" \"Tallimo %1\" \"User Commands\"").arg(version)
         << QStringLiteral(".SH NAME") << QStringLiteral("tallimo \\- %1").arg(escaped(QString::fromUtf8(Usage::summary)))
         << QStringLiteral(".SH SYNOPSIS");
    bool first = true;
    for (const char *line : Usage::synopsis) {
        // Without a break between them, troff would fill the synopsis lines into one paragraph.
        if (!first)
            page << QStringLiteral(".br");
        first = false;
        const QString text = QString::fromUtf8(line);
        // The first word, the program's name, is cut off because ".B tallimo" already sets it. In
        // a line without a space indexOf() gives -1, and the text is kept whole.
        page << QStringLiteral(".B tallimo") << marked(text.mid(text.indexOf(QLatin1Char(' ')) + 1));
    }
    page << QStringLiteral(".SH DESCRIPTION");
    first = true;
    for (const char *paragraph : Usage::description) {
        // The section heading already begins a paragraph, so only later ones need ".PP".
        if (!first)
            page << QStringLiteral(".PP");
        first = false;
        page << marked(QString::fromUtf8(paragraph));
    }
    page << QStringLiteral(".SH OPTIONS");
    // Written by hand because --help is not taken from the options table; the command line adds it
    // separately too.
    page << QStringLiteral(".TP") << QStringLiteral("\\fB\\-h\\fR, \\fB\\-\\-help\\fR")
         << QStringLiteral("Show the options, examples and exit status, and exit.");
    for (const Usage::Option &option : Usage::options) {
        QStringList names;
        for (const QString &name : QString::fromUtf8(option.names).split(QLatin1Char(','))) {
            // One letter takes one hyphen and a longer name two, the same rule by which the
            // command line is read. Names "x,name" would give "\-x, \-\-name", each in bold.
            names << QStringLiteral("\\fB%1%2\\fR")
                         .arg(name.size() == 1 ? QStringLiteral("\\-") : QStringLiteral("\\-\\-"), escaped(name));
        }
        QString term = names.join(QLatin1String(", "));
        if (option.valueName)
            term += QStringLiteral(" \\fI%1\\fR").arg(escaped(QString::fromUtf8(option.valueName)));
        // ".TP" takes the next line as the hanging term and what follows as its indented text, so
        // the term must stay on one line.
        page << QStringLiteral(".TP") << term << marked(QString::fromUtf8(option.description));
    }
    page << QStringLiteral(".SH CATEGORIES")
         << marked(QStringLiteral("The units belong to these categories; --units <category> lists the units of "
                                  "one, --categories lists them with their identifiers:"))
         << QStringLiteral(".PP") << escaped(categories.join(QLatin1String(", "))) + QLatin1Char('.');
    page << QStringLiteral(".SH EXAMPLES");
    for (const Usage::Example &example : Usage::examples) {
        page << QStringLiteral(".TP") << QStringLiteral("\\fB%1\\fR").arg(escaped(QString::fromUtf8(example.command)))
             << escaped(QString::fromUtf8(example.explanation));
    }
    page << QStringLiteral(".SH EXIT STATUS");
    for (const char *line : Usage::exitStatus) {
        const QString text = QString::fromUtf8(line);
        // The first space ends the status, and trimming allows for more spaces used to line up the
        // table. Each entry needs that space.
        const int space = text.indexOf(QLatin1Char(' '));
        page << QStringLiteral(".TP") << QStringLiteral(".B %1").arg(text.left(space))
             << escaped(text.mid(space).trimmed());
    }
    // Entries written "term: what it is", the term set with `macro`.
    const auto definitions = [&page](const auto &entries, const char *macro) {
        for (const char *line : entries) {
            const QString text = QString::fromUtf8(line);
            // Splits at the first ": " only, so a later colon stays in the explanation; the 2
            // skips the colon and its space. Each entry must contain this separator.
            const int colon = text.indexOf(QLatin1String(": "));
            page << QStringLiteral(".TP") << QStringLiteral(".%1 %2").arg(QLatin1String(macro), escaped(text.left(colon)))
                 << escaped(text.mid(colon + 2));
        }
    };
    page << QStringLiteral(".SH ENVIRONMENT");
    definitions(Usage::environment, "B");
    page << QStringLiteral(".SH FILES");
    definitions(Usage::files, "I");
    page << QStringLiteral(".SH SEE ALSO");
    for (const char *line : Usage::seeAlso) {
        QString text = QString::fromUtf8(line);
        // Replaced before the text is split and escaped, so hyphens in the directory's name are
        // escaped as well.
        text.replace(QLatin1String("DOCDIR"), docDir);
        const int colon = text.indexOf(QLatin1String(": "));
        const QString name = text.left(colon);
        // A manual page reference, units(1), in bold with its section; a file in italics.
        const bool manual = name.endsWith(QLatin1Char(')'));
        // ".BR" alternates bold and roman between its arguments: "units(1)" is split at the
        // parenthesis into ".BR units (1)", which prints without a gap.
        page << QStringLiteral(".TP")
             << (manual ? QStringLiteral(".BR %1 %2").arg(escaped(name.left(name.indexOf(QLatin1Char('(')))),
                                                        name.mid(name.indexOf(QLatin1Char('('))))
                        : QStringLiteral(".I %1").arg(escaped(name)))
             << escaped(text.mid(colon + 2));
    }
    // The join puts newlines only between lines, so the last one gets its own.
    return page.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace ManPage

#endif
