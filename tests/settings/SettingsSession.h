// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up as the window makes it, without the window: the core's session with a locked
// category more, its settings read from a file held in memory or on disk, then applied.
#pragma once

#include <string>

#include "registry/Registry.h"
#include "settings/Session.h"
#include "settings/SettingsFile.h"

namespace quantora::testing {

inline constexpr TScreenSize TestScreen{1000, 800};
// A category that cannot be customized, like the coded built-in ones.
inline constexpr const char* LockedCategory = "Locked Stand-in";

struct TSession : quantora::TSession {
    TWindowState State;

    TSession() {
        TUnits& locked = Categories.Item(Categories.AddCategory(LockedCategory));
        locked.AddUnit("code one", "", 1);
        locked.Locked = true;
    }

    TUnits& Category(const std::string& name) {
        return Categories.Item(Categories.FindCategory(name));
    }

    void Load(const TIniFile& ini, const std::string& decimalChar = ".") {
        State = ReadSettings(ini, TestScreen, decimalChar);
        ApplyPreferences();
    }
    void Load(const std::string& text, const std::string& decimalChar = ".") {
        TIniFile ini;
        ini.Parse(text);
        Load(ini, decimalChar);
    }
    TIniFile Save(const std::string& decimalChar = ".") const {
        TIniFile ini;
        SaveConfig(ini, Config, Categories, State, decimalChar);
        return ini;
    }
};

}  // namespace quantora::testing
