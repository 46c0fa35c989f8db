// The catalogues a static library carries as Qt resources, under
// :/tallimo/locale/<lang>/LC_MESSAGES/tallimo5.mo, for an application that
// ships one binary and no catalogue files.

#include "core/embeddedcatalogues_p.h"
#include "core/localizedstring_p.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

// The embedded catalogues written out into a new temporary directory; empty
// where that fails.
QByteArray writtenCatalogues()
{
    static std::unique_ptr<QTemporaryDir> written;
    registerEmbeddedCatalogues();
    const QString root = QStringLiteral(":/tallimo/locale");
    written.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tallimo-catalogues-XXXXXX")));
    if (!written->isValid())
        return QByteArray();
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString source = it.next();
        const QString target = written->path() + source.mid(root.size());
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
