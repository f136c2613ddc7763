// Values as text: the four result formats and the general format of stored factors.
#pragma once

#include <string>

#include "engine/Converter.h"

namespace quantora {

// `value` written under `format.ViewType` and `format.Precision` with the regional separators.
std::string FormatResult(long double value, const TNumberFormat& format);

// `value` with 15 significant digits in the general format, for stored factors.
std::string FormatGeneral(long double value, const std::string& decimalChar);

}  // namespace quantora
