#ifndef TALLIMO_LOCALIZEDSTRING_P_H
#define TALLIMO_LOCALIZEDSTRING_P_H

// A small translatable-message type over GNU gettext.
//
// A message keeps its domain, optional context and source texts (UTF-8) and
// the arguments substituted so far. Rendering looks the text up in the
// domain's catalogue for the current language (LANGUAGE, LC_ALL,
// LC_MESSAGES) and falls back to the English source text. Plural-aware
// messages pick their form by the first integer substituted, through the
// catalogue's plural rule (English: singular for 1, plural otherwise).

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <mutex>

namespace Tallimo
{

class LumoLocalizedString
{
public:
    LumoLocalizedString() = default;

    bool isEmpty() const { return m_text.isEmpty(); }

    LumoLocalizedString subs(double value, int fieldWidth = 0, char format = 'g', int precision = -1,
                             QChar fillChar = QLatin1Char(' ')) const;
    LumoLocalizedString subs(int value, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    LumoLocalizedString subs(const QString &value, int fieldWidth = 0, QChar fillChar = QLatin1Char(' ')) const;

    // The same message with its plural form chosen by count, as if count had
    // been substituted first, but without filling a placeholder.
    LumoLocalizedString withCount(long count) const;

    // The message in the current language with the arguments filled in.
    QString toString() const;
    // subs(arguments[0])...subs(arguments[count - 1]).toString(), without
    // the copies of the message.
    QString filled(const QString *arguments, int count) const;
    // Whether filled(arguments, count) is `expected`, and the same for the
    // message withCount(pluralCount), mostly without making the text.
    bool fillsAs(const QString *arguments, int count, QStringView expected) const;
    bool fillsAs(long pluralCount, const QString *arguments, int count, QStringView expected) const;
    // Whether the text in the current language is the source text, with
    // gettext's own choice of plural form (the singular for a count of one,
    // else the plural): then two counts other than one render alike.
    bool rendersSourceText() const;
    // Whether the current language's catalogue translates the message (for
    // a plural message, the form that `count` picks).
    bool isTranslated(long count = 1) const;

    // What subs(value, ...).toString() renders, subs(value).toString() for
    // an integer, and subs(value, ...).subs(text).toString() (the forms a
    // unit renders amounts with), sparing the intermediate messages: the
    // result string is the only allocation but the number's own text.
    QString render(double value, int fieldWidth, char format, int precision, QChar fillChar) const;
    QString render(int value) const;
    QString render(double value, int fieldWidth, char format, int precision, QChar fillChar,
                   const QString &text) const;

    const char *domain() const { return m_domain; }
    const QByteArray &context() const { return m_context; }
    const QByteArray &text() const { return m_text; }
    const QByteArray &pluralText() const { return m_plural; }

private:
    friend LumoLocalizedString lumoi18nd(const char *, const char *);
    friend LumoLocalizedString lumoi18ndc(const char *, const char *, const char *);
    friend LumoLocalizedString lumoi18ndcp(const char *, const char *, const char *, const char *);
    friend LumoLocalizedString lumoi18ndc(const char *, const QByteArray &, const QByteArray &);
    friend LumoLocalizedString lumoi18ndcp(const char *, const QByteArray &, const QByteArray &, const QByteArray &);
    friend class UnitMessage;
    LumoLocalizedString(const char *domain, QByteArray context, QByteArray text, QByteArray plural);

    QString translatedText() const;
    // The text in the current language as UTF-8 (gettext's answer or the
    // source text), for a message whose plural form is chosen by `count`.
    const char *translatedUtf8(long count) const;
    // The text with %1... filled from `arguments`, as toString() does; a null
    // string when the text needs toString()'s general handling.
    QString substituted(const QString *arguments, int count, long pluralCount) const;
    bool fillsAs(long pluralCount, const QString *arguments, int count, QStringView expected, bool withCount) const;

    const char *m_domain = nullptr; // always a string literal
    QByteArray m_context;
    QByteArray m_text;
    QByteArray m_plural;
    QStringList m_arguments;
    long m_count = 1; // the first integer argument, for the plural form
    bool m_hasCount = false;
};

// Message without context.
LumoLocalizedString lumoi18nd(const char *domain, const char *text);
// Message with a disambiguating context.
LumoLocalizedString lumoi18ndc(const char *domain, const char *context, const char *text);
// Plural-aware message with a context.
LumoLocalizedString lumoi18ndcp(const char *domain, const char *context, const char *singular, const char *plural);
// The same two from texts the message shares instead of copying (a builder
// gives every unit the same context).
LumoLocalizedString lumoi18ndc(const char *domain, const QByteArray &context, const QByteArray &text);
LumoLocalizedString lumoi18ndcp(const char *domain, const QByteArray &context, const QByteArray &singular,
                                const QByteArray &plural);
// lumoi18ndc(domain, context, text).toString(), without keeping the message.
QString lumoi18ndcString(const char *domain, const char *context, const QByteArray &text);
QString lumoi18ndcString(const char *domain, const char *context, const char *text);

namespace I18n
{
// The translation domain of every message of the library.
constexpr const char *domain = "tallimo5";

// The contexts of a unit's amounts written with its symbol, where a language
// writes the symbol differently by the amount (Polish "1 funt", "2 funty"):
// keyed by the unit's integer and real templates, translated by the forms
// with the symbol. Without a translation, an amount is its number and the
// unit's symbol.
constexpr const char *symbolIntegerContext = "amount in unit symbols (integer)";
constexpr const char *symbolRealContext = "amount in unit symbols (real)";

// The largest field width either way and the largest precision that a
// substituted number is written with; larger ones count as these.
// 1074 places hold the whole decimal expansion of every double.
constexpr int maximumFieldWidth = 1024;
constexpr int maximumPrecision = 1074;

// Where the compiled catalogues are looked up (by default the one
// Names::localeDirectoryVariable names, else the locale directory beside the installed library,
// the build tree's for its binaries, or the configured prefix's). Takes
// effect for messages rendered afterwards.
void setLocaleDirectory(const QByteArray &directory);

// Called with each message as it is created, when set: lets a build tool list
// every message of the catalogue (context, singular and plural text).
// Identifies the language in which messages render now: the settings that
// gettext reads (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the locale of
// LC_MESSAGES) and the catalogue directory. Equal keys render alike.
QByteArray languageKey();

using MessageRecorder = void (*)(const char *context, const QByteArray &text, const QByteArray &plural);
void setMessageRecorder(MessageRecorder recorder);
// Hands a message that is kept as its texts alone (see UnitMessage) to the
// recorder, as making it with lumoi18ndc() or lumoi18ndcp() would.
void recordMessage(const QByteArray &context, const QByteArray &text, const QByteArray &plural);

// While one lives on a thread, messages of the library's domain rendered on
// that thread skip gettext's lookup when the domain has no catalogue for the
// language current at the scope's start: each then renders its source text
// (for a plural message, the text that gettext's fallback picks), exactly
// what the lookup would answer. Made around the catalogue's construction,
// which renders some 1500 texts while the language cannot change.
//
// With ReadCatalogueFile, the scope also reads the catalogue file itself
// where it can tell for certain which file gettext reads (see
// core/gettext.cpp), and looks the texts without plural forms up there: the
// same answers, without gettext's costs per look-up. For the registry's
// build, whose 1500 look-ups pay for opening the file.
class MoCatalogue;
class KeptTranslations;
class CatalogueScope
{
public:
    enum Lookups { ThroughGettext, ReadCatalogueFile };
    explicit CatalogueScope(Lookups lookups = ThroughGettext);
    ~CatalogueScope();
    CatalogueScope(const CatalogueScope &) = delete;
    CatalogueScope &operator=(const CatalogueScope &) = delete;

    // Whether its look-ups read the catalogue file (for tests).
    bool readsCatalogueFile() const;

private:
    friend class KeptTranslations;
    int m_outer;
    const MoCatalogue *m_outerCatalogue;
    const CatalogueScope *m_outerScope;
    std::shared_ptr<const MoCatalogue> m_catalogue;
    mutable std::shared_ptr<const KeptTranslations> m_kept; // made on the first ofScope()
};

// The translations of the innermost CatalogueScope of this thread, kept so
// that a text can be translated after the scope has ended, on any thread,
// exactly as inside it: in the scope's language, whatever the language is
// by then. What lets the registry's build leave texts that only a lookup
// by name reads until a name is first looked for.
class KeptTranslations
{
public:
    // Null where the texts must be translated now: no scope lives on this
    // thread, the scope looks its texts up through gettext (which answers
    // in the language of the moment), or a message recorder is set (it
    // lists the texts as they are made).
    static std::shared_ptr<const KeptTranslations> ofScope();

    // What lumoi18ndcString(domain, context, text) gave inside the scope,
    // for the library's own domain: pooled where a TextPool::Scope lives.
    QString lumoi18ndcString(const char *context, const char *text) const;

private:
    std::shared_ptr<const MoCatalogue> m_catalogue; // null: the scope found no catalogue
    mutable std::mutex m_mutex;                      // the catalogue's look-ups keep a cache
};
} // namespace I18n

} // namespace Tallimo

#endif
