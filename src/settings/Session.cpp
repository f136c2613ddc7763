// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Session.h"

#include "catalogue/Catalogue.h"

namespace quantora {

TSession::TSession(const TSessionOptions& options) : Fonts(CreateDefaultFonts()) {
    if (options.OnlyCategory.empty() || !BuildCategory(Categories, options.OnlyCategory)) {
        BuildCatalogue(Categories);
    }
    InitConfig(Config);
}

TWindowState TSession::ReadSettings(const TIniFile& ini, TScreenSize screen,
                                    const std::string& decimalChar) {
    CustomDataAtStart = StoredCustomData(ini, decimalChar);
    return LoadConfig(ini, Config, Categories, Fonts, screen, decimalChar);
}

void TSession::ApplyPreferences() {
    Categories.InsertOrder = TInsertOrder{Config.SortUnits, Config.SortCategories};
    ApplyUnitOrder(Config, Categories);
}

}  // namespace quantora
