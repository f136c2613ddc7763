// SPDX-License-Identifier: GPL-3.0-or-later
// The category builders, one per built-in category, called by BuildCatalogue in this order.
#pragma once

#include <string>

#include "catalogue/Catalogue.h"
#include "catalogue/Definitions.h"
#include "catalogue/Prefixes.h"
#include "registry/Registry.h"

namespace quantora::builders {

// Pi to extended precision, for the radian and the circular units.
inline constexpr long double pi = 3.14159265358979323846264338327950288L;

// Adds a category whose factors are codes read by its own converter.
TUnits& AddCodedCategory(TCategories& categories, const std::string& name, TConvertFunc converter);

void BuildLength(TCategories& categories);
void BuildArea(TCategories& categories);
void BuildVolume(TCategories& categories);
void BuildVolumeDry(TCategories& categories);
void BuildTime(TCategories& categories);
void BuildSpeed(TCategories& categories);
void BuildMass(TCategories& categories);
void BuildDensity(TCategories& categories);
void BuildForce(TCategories& categories);
void BuildEnergy(TCategories& categories);
void BuildPower(TCategories& categories);
void BuildPressure(TCategories& categories);
void BuildFlow(TCategories& categories);
void BuildTemperature(TCategories& categories);
void BuildTemperatureInterval(TCategories& categories);
void BuildThermalExpansion(TCategories& categories);
void BuildAcceleration(TCategories& categories);
void BuildAngle(TCategories& categories);
void BuildAngularVelocity(TCategories& categories);
void BuildLuminance(TCategories& categories);
void BuildIllumination(TCategories& categories);
void BuildNumbers(TCategories& categories);
void BuildFractions(TCategories& categories);
void BuildDataStorage(TCategories& categories);
void BuildDataTransfer(TCategories& categories);
void BuildDynamicViscosity(TCategories& categories);
void BuildKinematicViscosity(TCategories& categories);
void BuildConductance(TCategories& categories);
void BuildCapacitance(TCategories& categories);
void BuildCharge(TCategories& categories);
void BuildThermalConductivity(TCategories& categories);
void BuildRadiationActivity(TCategories& categories);
void BuildRadiationExposure(TCategories& categories);
void BuildRadiationAbsorbedDose(TCategories& categories);
void BuildFuelEfficiency(TCategories& categories);
void BuildSpecificHeat(TCategories& categories);
void BuildLatentHeat(TCategories& categories);
void BuildHVACEfficiency(TCategories& categories);
void BuildHydrometer(TCategories& categories);

}  // namespace quantora::builders
