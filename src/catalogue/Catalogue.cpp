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

namespace builders {

TUnits& AddCodedCategory(TCategories& categories, const std::string& name, TConvertFunc converter) {
    TUnits& category = categories.Item(categories.AddCategory(name));
    category.Converter = converter;
    category.Coded = true;
    return category;
}

}  // namespace builders

void BuildCatalogue(TCategories& categories) {
    using namespace builders;
    BuildLength(categories);
    BuildArea(categories);
    BuildVolume(categories);
    BuildVolumeDry(categories);
    BuildTime(categories);
    BuildSpeed(categories);
    BuildMass(categories);
    BuildDensity(categories);
    BuildForce(categories);
    BuildEnergy(categories);
    BuildPower(categories);
    BuildPressure(categories);
    BuildFlow(categories);
    BuildTemperature(categories);
    BuildTemperatureInterval(categories);
    BuildThermalExpansion(categories);
    BuildAcceleration(categories);
    BuildAngle(categories);
    BuildAngularVelocity(categories);
    BuildLuminance(categories);
    BuildIllumination(categories);
    BuildNumbers(categories);
    BuildFractions(categories);
    BuildDataStorage(categories);
    BuildDataTransfer(categories);
    BuildDynamicViscosity(categories);
    BuildKinematicViscosity(categories);
    BuildConductance(categories);
    BuildCapacitance(categories);
    BuildCharge(categories);
    BuildThermalConductivity(categories);
    BuildRadiationActivity(categories);
    BuildRadiationExposure(categories);
    BuildRadiationAbsorbedDose(categories);
    BuildFuelEfficiency(categories);
    BuildSpecificHeat(categories);
    BuildLatentHeat(categories);
    BuildHVACEfficiency(categories);
    BuildHydrometer(categories);
}

}  // namespace quantora
