#include "localizedstring_p.h"

#include <QLocale>

#include <libintl.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace Tallimo
{

namespace
{
std::atomic<I18n::MessageRecorder> recorder{nullptr};
std::once_flag boundOnce;
std::mutex bindMutex;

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

// gettext's convention for messages with a context: the lookup key is the
// context, an EOT character and the text. An untranslated lookup returns the
// key itself, which is how we tell that the source text applies.
QByteArray contextKey(const QByteArray &context, const QByteArray &text)
{
    if (context.isEmpty())
        return text;
    QByteArray key;
    key.reserve(context.size() + 1 + text.size());
    key.append(context).append('\004').append(text);
    return key;
}

// Numbers follow the current locale's digits and decimal separator, without
// group separators, so that a rendered amount reads back unambiguously.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString padded(const QString &text, int fieldWidth, QChar fillChar)
{
    // As QString::arg: a positive width right-aligns, a negative one left-aligns.
    if (fieldWidth > 0)
        return text.rightJustified(fieldWidth, fillChar);
    if (fieldWidth < 0)
        return text.leftJustified(-fieldWidth, fillChar);
    return text;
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

LumoLocalizedString LumoLocalizedString::subs(double value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    LumoLocalizedString result(*this);
    result.m_arguments.append(padded(numberLocale().toString(value, format, precision), fieldWidth, fillChar));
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

QString LumoLocalizedString::translatedText() const
{
    if (m_text.isEmpty())
        return QString();
    if (catalogueScope == NoCatalogue && std::strcmp(m_domain, I18n::domain) == 0) {
        // gettext's own fallback: the singular for a count of one, else the plural.
        if (m_plural.isEmpty() || (m_count == 1 || m_count == -1))
            return QString::fromUtf8(m_text);
        return QString::fromUtf8(m_plural);
    }
    ensureDomainBound();
    const QByteArray key = contextKey(m_context, m_text);
    if (m_plural.isEmpty()) {
        const char *translated = dgettext(m_domain, key.constData());
        return QString::fromUtf8(translated == key.constData() ? m_text.constData() : translated);
    }
    // ngettext takes an unsigned long count; negative counts use their magnitude,
    // so -1 takes the singular form as 1 does.
    const unsigned long n = static_cast<unsigned long>(m_count < 0 ? -m_count : m_count);
    const char *translated = dngettext(m_domain, key.constData(), m_plural.constData(), n);
    if (translated == key.constData())
        return QString::fromUtf8(m_text);
    return QString::fromUtf8(translated);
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
