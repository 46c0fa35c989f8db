#ifndef TALLIMO_CLI_CONNECTINGWORDS_H
#define TALLIMO_CLI_CONNECTINGWORDS_H

#include <QString>
#include <QStringList>

namespace TallimoCli
{

// The words that join a quantity and its target in a request ("10 km to
// mi"): English "to", "in", "->" and "→" always, and the connecting words of
// the language messages are shown in, where the converter knows them
// (French "en", "à", "vers": "3 pieds en mètres").
QStringList connectingWords();
// The connecting words of one language ("fr", "pt_BR", "sr@latin" read as
// their language), without the English ones; empty for a language without
// an entry.
QStringList connectingWordsOf(const QString &language);
// The language that gettext shows messages in now: the first entry of
// LANGUAGE unless the message locale is "C" or "POSIX", else the message
// locale's name.
QString messageLanguage();

} // namespace TallimoCli

#endif
