// SPDX-License-Identifier: GPL-3.0-or-later
// Writes arbitrary long double values in every format and precision from the digits made by
// integer arithmetic and from the C library's: the texts must be the same, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/DecimalDigits.h"
#include "engine/Format.h"

namespace {

void RequireSame(const std::string& made, const std::string& library, long double value) {
    if (made != library) {
        std::fprintf(stderr, "%.25Le (%La): \"%s\" but the C library's digits give \"%s\"\n", value,
                     value, made.c_str(), library.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes choose the format, then the value's bytes (missing ones are zero).
    if (size < 2) {
        return 0;
    }
    long double value = 0;
    std::memcpy(&value, data + 2, std::min(size - 2, sizeof value));
    const auto view = static_cast<quantora::TViewType>(data[0] % 6);
    const int precision = static_cast<int>(data[1] % 21) - 1;
    const std::string decimalChar = (data[0] & 0x80) != 0 ? "," : ".";
    const quantora::TNumberFormat format{view, precision, decimalChar, " "};
    RequireSame(quantora::FormatResult(value, format),
                quantora::FormatResult(value, format, quantora::LibraryDecimalDigits), value);
    RequireSame(quantora::FormatGeneral(value, decimalChar),
                quantora::FormatGeneral(value, decimalChar, quantora::LibraryDecimalDigits), value);
    return 0;
}
