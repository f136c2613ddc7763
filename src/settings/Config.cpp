#include "settings/Config.h"

namespace quantora {

void InitConfig(TQXConfig& config) {
    config.Precision = 4;
    config.ViewType = AutoFormat;
    config.SortUnits = true;
    config.SortCategories = false;
    config.ShowAllResults = true;
    config.ShowToolbar = true;
    config.ShowIndexTabs = true;
    config.FindStyle = FindAnywhere;
    config.CalcProgram.clear();
}

TDefaultFonts CreateDefaultFonts() {
    return TDefaultFonts{
        TFontData{"Verdana", 9, false, false, SystemWindowTextColor},
        TFontData{"Tahoma", 8, false, false, SystemWindowTextColor},
    };
}

}  // namespace quantora
