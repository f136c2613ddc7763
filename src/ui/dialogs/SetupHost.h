// SPDX-License-Identifier: GPL-3.0-or-later
// What Preferences asks of the main window: the settings and fonts it fills its pages from, the
// result format of its preview, and showing everything again after OK.
#pragma once

#include <optional>
#include <string>

#include "engine/Converter.h"
#include "settings/Config.h"

namespace quantora {

class TCategories;

class TSetupHost {
  public:
    virtual ~TSetupHost() = default;

    // The registry, whose category tabs the Category Order page arranges.
    virtual TCategories& Categories() = 0;
    virtual TQXConfig& Config() = 0;
    // Fonts of the main window's fields and lists, and of the category index tabs.
    virtual TFontData MainFont() const = 0;
    virtual void SetMainFont(const TFontData& font) = 0;
    virtual TFontData TabsFont() const = 0;
    virtual void SetTabsFont(const TFontData& font) = 0;
    // Default fonts, for the Fonts page's Reset.
    virtual const TDefaultFonts& DefaultFonts() const = 0;
    // The result format in use, whose separators the preview writes with.
    virtual TNumberFormat ResultFormat() const = 0;
    // Makes the tab with that name current and shows its category (the first tab when none).
    virtual void SelectCategory(const std::string& name) = 0;
    // Pushes the settings into the window: toolbar, tabs, unit order, layout.
    virtual void ApplySettings() = 0;
    // Converts the input again and stores it in the shown category's memory.
    virtual void MainChange() = 0;
};

}  // namespace quantora
