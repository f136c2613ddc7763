// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences of `TQXConfig`, each declared once.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <string>
#include <variant>

#include "settings/Config.h"
#include "settings/IniFile.h"

namespace quantora {

// Each preference of `TQXConfig` is declared once below: its key in the settings file (the
// field's name), its type, its default and, for numbers, the range Preferences offers. Reading,
// writing and resetting go through this table. Values out of range are kept as the file gives
// them; Preferences brings them into range.

// A number the file stores as an integer: an int, or an enumeration over int (see IntegerEnum).
template <typename T>
concept StoredInteger = std::same_as<T, int> || IntegerEnum<T>;

template <StoredInteger T>
struct TIntegerPreference {
    const char* Key;
    T TQXConfig::*Field;
    T Default;
    T Min;
    T Max;

    constexpr T Clamp(T value) const { return std::clamp(value, Min, Max); }
};

struct TSwitchPreference {
    const char* Key;
    bool TQXConfig::*Field;
    bool Default;
};

struct TTextPreference {
    const char* Key;
    std::string TQXConfig::*Field;
    const char* Default;
};

using TPreference =
    std::variant<TIntegerPreference<int>, TIntegerPreference<TViewType>,
                 TIntegerPreference<TFindStyle>, TSwitchPreference, TTextPreference>;

inline constexpr TIntegerPreference<TViewType> ViewTypePreference{
    "ViewType", &TQXConfig::ViewType, TViewType::AutoFormat, TViewType::AutoFormat,
    TViewType::FixedThousands};
inline constexpr TIntegerPreference<int> PrecisionPreference{"Precision", &TQXConfig::Precision, 4,
                                                             0, 9};
inline constexpr TIntegerPreference<TFindStyle> FindStylePreference{
    "FindStyle", &TQXConfig::FindStyle, TFindStyle::Anywhere, TFindStyle::Anywhere,
    TFindStyle::StartOfName};

// In the order of the settings file.
inline constexpr std::array<TPreference, 11> Preferences{{
    ViewTypePreference,
    PrecisionPreference,
    TSwitchPreference{"SortUnits", &TQXConfig::SortUnits, true},
    TSwitchPreference{"SortCategories", &TQXConfig::SortCategories, false},
    TSwitchPreference{"ShowAllResults", &TQXConfig::ShowAllResults, true},
    TSwitchPreference{"ShowToolbar", &TQXConfig::ShowToolbar, true},
    TSwitchPreference{"ShowIndexTabs", &TQXConfig::ShowIndexTabs, true},
    FindStylePreference,
    TTextPreference{"CalcProgram", &TQXConfig::CalcProgram, ""},
    TSwitchPreference{"InchFractions", &TQXConfig::InchFractions, false},
    TSwitchPreference{"KeepHistory", &TQXConfig::KeepHistory, true},
}};

}  // namespace quantora
