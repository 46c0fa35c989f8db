// The listings: --categories, --units CATEGORY, --find NAME.
#pragma once

#include <tallimo/converter.h>

#include <QString>

namespace TallimoCli
{
int listCategories(const Tallimo::Converter &converter);
int listUnits(const Tallimo::Converter &converter, const QString &name);
int listCandidates(const Tallimo::Converter &converter, const QString &text);
} // namespace TallimoCli
