#ifndef TALLIMO_GETTEXT_P_H
#define TALLIMO_GETTEXT_P_H

// The gettext plumbing under the message type (core/localizedstring_p.h):
// binding the domain, the catalogue probes, the lookups.

namespace Tallimo
{
namespace I18n
{
namespace Gettext
{
// Whether the innermost CatalogueScope of this thread found no catalogue.
bool noCatalogueInScope();
} // namespace Gettext
} // namespace I18n
} // namespace Tallimo

#endif
