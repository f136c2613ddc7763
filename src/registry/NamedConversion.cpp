// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/NamedConversion.h"

#include <array>

namespace quantora {
namespace {

// Names and inputs hold no tab: the window's fields and the search's words have none.
constexpr char Separator = '\t';
constexpr std::size_t FieldCount = 4;

}  // namespace

std::string ConversionText(const TNamedConversion& conversion) {
    return conversion.Category + Separator + conversion.From + Separator + conversion.To +
           Separator + conversion.Input;
}

std::optional<TNamedConversion> ConversionOfText(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        return std::nullopt;
    }
    std::array<std::string, FieldCount> fields;
    std::size_t count = 0;
    for (;;) {
        const std::size_t tab = text.find(Separator);
        if (count == fields.size()) {
            return std::nullopt;
        }
        fields[count++] = std::string(text.substr(0, tab));
        if (tab == std::string_view::npos) {
            break;
        }
        text.remove_prefix(tab + 1);
    }
    if (count != FieldCount || fields[0].empty() || fields[2].empty() || fields[3].empty()) {
        return std::nullopt;
    }
    return TNamedConversion{fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace quantora
