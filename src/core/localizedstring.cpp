#include "localizedstring_p.h"

#include <QLocale>

#include <langinfo.h>
#include <libintl.h>

#include <atomic>
#include <clocale>
#include <algorithm>
#include <mutex>

#include <cstdlib>
#include <cstring>

// gettext's count of catalogue changes (glibc and GNU libintl export it).
extern "C" int _nl_msg_cat_cntr;

namespace Tallimo
{

namespace
{
std::atomic<I18n::MessageRecorder> recorder{nullptr};
std::once_flag boundOnce;
std::mutex bindMutex;
std::atomic<int> directoryGeneration{0};

void bindDomain(const char *directory)
{
    std::lock_guard<std::mutex> lock(bindMutex);
    bindtextdomain(I18n::domain, directory);
    bind_textdomain_codeset(I18n::domain, "UTF-8");
}

void ensureDomainBound()
{
    std::call_once(boundOnce, [] { bindDomain(TALLIMO_LOCALE_DIR); });
}

// What the innermost CatalogueScope of this thread found.
enum ScopeState { NoScope, NoCatalogue, HasCatalogue };
thread_local int catalogueScope = NoScope;

// Whether gettext has a catalogue of the domain for the current language: a
// catalogue answers the empty message with its header entry (which msgfmt
// writes from every PO file), a lookup without one answers the key itself.
bool domainHasCatalogue()
{
    ensureDomainBound();
    static const char empty[] = "";
    const char *header = dgettext(I18n::domain, empty);
    return header != empty && header[0] != '\0';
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
    {
        if (context.isEmpty()) {
            m_key = text.constData();
            return;
        }
        const std::size_t size = std::size_t(context.size()) + 1 + std::size_t(text.size());
        char *key = m_stack;
        if (size + 1 > sizeof m_stack) {
            m_heap.resize(int(size));
            key = m_heap.data();
        }
        std::memcpy(key, context.constData(), std::size_t(context.size()));
        key[context.size()] = '\004';
        std::memcpy(key + context.size() + 1, text.constData(), std::size_t(text.size()));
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

// Numbers follow the current locale's digits and decimal separator, without
// group separators, so that a rendered amount reads back unambiguously. The
// locale with that option is kept per thread for as long as the current
// locale stays the same (a QLocale is its data and its options, which
// equality compares).
const QLocale &numberLocale()
{
    struct Cache {
        QLocale current;
        QLocale numbers;
    };
    thread_local Cache cache;
    const QLocale current;
    if (!(current == cache.current) || !cache.numbers.numberOptions().testFlag(QLocale::OmitGroupSeparator)) {
        cache.current = current;
        cache.numbers = current;
        cache.numbers.setNumberOptions(current.numberOptions() | QLocale::OmitGroupSeparator);
    }
    return cache.numbers;
}

// Appends UTF-8 text to `out`, as QString::fromUtf8 decodes it; false for
// anything but plain well-formed UTF-8 (and a byte order mark), which the
// caller leaves to QString::fromUtf8.
bool appendUtf8(QString &out, const char *text, std::size_t length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            out += QLatin1Char(char(b));
            ++i;
            continue;
        }
        uint code;
        std::size_t extra;
        if (b >= 0xc2 && b <= 0xdf) {
            code = b & 0x1f;
            extra = 1;
        } else if (b >= 0xe0 && b <= 0xef) {
            code = b & 0x0f;
            extra = 2;
        } else if (b >= 0xf0 && b <= 0xf4) {
            code = b & 0x07;
            extra = 3;
        } else {
            return false;
        }
        if (i + extra >= length)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char c = bytes[i + k];
            if ((c & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3f);
        }
        // Overlong forms, surrogates, the byte order mark and anything past
        // U+10FFFF go to QString::fromUtf8.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10ffff))
            || (code >= 0xd800 && code <= 0xdfff) || code == 0xfeff)
            return false;
        if (code >= 0x10000) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(ushort(code));
        }
        i += extra + 1;
    }
    return true;
}

QString padded(const QString &text, int fieldWidth, QChar fillChar)
{
    // As QString::arg: a positive width right-aligns, a negative one
    // left-aligns. Widths beyond the limit count as the limit, so that no
    // width asks for gigabytes of fill (and INT_MIN is never negated).
    fieldWidth = qBound(-I18n::maximumFieldWidth, fieldWidth, I18n::maximumFieldWidth);
    if (fieldWidth > 0)
        return text.rightJustified(fieldWidth, fillChar);
    if (fieldWidth < 0)
        return text.leftJustified(-fieldWidth, fillChar);
    return text;
}

// The number as the current locale writes it. Precisions beyond the limit
// count as the limit: every double's decimal expansion ends within that many
// places, and a larger one overflows the buffer size that Qt computes.
QString numberText(double value, char format, int precision)
{
    return numberLocale().toString(value, format, std::min(precision, I18n::maximumPrecision));
}

void record(const char *context, const QByteArray &text, const QByteArray &plural)
{
    if (I18n::MessageRecorder r = recorder.load(std::memory_order_relaxed))
        r(context, text, plural);
}
} // namespace

LumoLocalizedString::LumoLocalizedString(const char *domain, QByteArray context, QByteArray text, QByteArray plural)
    : m_domain(domain)
    , m_context(std::move(context))
    , m_text(std::move(text))
    , m_plural(std::move(plural))
{
}

LumoLocalizedString lumoi18nd(const char *domain, const char *text)
{
    record(nullptr, text, QByteArray());
    return LumoLocalizedString(domain, QByteArray(), text, QByteArray());
}

LumoLocalizedString lumoi18ndc(const char *domain, const char *context, const char *text)
{
    record(context, text, QByteArray());
    return LumoLocalizedString(domain, context, text, QByteArray());
}

LumoLocalizedString lumoi18ndcp(const char *domain, const char *context, const char *singular, const char *plural)
{
    record(context, singular, plural);
    return LumoLocalizedString(domain, context, singular, plural);
}

LumoLocalizedString lumoi18ndc(const char *domain, const QByteArray &context, const QByteArray &text)
{
    record(context.isNull() ? nullptr : context.constData(), text, QByteArray());
    return LumoLocalizedString(domain, context, text, QByteArray());
}

LumoLocalizedString lumoi18ndcp(const char *domain, const QByteArray &context, const QByteArray &singular,
                                const QByteArray &plural)
{
    record(context.isNull() ? nullptr : context.constData(), singular, plural);
    return LumoLocalizedString(domain, context, singular, plural);
}

QString lumoi18ndcString(const char *domain, const char *context, const QByteArray &text)
{
    if (catalogueScope == NoCatalogue && std::strcmp(domain, I18n::domain) == 0 && !text.isEmpty()) {
        record(context, text, QByteArray());
        return QString::fromUtf8(text);
    }
    return lumoi18ndc(domain, context, text.constData()).toString();
}

QString LumoLocalizedString::render(double value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    if (m_arguments.isEmpty() && !m_hasCount) {
        const QString argument = padded(numberText(value, format, precision), fieldWidth, fillChar);
        const QString result = substituted(&argument, 1, m_count);
        if (!result.isNull())
            return result;
    }
    return subs(value, fieldWidth, format, precision, fillChar).toString();
}

QString LumoLocalizedString::render(int value) const
{
    if (m_arguments.isEmpty() && !m_hasCount) {
        const QString argument = numberLocale().toString(value);
        const QString result = substituted(&argument, 1, value);
        if (!result.isNull())
            return result;
    }
    return subs(value, 0, 10, QLatin1Char(' ')).toString();
}

QString LumoLocalizedString::render(double value, int fieldWidth, char format, int precision, QChar fillChar,
                                    const QString &text) const
{
    if (m_arguments.isEmpty() && !m_hasCount) {
        const QString arguments[2] = {padded(numberText(value, format, precision), fieldWidth, fillChar),
                                      text};
        const QString result = substituted(arguments, 2, m_count);
        if (!result.isNull())
            return result;
    }
    return subs(value, fieldWidth, format, precision, fillChar).subs(text, 0, QLatin1Char(' ')).toString();
}

QString LumoLocalizedString::substituted(const QString *arguments, int count, long pluralCount) const
{
    const char *text = m_text.isEmpty() ? nullptr : translatedUtf8(pluralCount);
    if (!text)
        return QString();
    const std::size_t length = std::strlen(text);
    int room = int(length);
    for (int i = 0; i < count; ++i)
        room += arguments[i].size();
    QString result;
    result.reserve(room);

    // As toString(): each %N (N from 1, up to three digits while below 100)
    // with an argument is replaced by it; other text is copied. A non-ASCII
    // character where a digit could stand is left to toString(), whose digit
    // test knows every script's digits.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != '%' || i + 1 >= length)
            continue;
        std::size_t j = i + 1;
        if (static_cast<unsigned char>(text[j]) >= 0x80)
            return QString();
        if (text[j] < '0' || text[j] > '9')
            continue;
        int number = 0;
        while (j < length && text[j] >= '0' && text[j] <= '9' && number < 100)
            number = number * 10 + (text[j++] - '0');
        if (j < length && number < 100 && static_cast<unsigned char>(text[j]) >= 0x80)
            return QString();
        if (number >= 1 && number <= count) {
            if (!appendUtf8(result, text + copied, i - copied))
                return QString();
            result += arguments[number - 1];
            copied = j;
            i = j - 1;
        }
    }
    if (!appendUtf8(result, text + copied, length - copied))
        return QString();
    return result;
}

LumoLocalizedString LumoLocalizedString::subs(double value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    LumoLocalizedString result(*this);
    result.m_arguments.append(padded(numberText(value, format, precision), fieldWidth, fillChar));
    return result;
}

LumoLocalizedString LumoLocalizedString::subs(int value, int fieldWidth, int base, QChar fillChar) const
{
    LumoLocalizedString result(*this);
    if (!result.m_hasCount) {
        result.m_count = value;
        result.m_hasCount = true;
    }
    const QString digits = base == 10 ? numberLocale().toString(value) : QString::number(value, base);
    result.m_arguments.append(padded(digits, fieldWidth, fillChar));
    return result;
}

LumoLocalizedString LumoLocalizedString::subs(const QString &value, int fieldWidth, QChar fillChar) const
{
    LumoLocalizedString result(*this);
    result.m_arguments.append(padded(value, fieldWidth, fillChar));
    return result;
}

LumoLocalizedString LumoLocalizedString::withCount(long count) const
{
    LumoLocalizedString result(*this);
    result.m_count = count;
    result.m_hasCount = true;
    return result;
}

QString LumoLocalizedString::translatedText() const
{
    if (m_text.isEmpty())
        return QString();
    return QString::fromUtf8(translatedUtf8(m_count));
}

const char *LumoLocalizedString::translatedUtf8(long count) const
{
    const bool ownDomain = std::strcmp(m_domain, I18n::domain) == 0;
    const bool untranslated = ownDomain
        && (catalogueScope == NoCatalogue || (catalogueScope == NoScope && missingCatalogue.now()));
    if (untranslated) {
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

QString LumoLocalizedString::toString() const
{
    const QString text = translatedText();
    if (m_arguments.isEmpty())
        return text;

    // Replace each placeholder %N (N from 1) by the N-th argument; a
    // translation may use them in any order. Placeholders without an
    // argument stay as they are.
    QString result;
    result.reserve(text.size() + 16);
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < length && text.at(i + 1).isDigit()) {
            int j = i + 1;
            int number = 0;
            while (j < length && text.at(j).isDigit() && number < 100)
                number = number * 10 + text.at(j++).digitValue();
            if (number >= 1 && number <= m_arguments.size()) {
                result += m_arguments.at(number - 1);
                i = j - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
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

void setMessageRecorder(MessageRecorder r)
{
    recorder.store(r, std::memory_order_relaxed);
}

CatalogueScope::CatalogueScope()
    : m_outer(catalogueScope)
{
    catalogueScope = domainHasCatalogue() ? HasCatalogue : NoCatalogue;
}

CatalogueScope::~CatalogueScope()
{
    catalogueScope = m_outer;
}
} // namespace I18n

} // namespace Tallimo
