// The catalogues a static library carries as Qt resources, under
// :/tallimo/locale/<lang>/LC_MESSAGES/tallimo5.mo, for an application that
// ships one binary and no catalogue files.

#include "core/embeddedcatalogues_p.h"
#include "core/localizedstring_p.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>
#include <memory>

#ifdef TALLIMO_EMBEDDED_CATALOGUES
// The resources live in an object of their own, which a static link keeps
// only because this refers to it (outside any namespace, as Qt requires).
static void registerEmbeddedCatalogues()
{
    Q_INIT_RESOURCE(tallimo_catalogues);
}
#endif

namespace Tallimo
{
namespace I18n
{

#ifdef TALLIMO_EMBEDDED_CATALOGUES
namespace
{
// Whether `directory` holds a catalogue of the domain in some language.
bool holdsCatalogues(const QString &directory)
{
    const QString file = QStringLiteral("/LC_MESSAGES/%1.mo").arg(QLatin1String(domain));
    for (const QFileInfo &language : QDir(directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo(language.filePath() + file).isFile())
            return true;
    }
    return false;
}

// The language of a locale or catalogue name: "pt" of "pt_BR.UTF-8@euro".
QString languageOf(const QString &name)
{
    int end = 0;
    while (end < name.size() && name.at(end) != QLatin1Char('_') && name.at(end) != QLatin1Char('.')
           && name.at(end) != QLatin1Char('@'))
        ++end;
    return name.left(end);
}

// The languages gettext may look for now: those of LANGUAGE's list and of
// the message locale.
QStringList wantedLanguages()
{
    QStringList names = QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        names.append(QString::fromLocal8Bit(qgetenv(variable)));
    if (const char *locale = std::setlocale(LC_MESSAGES, nullptr))
        names.append(QString::fromLocal8Bit(locale));
    QStringList languages;
    for (const QString &name : qAsConst(names)) {
        const QString language = languageOf(name);
        if (!language.isEmpty() && !languages.contains(language))
            languages.append(language);
    }
    return languages;
}

// The embedded catalogues of the languages gettext may look for, written out
// into a new temporary directory (the others would only cost the time to
// write them); empty where that fails.
QByteArray writtenCatalogues()
{
    static std::unique_ptr<QTemporaryDir> written;
    registerEmbeddedCatalogues();
    const QString root = QStringLiteral(":/tallimo/locale");
    written.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tallimo-catalogues-XXXXXX")));
    if (!written->isValid())
        return QByteArray();
    const QStringList languages = wantedLanguages();
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString source = it.next();
        const QString relative = source.mid(root.size() + 1); // <lang>/LC_MESSAGES/tallimo5.mo
        if (!languages.contains(languageOf(relative.left(relative.indexOf(QLatin1Char('/'))))))
            continue;
        const QString target = written->path() + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return QByteArray();
    }
    return QFile::encodeName(written->path());
}
} // namespace
#endif

QByteArray catalogueDirectory(const char *installed)
{
#ifdef TALLIMO_EMBEDDED_CATALOGUES
    if (!holdsCatalogues(QFile::decodeName(installed))) {
        const QByteArray written = writtenCatalogues();
        if (!written.isEmpty())
            return written;
    }
#endif
    return QByteArray(installed);
}

} // namespace I18n
} // namespace Tallimo
