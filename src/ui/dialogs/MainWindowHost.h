// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialogs ask of the main window after they change the registry or the settings.
#pragma once

#include <optional>
#include <string>

#include "engine/Converter.h"
#include "settings/Config.h"

namespace quantora {

class TCategories;
class TParser;

class TMainWindowHost {
  public:
    virtual ~TMainWindowHost() = default;

    virtual TCategories& Categories() = 0;
    virtual TQXConfig& Config() = 0;

    // Shows the category at registry position `categoryIndex` (1-based).
    virtual void LoadCategory(int categoryIndex) = 0;
    // Makes the tab with that name current and shows its category (the first tab when none).
    virtual void SelectCategory(const std::string& name) = 0;
    // Pushes the settings into the window: toolbar, tabs, unit order, layout.
    virtual void ApplySettings() = 0;
    // Converts the input again and stores it in the shown category's memory.
    virtual void MainChange() = 0;
    // Re-fits the width of the Category toolbar button to the longest category name.
    virtual void FitCategoryButton() = 0;
    // Selects `unitName` as the source unit of the shown category.
    virtual void SelectSourceUnit(const std::string& unitName) = 0;
    // Pressure types of the two pressure selectors, for conversions the dialogs show; none while
    // a selector shows no type.
    virtual std::optional<TPressureType> PressureInType() const = 0;
    virtual std::optional<TPressureType> PressureOutType() const = 0;
    // Fonts of the main window's fields and lists, and of the category index tabs.
    virtual TFontData MainFont() const = 0;
    virtual void SetMainFont(const TFontData& font) = 0;
    virtual TFontData TabsFont() const = 0;
    virtual void SetTabsFont(const TFontData& font) = 0;
    // Default fonts, for the Preferences dialog's Reset.
    virtual const TDefaultFonts& DefaultFonts() const = 0;
    // The window's expression evaluator, which also reads the sizes of custom units.
    virtual TParser& Parser() = 0;
    // The result format in use: ViewType, Precision and the regional separators.
    virtual TNumberFormat ResultFormat() const = 0;
};

}  // namespace quantora
