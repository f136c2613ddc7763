// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary digits to the number-system conversion and arbitrary values to the fraction
// finder: every input must give a text or an error text, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/FormulaConverters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int source = quantora::NumberSystemOfCode(data[0] % 42);
    const int target = quantora::NumberSystemOfCode(data[1] % 42);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    std::string output;
    if (source >= 0 && target >= 0) {
        static_cast<void>(quantora::ConvertRadix(text, source, target, output));
    }
    if (size >= 2 + sizeof(long double)) {
        long double value = 0;
        std::memcpy(&value, data + 2, sizeof value);
        static_cast<void>(quantora::FractionText(value, (data[0] & 1) != 0, output));
    }
    return 0;
}
