// Writes every message of the catalogue, with its context and plural form,
// as PO entries on standard output. The catalogue derives many texts by rule
// (prefix series, naming rules), so the messages are recorded as the
// catalogue is built rather than read from the sources.

#include "core/localizedstring_p.h"
#include "registry/unitexpression_p.h"

#include <tallimo/converter.h>

#include <QByteArray>

#include <cstdio>

namespace
{
QByteArray quoted(const QByteArray &text)
{
    QByteArray out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

void record(const char *context, const QByteArray &text, const QByteArray &plural)
{
    QByteArray entry;
    if (context)
        entry += "msgctxt " + quoted(context) + '\n';
    entry += "msgid " + quoted(text) + '\n';
    if (plural.isEmpty()) {
        entry += "msgstr \"\"\n\n";
    } else {
        entry += "msgid_plural " + quoted(plural) + "\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n";
    }
    std::fwrite(entry.constData(), 1, static_cast<size_t>(entry.size()), stdout);
}
} // namespace

int main()
{
    Tallimo::I18n::setMessageRecorder(record);
    const Tallimo::Converter converter; // builds the whole catalogue
    Tallimo::recordCompoundMessages();   // and the names of units made of units
    Tallimo::I18n::setMessageRecorder(nullptr);
    return converter.categories().isEmpty() ? 1 : 0;
}
