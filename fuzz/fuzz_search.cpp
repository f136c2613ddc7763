// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary texts to the desktop's search, as typed queries and as result ids handed
// back: every one must find its results or none, quickly, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "search/Search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quantora::search::TSearch search("");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const quantora::search::TResult& result : search.Find(text)) {
        // A result's id converts back to the same result.
        const auto again = search.Convert(result.Conversion);
        if (!again || again->Text != result.Text) {
            __builtin_trap();
        }
    }
    if (const auto conversion = quantora::ConversionOfText(text)) {
        search.Convert(*conversion);
    }
    return 0;
}
