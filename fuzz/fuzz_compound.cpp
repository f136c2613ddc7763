// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reading of compound quantities (5'11", 1:30:00) and arbitrary
// values to their writing: every input must give an expression, a reading or nothing, never a
// crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Compound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string expression;
    static_cast<void>(quantora::ReadCompound(text, ".", expression));
    static_cast<void>(quantora::ReadCompound(text, ",", expression));
    if (size >= 1 + sizeof(long double)) {
        long double value = 0;
        std::memcpy(&value, data + 1, sizeof value);
        const quantora::TCompoundPair& pair =
            quantora::CompoundPairs[data[0] % quantora::CompoundPairs.size()];
        const quantora::TCompoundStyle style{",", (data[0] & 0x80) != 0};
        quantora::WriteCompound(pair, (data[0] >> 3) % pair.Count, value, style);
    }
    return 0;
}
