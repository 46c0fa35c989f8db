#include "localizedstring_p.h"

#include <QLocale>

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <mutex>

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
} // namespace I18n

} // namespace Tallimo
