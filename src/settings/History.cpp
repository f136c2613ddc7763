// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/History.h"

#include <algorithm>
#include <utility>

#include "settings/IniFile.h"

namespace quantora {
namespace {

// The keys of entry `number` (1 for the newest): "Category1", "From1", "To1", "Input1".
std::string Key(const char* part, std::size_t number) {
    return part + std::to_string(number);
}

bool IsConversion(const THistoryEntry& entry) {
    return !entry.Category.empty() && !entry.To.empty() && !entry.Input.empty();
}

}  // namespace

void THistory::Add(THistoryEntry entry) {
    // Kept as the file keeps it, so an entry read back equals the one written.
    for (std::string* part : {&entry.Category, &entry.From, &entry.To, &entry.Input}) {
        *part = StoredForm(*part);
    }
    if (!IsConversion(entry)) {
        return;
    }
    std::erase(entries_, entry);
    entries_.insert(entries_.begin(), std::move(entry));
    if (entries_.size() > MaxEntries) {
        entries_.resize(MaxEntries);
    }
}

THistory ReadHistory(const TIniFile& ini) {
    THistory history;
    const int count = ini.ReadInteger(HistorySection, "Count", 0);
    if (count < 1) {
        return history;
    }
    // Read oldest first, so that adding puts each before the ones read already.
    for (std::size_t number = std::min<std::size_t>(std::size_t(count), THistory::MaxEntries);
         number >= 1; --number) {
        history.Add({ini.ReadText(HistorySection, Key("Category", number), ""),
                     ini.ReadText(HistorySection, Key("From", number), ""),
                     ini.ReadText(HistorySection, Key("To", number), ""),
                     ini.ReadText(HistorySection, Key("Input", number), "")});
    }
    return history;
}

void WriteHistory(TIniFile& ini, const THistory& history) {
    ini.EraseSection(HistorySection);
    if (history.Entries().empty()) {
        return;
    }
    ini.WriteInteger(HistorySection, "Count", static_cast<int>(history.Entries().size()));
    std::size_t number = 0;
    for (const THistoryEntry& entry : history.Entries()) {
        ++number;
        ini.WriteString(HistorySection, Key("Category", number), entry.Category);
        ini.WriteString(HistorySection, Key("From", number), entry.From);
        ini.WriteString(HistorySection, Key("To", number), entry.To);
        ini.WriteString(HistorySection, Key("Input", number), entry.Input);
    }
}

}  // namespace quantora
