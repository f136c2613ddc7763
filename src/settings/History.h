// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions a user finished, newest first, and their section of the settings file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quantora {

class TIniFile;

// One finished conversion: its category, its two units by name and the input as typed.
struct THistoryEntry {
    std::string Category;
    std::string From;  // empty in a category without a source unit
    std::string To;
    std::string Input;

    bool operator==(const THistoryEntry&) const = default;
};

class THistory {
  public:
    static constexpr std::size_t MaxEntries = 50;

    // Newest first.
    const std::vector<THistoryEntry>& Entries() const { return entries_; }

    // Puts `entry` first; an equal entry further down moves up instead of standing twice, and the
    // oldest beyond MaxEntries go. An entry without a category, target unit or input is no
    // conversion and is not kept.
    void Add(THistoryEntry entry);
    void Clear() { entries_.clear(); }

    bool operator==(const THistory&) const = default;

  private:
    std::vector<THistoryEntry> entries_;
};

inline constexpr const char* HistorySection = "ConversionHistory";

// The history the file's section holds. An entry that lacks a part is skipped, and a section that
// makes no sense is read as no history: neither stops the rest of the file from being read.
[[nodiscard]] THistory ReadHistory(const TIniFile& ini);

// Replaces the file's section with `history` (no section for an empty one).
void WriteHistory(TIniFile& ini, const THistory& history);

}  // namespace quantora
