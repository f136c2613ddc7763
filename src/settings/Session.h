// SPDX-License-Identifier: GPL-3.0-or-later
// The core as every front end starts it, in the program's start-up order:
//   1. the built-in catalogue (or the one category a caller names), then the default preferences;
//   2. a settings file's preferences, category order, custom data and memory (ReadSettings);
//   3. the preferences applied to the registry (ApplyPreferences): additions sorted as they
//      say, and the units in their order.
// The window, the command line, the tests, the fuzz targets and the benchmarks all start here.
#pragma once

#include <string>

#include "registry/Registry.h"
#include "settings/Config.h"
#include "settings/SettingsFile.h"

namespace quantora {

struct TSessionOptions {
    // When it names a built-in category (as the registry matches names), only that category is
    // built, for a caller that needs no other; otherwise the whole catalogue.
    std::string OnlyCategory;
};

class TSession {
  public:
    explicit TSession(const TSessionOptions& options = {});
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    TQXConfig Config;
    TCategories Categories;
    TDefaultFonts Fonts;
    // The custom data of the settings file as ReadSettings read it, so a save can tell what
    // another copy added since (see SaveConfig).
    TStoredCustomData CustomDataAtStart;

    // Reads the file's settings (see LoadConfig) and returns the window's part. Additions made
    // while reading are not sorted one by one: the preferences are applied after it.
    [[nodiscard]] TWindowState ReadSettings(const TIniFile& ini, TScreenSize screen,
                                            const std::string& decimalChar);
    // Gives the registry the order the preferences ask for; again after every change of them.
    void ApplyPreferences();
};

}  // namespace quantora
