#ifndef TALLIMO_GETTEXT_P_H
#define TALLIMO_GETTEXT_P_H

// The gettext plumbing under the message type (core/localizedstring_p.h):
// binding the domain, the catalogue probes, the lookups.

class QString;

namespace Tallimo
{
namespace I18n
{
namespace Gettext
{
// Whether the innermost CatalogueScope of this thread found no catalogue.
bool noCatalogueInScope();
// The translation of a message without plural forms in the current
// language as UTF-8, or `text` itself where there is none: what
// LumoLocalizedString's lookup answers for the same texts.
const char *translated(const char *domain, const char *context, const char *text);
// For a number that is not whole, as the current locale writes it: a count
// for which gettext picks the catalogue's plural form of the number's
// category by the catalogue's CLDR rules, where the catalogue has rules and
// a form of that category; false otherwise (the number then takes the
// template of amounts that are not whole).
bool pluralCountForNumber(const QString &number, long *count);
// Whether a message recorder is set (I18n::setMessageRecorder).
bool messageRecorderIsSet();
} // namespace Gettext
} // namespace I18n
} // namespace Tallimo

#endif
