// The built-in catalogue: 39 categories of measurement, built in memory at every start.
#pragma once

namespace quantora {

class TCategories;

// Runs the category builders in the default category order on an empty registry.
void BuildCatalogue(TCategories& categories);

long double Square(long double x);
long double Cube(long double x);

}  // namespace quantora
