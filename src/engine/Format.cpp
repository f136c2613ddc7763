#include "engine/Format.h"

#include <cstdio>

namespace quantora {

// Placeholder until the four formats land.
std::string FormatResult(long double value, const TNumberFormat& /*format*/) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10Lg", value);
    return buffer;
}

std::string FormatGeneral(long double value, const std::string& /*decimalChar*/) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    return buffer;
}

}  // namespace quantora
