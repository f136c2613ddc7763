// SPDX-License-Identifier: GPL-3.0-or-later
// What Custom Units asks of the main window: the registry whose shown category it edits, the
// evaluator and the decimal separator its sizes are read with, and showing the category again.
#pragma once

#include <string>

#include "engine/Converter.h"
#include "settings/Config.h"

namespace quantora {

class TCategories;
class TParser;

class TCustUnitsHost {
  public:
    virtual ~TCustUnitsHost() = default;

    // The registry; the dialog edits its current category.
    virtual TCategories& Categories() = 0;
    // The font of the main window's fields and lists, which the unit list shares.
    virtual TFontData MainFont() const = 0;
    // The window's expression evaluator, which reads the sizes typed.
    virtual TParser& Parser() = 0;
    // The result format in use, whose decimal separator the sizes are typed and shown with.
    virtual TNumberFormat ResultFormat() const = 0;
    // Whether the units are kept sorted alphabetically (a renamed unit moves to its place).
    virtual bool SortUnits() const = 0;
    // Makes the tab with that name current and shows its category (the first tab when none).
    virtual void SelectCategory(const std::string& name) = 0;
    // Shows the category at registry position `categoryIndex` (1-based) again.
    virtual void LoadCategory(int categoryIndex) = 0;
};

}  // namespace quantora
