// libFuzzer target: any bytes as a settings file, through the INI reader and LoadConfig on the
// built catalogue, then SaveConfig. Checks that what is written reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/Catalogue.h"
#include "registry/Registry.h"
#include "settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quantora;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    TIniFile ini;
    ini.Parse(bytes);
    const std::string text = ini.Text();
    TIniFile again;
    again.Parse(text);
    if (again.Text() != text) {
        std::abort();
    }

    TQXConfig config;
    TCategories categories(config);
    BuildCatalogue(categories);
    InitConfig(config);
    const TWindowState state =
        LoadConfig(ini, config, categories, CreateDefaultFonts(), TScreenSize{1024, 768}, ",");
    SaveConfig(ini, config, categories, state, ",");

    // What was saved loads into a fresh registry with the same custom data and memory.
    TQXConfig config2;
    TCategories categories2(config2);
    BuildCatalogue(categories2);
    InitConfig(config2);
    TIniFile saved;
    saved.Parse(ini.Text());
    LoadConfig(saved, config2, categories2, CreateDefaultFonts(), TScreenSize{1024, 768}, ",");
    if (!(config2 == config) || categories2.Count() != categories.Count()) {
        std::abort();
    }
    for (int c = 1; c <= categories.Count(); ++c) {
        const TUnits& a = categories.Item(c);
        const TUnits& b = categories2.Item(c);
        if (a.Name != b.Name || a.UnitNames != b.UnitNames || !(a.Recent == b.Recent)) {
            std::abort();
        }
    }
    return 0;
}
