#include "settings/SettingsFile.h"

#include "registry/Registry.h"

namespace quantora {

// Interface first; reading and writing follow.
TSettingsEnvironment TSettingsEnvironment::Current() {
    return {};
}
TSettingsLocation SettingsFileLocation(const std::string& programPath,
                                       const TSettingsEnvironment& /*environment*/) {
    return {programPath + ".ini", programPath + ".ini"};
}
std::optional<std::string> CheckStorableName(std::string_view /*name*/, bool /*isCategory*/) {
    return std::nullopt;
}
std::optional<long double> ParseFactor(std::string_view /*text*/,
                                       std::string_view /*decimalChar*/) {
    return std::nullopt;
}
std::string ReplaceChars(std::string_view text, std::string_view /*find*/,
                         std::string_view /*replacement*/) {
    return std::string(text);
}
void ApplyUnitOrder(const TQXConfig& config, TCategories& categories) {
    if (categories.UnitsSorted != config.SortUnits) {
        categories.SortAllUnits(config.SortUnits);
    }
}
TWindowState LoadConfig(const TIniFile& /*ini*/, TQXConfig& config, TCategories& categories,
                        const TDefaultFonts& fonts, TScreenSize screen,
                        const std::string& /*decimalChar*/) {
    TWindowState state;
    state.FormTop = static_cast<int>(screen.Height * 0.04);
    state.FormLeft = static_cast<int>(screen.Width * 0.04);
    state.FormWidth = static_cast<int>(screen.Width * 0.8);
    state.FormHeight = static_cast<int>(screen.Height * 0.8);
    state.Font1 = fonts.DefaultFont1;
    state.Font2 = fonts.DefaultFont2;
    ApplyUnitOrder(config, categories);
    return state;
}
void SaveConfig(TIniFile& /*ini*/, const TQXConfig& /*config*/, const TCategories& /*categories*/,
                const TWindowState& /*state*/, const std::string& /*decimalChar*/) {}
bool SaveConfig(const std::string& /*path*/, const TQXConfig& /*config*/,
                const TCategories& /*categories*/, const TWindowState& /*state*/,
                const std::string& /*decimalChar*/) {
    return false;
}

}  // namespace quantora
