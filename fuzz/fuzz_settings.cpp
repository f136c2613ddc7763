// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a settings file, through the INI reader and LoadConfig, then
// SaveConfig and a second load (fuzz_ini takes the reader alone, many times faster). A session with
// the built-in Fractions alone and small categories of the catalogue's other kinds (plain, one that
// cannot be customized) stands in for the built catalogue, so a run stays short; reader limits
// small enough for short inputs to reach each of them. The input is read once and what is saved
// once. Checks that:
// - the INI text written reads back as the same text;
// - what is written loads into a fresh registry with the same settings, custom data and memory;
// - a save keeps the sections it found in their order, and among the first the reader takes, so
//   none is pushed past the reader's limits by the program's own;
// - a line that is valid UTF-8 stays as it was, whatever bytes other lines hold;
// - a custom factor the program accepts (any finite value but 0, taken from the input), and a
//   factor of 0 as a file may hold it, come back from the file.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "registry/CustomUnits.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/Session.h"
#include "settings/SettingsFile.h"

namespace {

using namespace quantora;

constexpr TIniLimits SmallLimits{2048, 128, 8, 64};
constexpr const char* FuzzedUnit = "fuzzed factor";

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The core's session with the real Fractions alone, and a few small categories more.
struct TFuzzSession : TSession {
    TWindowState State;

    TFuzzSession() : TSession(TSessionOptions{"Fractions"}) {
        const auto add = [&](const char* name, std::initializer_list<const char*> units) {
            const int position = Categories.AddCategory(name);
            long double factor = 1;
            for (const char* unit : units) {
                Categories.Item(position).AddUnit(unit, "", factor *= 3);
            }
            return position;
        };
        add("Length", {"meter", "foot", "Temp\xC3\xA9rature"});
        add("Mass", {"gram", "ounce"});
        Categories.Item(add("Coded", {"code"})).Locked = true;
    }

    // As the window starts: the file read, then the preferences applied.
    void Load(const TIniFile& ini) {
        State = ReadSettings(ini, TScreenSize{1024, 768}, ",");
        ApplyPreferences();
    }
};

// The input's lines before its first section header that are valid UTF-8 comments.
std::vector<std::string_view> Utf8CommentsAtTheTop(std::string_view bytes) {
    std::vector<std::string_view> comments;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.find('[') != std::string_view::npos) {
            break;
        }
        if (line.size() > 1 && line.front() == ';' && line.size() <= SmallLimits.LineBytes &&
            line.find_first_of(std::string_view("\0\x0B\x0C", 3)) == std::string_view::npos &&
            IsValidUtf8(line) && line.back() != ' ' && line.back() != '\t') {
            comments.push_back(line);
        }
    }
    return comments;
}

// Sections of `before` that are still in `after`, in `after`'s order, equal `before`'s order.
void RequireSameOrder(const std::vector<std::string>& before, const TIniFile& after) {
    std::vector<std::string> kept;
    for (const std::string& section : after.Sections()) {
        for (const std::string& old : before) {
            if (SameName(old, section)) {
                kept.push_back(old);
                break;
            }
        }
    }
    std::size_t next = 0;
    for (const std::string& section : kept) {
        while (next < before.size() && !SameName(before[next], section)) {
            ++next;
        }
        Require(next < before.size());
        ++next;
    }
}

// Every section of `before` that `after` still holds is among the first the reader takes, so
// the program's own sections, which a save appends, never push one of them past the limit.
void RequireWithinSectionLimit(const std::vector<std::string>& before, const TIniFile& after) {
    const std::vector<std::string> sections = after.Sections();
    for (const std::string& old : before) {
        const auto found = std::find_if(sections.begin(), sections.end(),
                                        [&](const std::string& s) { return SameName(old, s); });
        Require(found == sections.end() ||
                static_cast<std::size_t>(found - sections.begin()) < SmallLimits.Sections);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    TIniFile ini(SmallLimits);
    ini.Parse(bytes);
    const std::vector<std::string> sectionsRead = ini.Sections();

    TFuzzSession first;
    first.Load(ini);
    // A factor the unit dialog accepts, from the input's first bytes; or 0, as a file holds it.
    long double factor = 0;
    std::memcpy(&factor, data, std::min(size, sizeof factor));
    const std::optional<long double> accepted = CustomFactor(factor, 1);
    factor = accepted ? *accepted : 0;
    TUnits& length = first.Categories.Item(first.Categories.FindCategory("Length"));
    if ((accepted || std::fpclassify(factor) == FP_ZERO) && length.FindUnit(FuzzedUnit) == -1 &&
        length.Count() < MaxUnitsPerCategory) {
        const int position = length.AddUnit(FuzzedUnit, "", factor);
        length.Unit(position).Custom = true;
    } else {
        factor = std::nanl("");
    }
    SaveConfig(ini, first.Config, first.Categories, first.State, ",");
    RequireSameOrder(sectionsRead, ini);

    // The text written reads back as the same text, and its sections as they were.
    const std::string text = ini.Text();
    TIniFile saved(TIniLimits{});
    saved.Parse(text);
    Require(saved.Text() == text);
    if (!ini.Truncated()) {
        for (const std::string_view comment : Utf8CommentsAtTheTop(bytes)) {
            Require(text.find(std::string(comment) + "\n") != std::string::npos);
        }
        RequireWithinSectionLimit(sectionsRead, saved);
    }

    // What was saved loads into a fresh registry with the same custom data and memory.
    TFuzzSession second;
    second.Load(saved);
    Require(second.Config == first.Config && second.Categories.Count() == first.Categories.Count());
    for (int c = 1; c <= first.Categories.Count(); ++c) {
        const TUnits& a = first.Categories.Item(c);
        const TUnits& b = second.Categories.Item(c);
        Require(a.Name == b.Name && a.UnitNames == b.UnitNames && a.Recent == b.Recent);
    }
    if (!std::isnan(factor)) {
        const TUnits& reread = second.Categories.Item(second.Categories.FindCategory("Length"));
        const int position = reread.FindUnit(FuzzedUnit);
        Require(position != -1);
        const long double back = reread.Unit(position).Factor;
        Require(factor == 0 ? back == 0 : std::fabs(back - factor) <= std::fabs(factor) * 1e-14L);
    }
    return 0;
}
