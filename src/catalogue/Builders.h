// The category builders, one per built-in category, called by BuildCatalogue in this order.
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/Prefixes.h"
#include "registry/Registry.h"

namespace quantora::builders {

void BuildLength(TCategories& categories);

}  // namespace quantora::builders
