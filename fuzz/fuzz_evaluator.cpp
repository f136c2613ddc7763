// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the expression evaluator: any bytes, under a one-byte, a comma and a
// multi-byte decimal character, must evaluate to a finite value or fail.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quantora::TParser point(".");
    static quantora::TParser comma(",");
    static quantora::TParser arabic("\xD9\xAB");
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string upper = text;
    for (char& c : upper) {
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const bool random = upper.find("RND") != std::string::npos;  // differs on every evaluation
    for (quantora::TParser* parser : {&point, &comma, &arabic}) {
        const std::optional<double> value = parser->Evaluate(text);
        if (value && !std::isfinite(*value)) {
            std::abort();
        }
        // Nothing of one evaluation may leak into the next.
        static_cast<void>(parser->Evaluate("0"));
        const std::optional<double> again = parser->Evaluate(text);
        if (again != value && !random) {
            std::abort();
        }
    }
    return 0;
}
