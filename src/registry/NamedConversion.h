// SPDX-License-Identifier: GPL-3.0-or-later
// One conversion named by texts: the category and its units by the names the catalogue gives
// them, and the input as typed. The desktop's search hands it back as a result's id, and the
// window opens on it when the search asks, from its command line or through a running copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quantora {

struct TNamedConversion {
    std::string Category;
    std::string From;  // empty in a category without a source unit
    std::string To;
    std::string Input;

    bool operator==(const TNamedConversion&) const = default;
};

// The conversion as one line of text: its fields separated by tabs.
std::string ConversionText(const TNamedConversion& conversion);
// The conversion of such a text; none for a text that is not one (a line break, a field too
// many or too few, an empty category, target or input).
[[nodiscard]] std::optional<TNamedConversion> ConversionOfText(std::string_view text);

}  // namespace quantora
