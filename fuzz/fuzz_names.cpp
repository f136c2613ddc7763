// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text as a unit's name: every lookup, its plurals, the hints and Locate must give
// an answer, never a crash, and a text found must name a unit of its category.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/Catalogue.h"
#include "registry/Inflections.h"
#include "registry/Locate.h"
#include "registry/Registry.h"
#include "registry/UnitLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quantora::TCategories* const categories = [] {
        auto* built = new quantora::TCategories;
        quantora::BuildCatalogue(*built);
        return built;
    }();
    if (size < 1) {
        return 0;
    }
    const int category = 1 + data[0] % categories->Count();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const quantora::TUnitMatch match = quantora::MatchUnit(*categories, category, text);
    if (match.Unit > categories->Item(category).Count()) {
        std::abort();
    }
    quantora::NameInflections(text);
    quantora::SymbolInflections(text);
    static_cast<void>(
        quantora::ClosestNames(*categories, data[0] % 2 == 0 ? 0 : category, text, 5));
    if (data[0] % 8 == 0) {
        // A search goes through every unit: one input in eight keeps the run quick.
        static_cast<void>(quantora::SearchUnits(*categories, text, quantora::TFindStyle::Anywhere));
    }
    return 0;
}
