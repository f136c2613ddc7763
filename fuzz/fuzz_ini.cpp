// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes through the settings file's reader and writer alone, with limits
// small enough for short inputs to reach each of them (fuzz_settings adds the sessions that
// load and save it). Checks that:
// - what was read reads back whole, as the same text, exactly when it stays within the limits;
// - every value reads back as it was, and the last key of each section is found;
// - a value written, any UTF-8 text, reads back in its stored form and breaks no line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "registry/Names.h"
#include "settings/IniFile.h"

namespace {

using namespace quantora;

constexpr TIniLimits SmallLimits{1024, 96, 6, 40};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Whether `text`, as the writer made it, stays within the limits: its size, each line, and the
// lines that say something (blank ones between sections do not count), and its sections.
bool WithinLimits(std::string_view text, std::size_t sections) {
    if (text.size() > SmallLimits.FileBytes || sections > SmallLimits.Sections) {
        return false;
    }
    std::size_t lines = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Require(end != std::string_view::npos);  // the writer ends every line
        if (end > SmallLimits.LineBytes) {
            return false;
        }
        lines += text.substr(0, end).find_first_not_of(" \t") != std::string_view::npos;
        text.remove_prefix(end + 1);
    }
    return lines <= SmallLimits.Lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TIniFile ini(SmallLimits);
    ini.Parse(bytes);
    const std::string text = ini.Text();
    const std::vector<std::string> sections = ini.Sections();
    // What a save would refuse is what crosses a limit: bytes a Windows-1252 file read as UTF-8
    // grow by, or nothing else.
    const bool whole = ini.ReadsBackWhole();
    Require(whole == WithinLimits(text, sections.size()));
    if (!whole) {
        return 0;
    }

    TIniFile again(SmallLimits);
    again.Parse(text);
    Require(!again.Truncated() && again.Text() == text && again.Sections() == sections);
    for (const std::string& section : sections) {
        const std::vector<std::string> keys = ini.Keys(section);
        for (const std::string& key : keys) {
            Require(again.ValueExists(section, key));
            Require(again.ReadString(section, key, "\x01") == ini.ReadString(section, key, "\x01"));
        }
    }

    // A value of the input's own bytes under its first section and key, or new ones. The program
    // writes UTF-8 only; other bytes would read back through the reader's Windows-1252 rescue.
    const std::string section = sections.empty() ? "Fuzzed" : sections.front();
    const std::vector<std::string> keys = ini.Keys(section);
    const std::string key = keys.empty() ? "Value" : keys.back();
    const std::string_view value = bytes.substr(0, SmallLimits.LineBytes / 2);
    if (IsValidUtf8(value) && ini.WriteString(section, key, value)) {
        Require(ini.ReadString(section, key, "\x01") == StoredForm(value));
        TIniFile written(TIniLimits{});
        written.Parse(ini.Text());
        Require(written.Text() == ini.Text());
        Require(written.ReadString(section, key, "\x01") == StoredForm(value));
    }
    return 0;
}
