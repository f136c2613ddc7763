// SPDX-License-Identifier: GPL-3.0-or-later
// What Locate Unit / Locate Category asks of the main window: the registry it searches, the
// search style the settings keep, and showing the category or unit chosen.
#pragma once

#include <string>

#include "settings/Config.h"

namespace quantora {

class TCategories;

class TLocateHost {
  public:
    virtual ~TLocateHost() = default;

    virtual TCategories& Categories() = 0;
    // The font of the main window's fields and lists, which the search field and list share.
    virtual TFontData MainFont() const = 0;
    // The search style of the settings.
    virtual TFindStyle FindStyle() const = 0;
    virtual void SetFindStyle(TFindStyle style) = 0;
    // Makes the tab with that name current and shows its category (the first tab when none).
    virtual void SelectCategory(const std::string& name) = 0;
    // Selects `unitName` as the source unit of the shown category.
    virtual void SelectSourceUnit(const std::string& unitName) = 0;
    // Converts the input again and stores it in the shown category's memory.
    virtual void MainChange() = 0;
};

}  // namespace quantora
