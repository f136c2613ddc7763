// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's INI format, kept in memory: sections of "key=value" lines.
//
// Section and key names are matched folding only the letters a to z, like the registry folds
// names, so two categories the registry tells apart never share a section. Keys and values are
// trimmed of blanks around them; a value is the rest of its line, nothing is unquoted. Lines the
// format does not understand (comments, garbage) are kept and written back where they were.
// Writing a key keeps every other section and key in its place; a new key goes to the end of its
// section, a new section to the end of the file; a section erased and written again returns to
// its place.
//
// Reading: UTF-8 (a byte-order mark is skipped); a line that is not valid UTF-8 is read as
// Windows-1252, so one stray byte changes nothing else. CR LF, LF and lone CR all end a line. A
// hostile file is read only as far as the limits below allow; reading never takes more than time
// and memory in proportion to the file. Writing: UTF-8, atomically (a temporary file beside the
// target, flushed, then renamed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "settings/KeyIndex.h"

namespace quantora {

// What is read of one file at most; the rest of a larger file is ignored (and the file is then
// never written). The largest file the program writes (128 categories of 256 custom units, about
// 100 000 lines) stays well below these, and a file at the limits is read in a fraction of a
// second.
struct TIniLimits {
    std::size_t FileBytes = 32u << 20;
    std::size_t LineBytes = 64u << 10;  // longer lines are dropped
    std::size_t Sections = 1u << 16;
    std::size_t Lines = 1u << 18;
};

// A value as the file holds it: line breaks and other control characters become blanks, and
// blanks at either end go (a reader strips them).
std::string StoredForm(std::string_view value);

// An enumeration the file stores as its integer. Over int it holds every integer a file may give,
// so a value the program has no name for is read and written back as it was.
template <typename T>
concept IntegerEnum = std::is_enum_v<T> && std::is_same_v<int, std::underlying_type_t<T>>;

class TIniFile {
  public:
    TIniFile() = default;
    explicit TIniFile(TIniLimits limits) : limits_(limits) {}

    // Reads `path`. A missing file gives an empty INI and true; a file that exists but cannot be
    // read, is no regular file (a FIFO, a device) or is UTF-16 or UTF-32 (by its byte order
    // mark), gives an empty INI and false.
    [[nodiscard]] bool Load(const std::string& path);
    // Reads the bytes of a file.
    void Parse(std::string_view bytes);
    // True when the last Load or Parse stopped at one of the limits above: saving the INI would
    // lose what was not read.
    [[nodiscard]] bool Truncated() const { return truncated_; }

    // The whole file as UTF-8 text.
    std::string Text() const;
    // Writes the text to `path` through a temporary file in the same folder; on any failure the
    // old file stays as it was and the result is false. A text that these limits would not read
    // back whole is not written either.
    [[nodiscard]] bool Save(const std::string& path) const;
    // True when these limits read the text back whole, so Save would write it.
    [[nodiscard]] bool ReadsBackWhole() const;

    [[nodiscard]] bool SectionExists(std::string_view section) const;
    [[nodiscard]] bool ValueExists(std::string_view section, std::string_view key) const;
    // Section names in file order.
    std::vector<std::string> Sections() const;
    // Key names of a section in file order.
    std::vector<std::string> Keys(std::string_view section) const;

    [[nodiscard]] std::string ReadString(std::string_view section, std::string_view key,
                                         const std::string& fallback) const;
    // A free text exactly as writing it back would store it (see StoredForm), so text read from
    // a damaged file stays the same through every later save and load.
    [[nodiscard]] std::string ReadText(std::string_view section, std::string_view key,
                                       const std::string& fallback) const;
    // Decimal with an optional sign, or "0x" followed by hexadecimal digits; anything else, or
    // a number outside 32 bits, reads as `fallback`.
    [[nodiscard]] int ReadInteger(std::string_view section, std::string_view key,
                                  int fallback) const;
    template <IntegerEnum T>
    [[nodiscard]] T ReadInteger(std::string_view section, std::string_view key, T fallback) const {
        return static_cast<T>(ReadInteger(section, key, static_cast<int>(fallback)));
    }
    // An integer; any value other than 0 is true.
    [[nodiscard]] bool ReadBool(std::string_view section, std::string_view key,
                                bool fallback) const;
    // A colour in the file's encoding (see TFontData::Color), read as an integer.
    [[nodiscard]] std::int32_t ReadColor(std::string_view section, std::string_view key,
                                         std::int32_t fallback) const;

    // The write functions return false, writing nothing, when the section or key name cannot be
    // stored (see IsStorableSectionName, IsStorableKeyName). A value is written in its StoredForm,
    // so it never breaks the file's structure.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInteger(std::string_view section, std::string_view key, int value);
    template <IntegerEnum T>
    bool WriteInteger(std::string_view section, std::string_view key, T value) {
        return WriteInteger(section, key, static_cast<int>(value));
    }
    bool WriteBool(std::string_view section, std::string_view key, bool value);
    bool WriteColor(std::string_view section, std::string_view key, std::int32_t value);

    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);

  private:
    struct Line {
        std::string key;    // empty for a line kept as it was read
        std::string value;  // the value, or the whole kept line
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
        TKeyIndex keyIndex;
        bool erased = false;

        // The position of the first line with `key`, or TKeyIndex::NotFound.
        [[nodiscard]] std::size_t Find(std::string_view key) const;
        // Indexes every line again (after lines were removed).
        void Reindex();
    };

    // The position of the section named `name` (erased or not), or TKeyIndex::NotFound.
    [[nodiscard]] std::size_t SectionPosition(std::string_view name) const;
    [[nodiscard]] const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);
    Section& SectionForWriting(std::string_view name);
    [[nodiscard]] const Line* FindLine(std::string_view section, std::string_view key) const;
    void AddLine(Section& section, Line line);

    std::vector<Section> sections_;  // sections_[0]: lines before the first section header
    TKeyIndex sectionIndex_;         // the sections but the first, by name
    TIniLimits limits_;
    bool truncated_ = false;
};

// A section name the format can carry: not empty, no "]", no control characters, no leading
// "[" or "=" and no blanks at either end (the reader would strip them).
[[nodiscard]] bool IsStorableSectionName(std::string_view name);
// A key name the format can carry: not empty, no "=", no control characters, no leading "[" or
// ";" and no blanks at either end.
[[nodiscard]] bool IsStorableKeyName(std::string_view name);

// Windows-1252 bytes as UTF-8 (the five unassigned bytes become the C1 controls U+0081 etc.).
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace quantora
