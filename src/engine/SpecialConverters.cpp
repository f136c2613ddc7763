#include "engine/SpecialConverters.h"

// Placeholders until the special converters land: they convert nothing.
namespace quantora {

bool ConvertTemperature(const TConvertContext&, int, const std::string&, int, int, long double,
                        long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertTemperatureInterval(const TConvertContext&, int, const std::string&, int, int,
                                long double, long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertThermalExpansion(const TConvertContext&, int, const std::string&, int, int, long double,
                             long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertFuelEfficiency(const TConvertContext&, int, const std::string&, int, int, long double,
                           long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertHVACEfficiency(const TConvertContext&, int, const std::string&, int, int, long double,
                           long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertHydrometer(const TConvertContext&, int, const std::string&, int, int, long double,
                       long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertAngle(const TConvertContext&, int, const std::string&, int, int, long double,
                  long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertNumbers(const TConvertContext&, int, const std::string&, int, int, long double,
                    long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}
bool ConvertFractions(const TConvertContext&, int, const std::string&, int, int, long double,
                      long double, int, int, std::string& Output) {
    Output.clear();
    return true;
}

}  // namespace quantora
