// The gettext plumbing of the translation layer: binding the domain, knowing
// when the domain has no catalogue (so that lookups can be spared), and the
// lookup of a message's text.

#include "core/embeddedcatalogues_p.h"
#include "core/gettext_p.h"
#include "core/localizedstring_p.h"
#include "core/mocatalogue_p.h"
#include "core/names_p.h"
#include "core/numbertext_p.h"
#include "core/pluralrules_p.h"
#include "core/textpool_p.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>

#include <dlfcn.h>
#include <langinfo.h>
#include <libintl.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <clocale>
#include <mutex>
#include <vector>

#include <cstdlib>
#include <cstring>

// gettext's count of catalogue changes (glibc and GNU libintl export it).
extern "C" int _nl_msg_cat_cntr;

namespace Tallimo
{

namespace
{
std::once_flag boundOnce;
std::mutex bindMutex;
std::atomic<int> directoryGeneration{0};

void bindDomain(const char *directory)
{
    std::lock_guard<std::mutex> lock(bindMutex);
    bindtextdomain(I18n::domain, directory);
    bind_textdomain_codeset(I18n::domain, "UTF-8");
}

bool isDirectory(const QByteArray &path)
{
    struct stat status;
    return !path.isEmpty() && stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The directory of the file this code was loaded from: the shared library,
// or the program a static archive of it is linked into.
QByteArray ownDirectory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<const void *>(&isDirectory), &info) == 0 || !info.dli_fname)
        return QByteArray();
    char *resolved = realpath(info.dli_fname, nullptr);
    if (!resolved)
        return QByteArray();
    QByteArray path(resolved);
    std::free(resolved);
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

bool isInside(const QByteArray &path, const char *tree)
{
    const QByteArray root(tree);
    return !root.isEmpty() && (path == root || path.startsWith(QByteArray(root).append('/')));
}

// Where the compiled catalogues are: the directory the environment names
// (for a custom place, as a user's choice it comes first); the locale
// directory beside the library wherever it has been installed (the install
// prefix need not be the one it was configured with); the build tree's
// catalogues for the build tree's binaries; the configured prefix's.
QByteArray catalogueDirectory()
{
    const QByteArray custom = qgetenv(Names::localeDirectoryVariable);
    if (isDirectory(custom))
        return custom;
    const QByteArray own = ownDirectory();
    if (!own.isEmpty()) {
        for (const char *relative : {TALLIMO_LIBRARY_TO_LOCALE_DIR, "../share/locale"}) {
            const QByteArray beside = own + '/' + relative;
            if (isDirectory(beside))
                return beside;
        }
        if (isInside(own, TALLIMO_BUILD_TREE) && isDirectory(TALLIMO_BUILD_TREE_LOCALE_DIR))
            return TALLIMO_BUILD_TREE_LOCALE_DIR;
    }
    return TALLIMO_LOCALE_DIR;
}

void ensureDomainBound()
{
    std::call_once(boundOnce, [] {
        const QByteArray found = catalogueDirectory();
        bindDomain(I18n::catalogueDirectory(found.constData()).constData());
    });
}

// What the innermost CatalogueScope of this thread found.
enum ScopeState { NoScope, NoCatalogue, HasCatalogue };
// Read by every rendering of a message: initial-exec, a plain load.
__thread int catalogueScope __attribute__((tls_model("initial-exec"))) = NoScope;

// The catalogue a scope that reads its catalogue directly looks its texts up
// in, where there is one; read by every look-up inside the scope.
__thread const I18n::MoCatalogue *scopeCatalogue __attribute__((tls_model("initial-exec"))) = nullptr;
// The innermost scope itself, for the translations kept beyond it.
thread_local const I18n::CatalogueScope *innermostScope = nullptr;

// Whether gettext has a catalogue of the domain for the current language: a
// catalogue answers the empty message with its header entry (which msgfmt
// writes from every PO file), a lookup without one answers the key itself.
// Sets `header` to that entry.
bool domainHasCatalogue(const char **header = nullptr)
{
    ensureDomainBound();
    static const char empty[] = "";
    const char *answer = dgettext(I18n::domain, empty);
    if (header)
        *header = answer;
    return answer != empty && answer[0] != '\0';
}

// The one name in gettext's list of languages now, or an empty name where
// the list has several: LANGUAGE's entries where it is set and the message
// locale is not "C", else the message locale's name; an entry "C" or "POSIX"
// ends the list (gettext renders the source texts from there on).
QByteArray onlyLanguageName()
{
    const char *locale = nl_langinfo(_NL_LOCALE_NAME(LC_MESSAGES));
    const char *language = std::getenv("LANGUAGE");
    const QByteArray list = language && *language && !(locale && std::strcmp(locale, "C") == 0)
        ? QByteArray(language)
        : QByteArray(locale ? locale : "");
    QByteArray only;
    for (const QByteArray &name : list.split(':')) {
        if (name == "C" || name == "POSIX")
            break;
        if (name.isEmpty() || name == only)
            continue;
        if (!only.isEmpty())
            return QByteArray();
        only = name;
    }
    return only;
}

// gettext's normal form of a codeset name: its letters in lower case and its
// digits, "iso" before a name of digits only ("UTF-8" becomes "utf8").
QByteArray normalCodeset(const QByteArray &codeset)
{
    QByteArray normal;
    bool onlyDigits = true;
    for (const char c : codeset) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            normal.append(char(std::tolower(static_cast<unsigned char>(c))));
        else if (std::isdigit(static_cast<unsigned char>(c)))
            normal.append(c);
        onlyDigits = onlyDigits && !std::isalpha(static_cast<unsigned char>(c));
    }
    return onlyDigits ? "iso" + normal : normal;
}

// Every directory name gettext may try for a language name
// language[_territory][.codeset][@modifier]: the language with any of the
// other parts, the codeset as given or in its normal form.
std::vector<QByteArray> directoryNames(const QByteArray &name)
{
    const int modifierAt = name.indexOf('@');
    const QByteArray modifier = modifierAt < 0 ? QByteArray() : name.mid(modifierAt);
    const QByteArray rest = modifierAt < 0 ? name : name.left(modifierAt);
    const int codesetAt = rest.indexOf('.');
    const QByteArray codeset = codesetAt < 0 ? QByteArray() : rest.mid(codesetAt + 1);
    const QByteArray head = codesetAt < 0 ? rest : rest.left(codesetAt);
    const int territoryAt = head.indexOf('_');
    const QByteArray territory = territoryAt < 0 ? QByteArray() : head.mid(territoryAt);
    const QByteArray language = territoryAt < 0 ? head : head.left(territoryAt);
    std::vector<QByteArray> codesets{QByteArray()};
    if (!codeset.isEmpty()) {
        codesets.push_back('.' + codeset);
        codesets.push_back('.' + normalCodeset(codeset));
    }
    std::vector<QByteArray> names;
    for (const QByteArray &t : {QByteArray(), territory}) {
        for (const QByteArray &c : codesets) {
            for (const QByteArray &m : {QByteArray(), modifier}) {
                const QByteArray candidate = language + t + c + m;
                if (std::find(names.begin(), names.end(), candidate) == names.end())
                    names.push_back(candidate);
            }
        }
    }
    return names;
}

// The domain's catalogue file that gettext reads its look-ups from now, where
// this can be told for certain, opened for direct look-ups; else null, and the
// look-ups go through gettext. Certain means: gettext's list of languages has
// one name; of the directories gettext may try for it, exactly one holds a
// catalogue of the domain; gettext's header entry is that file's; and both
// gettext and the file speak UTF-8, so that gettext converts nothing. Each
// text then has the same translation, or the same lack of one, either way.
// (Where the name is an alias, gettext tries the directories of the alias's
// value instead, which the header tells apart.)
std::shared_ptr<const I18n::MoCatalogue> directCatalogue(const char *header)
{
    const char *codeset = bind_textdomain_codeset(I18n::domain, nullptr);
    const char *directory = bindtextdomain(I18n::domain, nullptr);
    if (!codeset || std::strcmp(codeset, "UTF-8") != 0 || !directory)
        return nullptr;
    const QByteArray name = onlyLanguageName();
    if (name.isEmpty() || name.contains('/'))
        return nullptr;
    const auto catalogueFile = [directory](const QByteArray &candidate) -> QByteArray {
        return QByteArray(directory) + '/' + candidate + "/LC_MESSAGES/" + I18n::domain + ".mo";
    };
    const std::vector<QByteArray> candidates = directoryNames(name);
    QByteArray found;
    if (candidates.size() == 1) {
        // A plain language name has one directory: opening its file is what
        // tells whether it is there (a system call less).
        found = catalogueFile(candidates.front());
    } else {
        for (const QByteArray &candidate : candidates) {
            const QByteArray path = catalogueFile(candidate);
            struct stat status;
            if (stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
                continue;
            if (!found.isEmpty())
                return nullptr;
            found = path;
        }
        if (found.isEmpty())
            return nullptr;
    }
    std::unique_ptr<I18n::MoCatalogue> catalogue = I18n::MoCatalogue::open(found);
    const char *fileHeader = catalogue ? catalogue->find("") : nullptr;
    if (!fileHeader || std::strcmp(fileHeader, header) != 0 || !strcasestr(fileHeader, "charset=UTF-8"))
        return nullptr;
    return catalogue;
}

// Whether the domain has no catalogue in the current language, remembered
// per thread for as long as what gettext decides by stays the same: its
// counter of catalogue changes (bindtextdomain, textdomain and setlocale
// advance it), the thread's message locale and LANGUAGE. gettext itself
// remembers a catalogue it did not find, so the answer cannot change while
// these do not. Spares an untranslated text a gettext lookup at each output.
class MissingCatalogue
{
public:
    bool now()
    {
        const int counter = __atomic_load_n(&_nl_msg_cat_cntr, __ATOMIC_RELAXED);
        const char *locale = nl_langinfo(_NL_LOCALE_NAME(LC_MESSAGES));
        const char *language = std::getenv("LANGUAGE");
        if (!m_known || counter != m_counter || !same(m_locale, locale) || !same(m_language, language)) {
            m_missing = !domainHasCatalogue();
            // Read again after the probe, which may load a catalogue.
            m_counter = __atomic_load_n(&_nl_msg_cat_cntr, __ATOMIC_RELAXED);
            m_locale = locale ? QByteArray(locale) : QByteArray();
            m_language = language ? QByteArray(language) : QByteArray();
            m_known = true;
        }
        return m_missing;
    }

private:
    static bool same(const QByteArray &kept, const char *text)
    {
        return text ? !kept.isNull() && std::strcmp(kept.constData(), text) == 0 : kept.isNull();
    }

    QByteArray m_locale;
    QByteArray m_language;
    int m_counter = 0;
    bool m_known = false;
    bool m_missing = false;
};
thread_local MissingCatalogue missingCatalogue;

// gettext's convention for messages with a context: the lookup key is the
// context, an EOT character and the text. An untranslated lookup returns the
// key itself, which is how we tell that the source text applies. Short keys
// are composed on the stack.
class ContextKey
{
public:
    ContextKey(const QByteArray &context, const QByteArray &text)
        : ContextKey(context.constData(), std::size_t(context.size()), text.constData(), std::size_t(text.size()))
    {
    }
    // From texts that end in a null character; no context when it is null or empty.
    ContextKey(const char *context, const char *text)
        : ContextKey(context, context ? std::strlen(context) : 0, text, context && *context ? std::strlen(text) : 0)
    {
    }
    ContextKey(const char *context, std::size_t contextSize, const char *text, std::size_t textSize)
    {
        if (contextSize == 0) {
            m_key = text;
            return;
        }
        const std::size_t size = contextSize + 1 + textSize;
        char *key = m_stack;
        if (size + 1 > sizeof m_stack) {
            m_heap.resize(int(size));
            key = m_heap.data();
        }
        std::memcpy(key, context, contextSize);
        key[contextSize] = '\004';
        std::memcpy(key + contextSize + 1, text, textSize);
        key[size] = '\0';
        m_key = key;
    }
    ContextKey(const ContextKey &) = delete;
    ContextKey &operator=(const ContextKey &) = delete;

    const char *constData() const { return m_key; }

private:
    const char *m_key;
    char m_stack[256];
    QByteArray m_heap;
};

// The library's messages name the domain by the same literal, so a pointer
// comparison mostly decides.
bool isOwnDomain(const char *domain)
{
    return domain == I18n::domain || std::strcmp(domain, I18n::domain) == 0;
}
} // namespace

namespace
{
// What a catalogue's header says about choosing a plural form for any
// number: CLDR's rules (field X-Plural-Rules) and, for the categories that
// the catalogue has forms of, a count that gettext picks each form for
// (field X-Plural-Categories: "one=1; few=2; other=0").
struct PluralChoice {
    I18n::PluralRules rules;
    QList<QPair<QByteArray, long>> counts;

    static QByteArray field(const char *header, const char *name)
    {
        const QByteArray text(header);
        for (const QByteArray &line : text.split('\n')) {
            if (line.startsWith(name) && line.size() > int(std::strlen(name)) && line.at(int(std::strlen(name))) == ':')
                return line.mid(int(std::strlen(name)) + 1).trimmed();
        }
        return QByteArray();
    }

    static PluralChoice of(const char *header)
    {
        PluralChoice choice;
        const QByteArray categories = field(header, "X-Plural-Categories");
        if (categories.isEmpty() || !I18n::PluralRules::parse(field(header, "X-Plural-Rules"), &choice.rules))
            return choice;
        for (const QByteArray &entry : categories.split(';')) {
            const int equals = entry.indexOf('=');
            bool ok = false;
            const long count = equals > 0 ? entry.mid(equals + 1).trimmed().toLong(&ok) : 0;
            if (ok && count >= 0)
                choice.counts.append(qMakePair(entry.left(equals).trimmed(), count));
        }
        return choice;
    }
};
} // namespace

bool I18n::Gettext::pluralCountForNumber(const QString &number, long *count)
{
    if (catalogueScope == NoCatalogue || (catalogueScope == NoScope && missingCatalogue.now()))
        return false;
    const char *header = nullptr;
    if (!domainHasCatalogue(&header))
        return false;
    // gettext keeps a catalogue it has loaded, and its header with it, until
    // the process ends: the header's place names the catalogue.
    thread_local const char *knownHeader = nullptr;
    thread_local PluralChoice choice;
    if (header != knownHeader) {
        choice = PluralChoice::of(header);
        knownHeader = header;
    }
    if (choice.counts.isEmpty())
        return false;
    const QLocale &locale = numberLocale();
    PluralOperands operands;
    if (!PluralOperands::readLocalized(number, locale.decimalPoint(), locale.groupSeparator(), &operands))
        return false;
    const QByteArray category = choice.rules.category(operands);
    for (const auto &form : qAsConst(choice.counts)) {
        if (form.first == category) {
            *count = form.second;
            return true;
        }
    }
    return false;
}

bool I18n::Gettext::noCatalogueInScope()
{
    return catalogueScope == NoCatalogue;
}

const char *I18n::Gettext::translated(const char *domain, const char *context, const char *text)
{
    const bool ownDomain = isOwnDomain(domain);
    if (ownDomain && (catalogueScope == NoCatalogue || (catalogueScope == NoScope && missingCatalogue.now())))
        return text;
    if (ownDomain && scopeCatalogue) {
        const char *translation = scopeCatalogue->find(context, context ? std::strlen(context) : 0, text);
        return translation ? translation : text;
    }
    ensureDomainBound();
    const ContextKey key(context, text);
    const char *translation = dgettext(domain, key.constData());
    return translation == key.constData() ? text : translation;
}

bool LumoLocalizedString::rendersSourceText() const
{
    const bool ownDomain = isOwnDomain(m_domain);
    return ownDomain && (catalogueScope == NoCatalogue || (catalogueScope == NoScope && missingCatalogue.now()));
}

bool LumoLocalizedString::isTranslated(long count) const
{
    if (m_text.isEmpty() || rendersSourceText())
        return false;
    const char *text = translatedUtf8(count);
    return text != m_text.constData() && text != m_plural.constData();
}

const char *LumoLocalizedString::translatedUtf8(long count) const
{
    if (rendersSourceText()) {
        // gettext's own fallback: the singular for a count of one, else the plural.
        if (m_plural.isEmpty() || count == 1 || count == -1)
            return m_text.constData();
        return m_plural.constData();
    }
    ensureDomainBound();
    const ContextKey key(m_context, m_text);
    if (m_plural.isEmpty()) {
        const char *translated = dgettext(m_domain, key.constData());
        return translated == key.constData() ? m_text.constData() : translated;
    }
    // ngettext takes an unsigned long count; negative counts use their magnitude,
    // so -1 takes the singular form as 1 does.
    const unsigned long n = static_cast<unsigned long>(count < 0 ? -count : count);
    const char *translated = dngettext(m_domain, key.constData(), m_plural.constData(), n);
    return translated == key.constData() ? m_text.constData() : translated;
}

namespace I18n
{
void setLocaleDirectory(const QByteArray &directory)
{
    ensureDomainBound();
    bindDomain(directory.constData());
    ++directoryGeneration;
}

QByteArray languageKey()
{
    QByteArray key;
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        key.append(qgetenv(variable)).append('\0');
    if (const char *locale = std::setlocale(LC_MESSAGES, nullptr))
        key.append(locale);
    key.append('\0').append(QByteArray::number(directoryGeneration.load()));
    return key;
}

CatalogueScope::CatalogueScope(Lookups lookups)
    : m_outer(catalogueScope)
    , m_outerCatalogue(scopeCatalogue)
    , m_outerScope(innermostScope)
{
    const char *header = nullptr;
    const bool hasCatalogue = domainHasCatalogue(&header);
    catalogueScope = hasCatalogue ? HasCatalogue : NoCatalogue;
    if (hasCatalogue && lookups == ReadCatalogueFile)
        m_catalogue = directCatalogue(header);
    scopeCatalogue = m_catalogue.get();
    innermostScope = this;
}

CatalogueScope::~CatalogueScope()
{
    catalogueScope = m_outer;
    scopeCatalogue = m_outerCatalogue;
    innermostScope = m_outerScope;
}

std::shared_ptr<const KeptTranslations> KeptTranslations::ofScope()
{
    if (!innermostScope || Gettext::messageRecorderIsSet())
        return nullptr;
    if (catalogueScope == HasCatalogue && !innermostScope->m_catalogue)
        return nullptr;
    if (!innermostScope->m_kept) {
        auto kept = std::make_shared<KeptTranslations>();
        kept->m_catalogue = innermostScope->m_catalogue; // null where the scope found none
        innermostScope->m_kept = std::move(kept);
    }
    return innermostScope->m_kept;
}

QString KeptTranslations::lumoi18ndcString(const char *context, const char *text) const
{
    if (*text == '\0')
        return QString();
    if (!m_catalogue)
        return TextPool::fromUtf8(text);
    const char *translation;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        translation = m_catalogue->find(context, context ? std::strlen(context) : 0, text);
    }
    return TextPool::fromUtf8(translation ? translation : text);
}

bool CatalogueScope::readsCatalogueFile() const
{
    return m_catalogue != nullptr;
}
} // namespace I18n

} // namespace Tallimo
