// The message type of the translation layer: a message's texts and the
// arguments substituted so far. Looking its text up is core/gettext.cpp's;
// filling in the placeholders is core/messagerender.cpp's.

#include "core/localizedstring_p.h"

#include "core/gettext_p.h"
#include "core/numbertext_p.h"
#include "core/textpool_p.h"

#include <atomic>
#include <cstring>

namespace Tallimo
{

using I18n::numberLocale;
using I18n::numberText;
using I18n::padded;

namespace
{
// Null while nobody records. It is shared by all threads and accessed with relaxed order, which
// passes on the pointer alone: data that a recorder relies on needs its own synchronisation.
std::atomic<I18n::MessageRecorder> recorder{nullptr};

void record(const char *context, const QByteArray &text, const QByteArray &plural)
{
    if (I18n::MessageRecorder r = recorder.load(std::memory_order_relaxed))
        r(context, text, plural);
}

// The byte strings for the recorder are made only inside the branch, so with none set a message
// costs one atomic load here.
void record(const char *context, const char *text, const char *plural = nullptr)
{
    if (I18n::MessageRecorder r = recorder.load(std::memory_order_relaxed))
        r(context, text, plural); // a null text makes a null byte string
}
} // namespace

// The domain is kept as a bare pointer, so it must outlive the message and its copies; the texts
// are moved in.
LumoLocalizedString::LumoLocalizedString(const char *domain, QByteArray context, QByteArray text, QByteArray plural)
    : m_domain(domain)
    , m_context(std::move(context))
    , m_text(std::move(text))
    , m_plural(std::move(plural))
{
}

LumoLocalizedString lumoi18nd(const char *domain, const char *text)
{
    record(nullptr, text);
    return LumoLocalizedString(domain, QByteArray(), TextPool::bytes(text), QByteArray());
}

LumoLocalizedString lumoi18ndc(const char *domain, const char *context, const char *text)
{
    record(context, text);
    return LumoLocalizedString(domain, TextPool::bytes(context), TextPool::bytes(text), QByteArray());
}

LumoLocalizedString lumoi18ndcp(const char *domain, const char *context, const char *singular, const char *plural)
{
    record(context, singular, plural);
    return LumoLocalizedString(domain, TextPool::bytes(context), TextPool::bytes(singular),
                               TextPool::bytes(plural));
}

LumoLocalizedString lumoi18ndc(const char *domain, const QByteArray &context, const QByteArray &text)
{
    // constData() of a null byte string points to an empty string, so the test is what lets the
    // recorder tell "no context" from an empty one.
    record(context.isNull() ? nullptr : context.constData(), text, QByteArray());
    return LumoLocalizedString(domain, context, text, QByteArray());
}

LumoLocalizedString lumoi18ndcp(const char *domain, const QByteArray &context, const QByteArray &singular,
                                const QByteArray &plural)
{
    record(context.isNull() ? nullptr : context.constData(), singular, plural);
    return LumoLocalizedString(domain, context, singular, plural);
}

QString lumoi18ndcString(const char *domain, const char *context, const char *text)
{
    // As lumoi18ndc(domain, context, text).toString(), without the message's
    // copies of its texts: the text is looked up as it is.
    if (I18n::MessageRecorder r = recorder.load(std::memory_order_relaxed))
        r(context, text, QByteArray());
    // gettext answers the empty message with the catalogue's header entry, so an empty text must
    // return before the lookup or that header would be shown.
    if (*text == '\0')
        return QString();
    return TextPool::fromUtf8(I18n::Gettext::translated(domain, context, text));
}

QString lumoi18ndcString(const char *domain, const char *context, const QByteArray &text)
{
    return lumoi18ndcString(domain, context, text.constData());
}

LumoLocalizedString LumoLocalizedString::subs(double value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    LumoLocalizedString result(*this);
    // A double leaves the count alone: only integers and withCount() choose the plural form.
    result.m_arguments.append(padded(numberText(value, format, precision), fieldWidth, fillChar));
    return result;
}

LumoLocalizedString LumoLocalizedString::subs(int value, int fieldWidth, int base, QChar fillChar) const
{
    LumoLocalizedString result(*this);
    // The first integer decides and later ones only fill placeholders: subs(3).subs(1) keeps the
    // count 3. A count given earlier by withCount() stays as well.
    if (!result.m_hasCount) {
        result.m_count = value;
        result.m_hasCount = true;
    }
    // Only base 10 is written the locale's way; 255 in base 16 becomes plain "ff".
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
    // Replaces any count already set, unlike subs(int). After withCount(1), subs(5) fills in 5 but
    // the form for 1 is still used.
    result.m_count = count;
    result.m_hasCount = true;
    return result;
}

QString LumoLocalizedString::translatedText() const
{
    // Keeps the empty message from being looked up, as in lumoi18ndcString().
    if (m_text.isEmpty())
        return QString();
    // Without an integer or withCount(), m_count is still 1, so a plural message takes its form
    // for one.
    return QString::fromUtf8(translatedUtf8(m_count));
}

namespace I18n
{
void setMessageRecorder(MessageRecorder r)
{
    recorder.store(r, std::memory_order_relaxed);
}

void recordMessage(const QByteArray &context, const QByteArray &text, const QByteArray &plural)
{
    record(context.isNull() ? nullptr : context.constData(), text, plural);
}

bool Gettext::messageRecorderIsSet()
{
    // KeptTranslations::ofScope() asks this and keeps nothing while a recorder is set, since
    // postponed texts would not reach it as they are made.
    return recorder.load(std::memory_order_relaxed) != nullptr;
}
} // namespace I18n

} // namespace Tallimo
