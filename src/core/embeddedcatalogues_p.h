#ifndef TALLIMO_EMBEDDEDCATALOGUES_P_H
#define TALLIMO_EMBEDDEDCATALOGUES_P_H

#include <QByteArray>

namespace Tallimo
{
namespace I18n
{
// The directory that gettext reads the domain's catalogues from: `installed`
// where it holds a catalogue of the domain, or where the library carries no
// catalogues of its own. A library built with its catalogues as Qt
// resources (TALLIMO_EMBEDDED_CATALOGUES) otherwise writes those of the
// languages that the environment names (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, the message locale) once into a private temporary directory,
// removed when the library is unloaded, and answers that one: gettext reads
// files only.
QByteArray catalogueDirectory(const char *installed);
} // namespace I18n
} // namespace Tallimo

#endif
