#include "connectingwords.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace TallimoCli
{

namespace
{
struct LanguageWords {
    const char *language;
    const char *words; // separated by spaces
};

// The connecting words of the languages with the most speakers among those
// the catalogues translate, where the language joins a quantity and its
// target with a word of its own between them. (Languages that mark the
// target with a case ending or a word after it, such as Finnish, Hungarian,
// Hindi, Japanese and Turkish, have none here.)
const LanguageWords connectingWordTable[] = {
    {"ar", "\u0625\u0644\u0649 \u0627\u0644\u0649"}, // ila, also written without the hamza
    {"cs", "na v"},
    {"da", "til i"},
    {"de", "in nach zu"},
    {"el", "\u03c3\u03b5 \u03c3\u03c4\u03b1"}, // se, sta
    {"es", "a en para"},
    {"fa", "\u0628\u0647"}, // be
    {"fr", "en \u00e0 vers"},
    {"id", "ke dalam jadi"},
    {"it", "in a"},
    {"ms", "ke dalam kepada"},
    {"nb", "til i"},
    {"nl", "naar in"},
    {"pl", "na w"},
    {"pt", "a em para"},
    {"ro", "\u00een la"},
    {"ru", "\u0432 \u0432\u043e"}, // v, vo
    {"sv", "till i"},
    {"uk", "\u0432 \u0443"}, // v, u
    {"vi", "sang ra"},
    {"zh", "\u5230 \u6362\u7b97\u6210 \u8f6c\u6362\u4e3a"}, // dao, huansuancheng, zhuanhuanwei
};

// The language part of a locale name: "pt" of "pt_BR.UTF-8", "sr" of "sr@latin".
QString languagePart(const QString &name)
{
    int end = int(name.size());
    for (const QChar c : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('-')}) {
        const int at = int(name.indexOf(c));
        if (at >= 0 && at < end)
            end = at;
    }
    return name.left(end);
}
} // namespace

QStringList connectingWordsOf(const QString &language)
{
    const QString wanted = languagePart(language);
    if (wanted.isEmpty())
        return QStringList();
    for (const LanguageWords &entry : connectingWordTable) {
        if (wanted == QLatin1String(entry.language))
            return QString::fromUtf8(entry.words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return QStringList();
}

QString messageLanguage()
{
    const char *locale = std::setlocale(LC_MESSAGES, nullptr);
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        return QString();
    const char *language = std::getenv("LANGUAGE");
    if (language && *language) {
        const QString first = QString::fromLocal8Bit(language).section(QLatin1Char(':'), 0, 0);
        if (!first.isEmpty())
            return first;
    }
    return QString::fromLocal8Bit(locale);
}

QStringList connectingWords()
{
    QStringList words{QStringLiteral("to"), QStringLiteral("in"), QStringLiteral("->"), QString(QChar(0x2192))};
    for (const QString &word : connectingWordsOf(messageLanguage())) {
        if (!words.contains(word))
            words.append(word);
    }
    return words;
}

} // namespace TallimoCli
