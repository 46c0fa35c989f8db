#include "registry/registry_p.h"

#include <tallimo/dimension.h>
#include <tallimo/unitcategory.h>

namespace Tallimo
{

CategoryId Dimension::categoryId() const
{
    // Where two categories measure the same (an area and a permeability are
    // both L²), the dimension alone names neither.
    const QVector<CategoryId> categories = Registry::instance()->categoriesOf(*this);
    return categories.size() == 1 ? categories.first() : InvalidCategory;
}

UnitCategory Dimension::category() const
{
    const CategoryId id = categoryId();
    return id == InvalidCategory ? UnitCategory() : Registry::instance()->categories.value(id);
}

} // namespace Tallimo
