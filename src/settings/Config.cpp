// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"

#include <variant>

#include "settings/Preferences.h"

namespace quantora {

void InitConfig(TQXConfig& config) {
    for (const TPreference& preference : Preferences) {
        std::visit([&config](const auto& p) { config.*p.Field = p.Default; }, preference);
    }
}

TDefaultFonts CreateDefaultFonts() {
    return TDefaultFonts{
        TFontData{"Verdana", 9, false, false, SystemWindowTextColor},
        TFontData{"Tahoma", 8, false, false, SystemWindowTextColor},
    };
}

}  // namespace quantora
