#include "catalogue/Catalogue.h"

#include <limits>

#include "catalogue/Builders.h"

// The factors are derived in extended precision; with a 53-bit mantissa two derivations that
// must stay just off 1 ("milligram/liter", "centimeter²/second") would become base units.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "Quantora needs an extended-precision long double (64-bit mantissa or more)");

namespace quantora {

long double Square(long double x) {
    return x * x;
}

long double Cube(long double x) {
    return (x * x) * x;
}

void BuildCatalogue(TCategories& categories) {
    using namespace builders;
    BuildLength(categories);
}

}  // namespace quantora
