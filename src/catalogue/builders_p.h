#ifndef TALLIMO_BUILDERS_P_H
#define TALLIMO_BUILDERS_P_H

#include <tallimo/unitcategory.h>

namespace Tallimo
{
namespace Catalogue
{

// One builder per category; each returns its category with every unit registered.
using Builder = UnitCategory (*)();

UnitCategory buildLength();

// The order in which the registry runs the builders.
inline constexpr Builder builders[] = {
    buildLength,
};

} // namespace Catalogue
} // namespace Tallimo

#endif
