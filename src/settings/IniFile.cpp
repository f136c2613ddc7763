// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "registry/Names.h"
#include "settings/AtomicFile.h"
#include "system/Platform.h"

namespace quantora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string_view Trimmed(std::string_view text) {
    return TrimEnds(text, IsBlank);
}

bool HasControl(std::string_view text) {
    for (const char c : text) {
        if (IsControl(c)) {
            return true;
        }
    }
    return false;
}

bool IsStorableName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && Trimmed(name).size() == name.size() && !HasControl(name) &&
           name.find_first_of(forbidden) == std::string_view::npos && name.front() != '[';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// An integer as the platform's text-to-integer conversion reads it; nothing when it is not one.
std::optional<int> ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        hex = true;
    } else if (text.size() > 1 && text[0] == '$') {
        text.remove_prefix(1);
        hex = true;
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Hexadecimal is read as 32 bits, so "0xFFFFFFFF" is -1; decimal must fit.
    const std::int64_t limit = hex ? 0xFFFFFFFFLL : 0x80000000LL;
    std::int64_t value = 0;
    for (const char c : text) {
        const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * (hex ? 16 : 10) + digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    if (hex) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    } else if (!negative && value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

// Whether `bytes` start with the byte order mark of UTF-16 or UTF-32 (UTF-32 LE starts as UTF-16
// LE does). Such a file is not read: read byte by byte and written back as UTF-8, it would become
// a mix of both.
bool IsUtf16Or32(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
           bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4));
}

// Length of the longest prefix of `bytes` that ends at a line end and holds at most `limit`
// bytes, so that a cut never splits a character.
std::size_t CutAtLineEnd(std::string_view bytes, std::size_t limit) {
    if (bytes.size() <= limit) {
        return bytes.size();
    }
    const std::size_t lastBreak = bytes.substr(0, limit).find_last_of("\r\n");
    return lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
}

}  // namespace

// ---- Encodings ----

std::string Windows1252ToUtf8(std::string_view bytes) {
    // 0x80 to 0x9F; the unassigned bytes map to the C1 controls of the same number.
    static constexpr char16_t HighControls[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char16_t codePoint =
            (byte >= 0x80 && byte <= 0x9F) ? HighControls[byte - 0x80] : char16_t{byte};
        if (codePoint < 0x80) {
            text += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            text += static_cast<char>(0xC0 | (codePoint >> 6));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (codePoint >> 12));
            text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    return text;
}

bool IsStorableSectionName(std::string_view name) {
    return IsStorableName(name, "]") && name.front() != '=';
}

bool IsStorableKeyName(std::string_view name) {
    return IsStorableName(name, "=") && name.front() != ';';
}

// ---- Reading the file ----

bool TIniFile::Load(const std::string& path) {
    Parse({});
    // One byte past the limit, so that a larger file is known to be cut.
    std::string bytes;
    switch (platform::ReadRegularFile(path, limits_.FileBytes + 1, bytes)) {
        case platform::TFileRead::Missing:
            return true;
        case platform::TFileRead::Failed:
            return false;
        case platform::TFileRead::Read:
            break;
    }
    if (IsUtf16Or32(bytes)) {
        return false;
    }
    Parse(bytes);
    return true;
}

void TIniFile::Parse(std::string_view bytes) {
    sections_.clear();
    sectionIndex_.Clear();
    sections_.emplace_back();
    truncated_ = false;

    const std::size_t usable = CutAtLineEnd(bytes, limits_.FileBytes);
    truncated_ = usable < bytes.size();
    bytes = bytes.substr(0, usable);
    std::size_t current = 0;
    std::size_t lineCount = 0;
    std::size_t start = 0;
    std::string converted;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view raw = bytes.substr(start, end - start);
        start = end +
                ((end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ? 2 : 1);
        // A byte order mark starts a file, and may start a line of files joined together or a
        // file marked twice, also after the blanks that indent it: it is no part of the text.
        for (;;) {
            if (raw.substr(0, 3) == "\xEF\xBB\xBF") {
                raw.remove_prefix(3);
            } else if (!raw.empty() && IsBlank(raw.front())) {
                raw.remove_prefix(1);
            } else {
                break;
            }
        }
        // Decided per line, so one stray byte (a comment edited elsewhere) leaves the rest of a
        // UTF-8 file as it is.
        if (raw.size() <= limits_.LineBytes && !IsValidUtf8(raw)) {
            converted = Windows1252ToUtf8(raw);
            raw = converted;
        }
        // Measured as it would be written again, so a line that is read is read back.
        if (raw.size() > limits_.LineBytes) {
            truncated_ = true;
            continue;
        }
        const std::string_view line = Trimmed(raw);
        if (line.empty()) {
            continue;
        }
        if (++lineCount > limits_.Lines) {
            truncated_ = true;
            return;
        }
        const std::size_t close = line.find(']');
        if (line.front() == '[' && close != std::string_view::npos) {
            // "[]" too starts a section (with an empty name), so its keys stay out of the one
            // before.
            const std::string_view name = Trimmed(line.substr(1, close - 1));
            if (FindSection(name) == nullptr && sections_.size() > limits_.Sections) {
                truncated_ = true;
                return;
            }
            SectionForWriting(name);
            current = SectionPosition(name);
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(0, equals));
        if (key.empty() || line.front() == ';') {
            AddLine(sections_[current], Line{{}, std::string(raw)});
        } else {
            AddLine(sections_[current],
                    Line{std::string(key), std::string(Trimmed(line.substr(equals + 1)))});
        }
    }
}

// ---- Writing the file ----

std::string TIniFile::Text() const {
    std::string text;
    bool first = true;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        if (section.erased || (s == 0 && section.lines.empty())) {
            continue;
        }
        if (s > 0) {
            if (!first) {
                text += platform::LineEnd();
            }
            text += '[';
            text += section.name;
            text += ']';
            text += platform::LineEnd();
        }
        first = false;
        for (const Line& line : section.lines) {
            if (!line.key.empty()) {
                text += line.key;
                text += '=';
            }
            text += line.value;
            text += platform::LineEnd();
        }
    }
    return text;
}

namespace {

bool ReadWhole(const std::string& text, TIniLimits limits) {
    TIniFile check(limits);
    check.Parse(text);
    return !check.Truncated();
}

}  // namespace

bool TIniFile::Save(const std::string& path) const {
    const std::string text = Text();
    // A file this reader would not take back whole would never be written again after it.
    return ReadWhole(text, limits_) && WriteFileAtomically(path, text);
}

bool TIniFile::ReadsBackWhole() const {
    return ReadWhole(Text(), limits_);
}

// ---- Lookups ----

std::size_t TIniFile::SectionPosition(std::string_view name) const {
    return sectionIndex_.Find(
        name, [this](std::size_t s) -> std::string_view { return sections_[s].name; });
}

const TIniFile::Section* TIniFile::FindSection(std::string_view name) const {
    const std::size_t position = SectionPosition(name);
    if (position == TKeyIndex::NotFound || sections_[position].erased) {
        return nullptr;
    }
    return &sections_[position];
}

TIniFile::Section* TIniFile::FindSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

TIniFile::Section& TIniFile::SectionForWriting(std::string_view name) {
    if (sections_.empty()) {
        sections_.emplace_back();
    }
    std::size_t position = SectionPosition(name);
    if (position == TKeyIndex::NotFound) {
        position = sections_.size();
        sections_.push_back(Section{std::string(name), {}, {}, false});
        sectionIndex_.Add(position,
                          [this](std::size_t s) -> std::string_view { return sections_[s].name; });
    }
    // An erased section written again comes back where it was, so rewriting the program's own
    // sections never moves them behind the user's.
    Section& section = sections_[position];
    section.erased = false;
    return section;
}

const TIniFile::Line* TIniFile::FindLine(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    const std::size_t line = found->Find(key);
    return line == TKeyIndex::NotFound ? nullptr : &found->lines[line];
}

std::size_t TIniFile::Section::Find(std::string_view key) const {
    return keyIndex.Find(key, [this](std::size_t i) -> std::string_view { return lines[i].key; });
}

void TIniFile::Section::Reindex() {
    keyIndex.Clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].key.empty()) {
            keyIndex.Add(i, [this](std::size_t k) -> std::string_view { return lines[k].key; });
        }
    }
}

void TIniFile::AddLine(Section& section, Line line) {
    const bool keyed = !line.key.empty();
    section.lines.push_back(std::move(line));
    if (keyed) {
        // The first of two equal keys is the one that counts.
        section.keyIndex.Add(
            section.lines.size() - 1,
            [&section](std::size_t i) -> std::string_view { return section.lines[i].key; });
    }
}

bool TIniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    return FindLine(section, key) != nullptr;
}

std::vector<std::string> TIniFile::Sections() const {
    std::vector<std::string> names;
    for (std::size_t s = 1; s < sections_.size(); ++s) {
        if (!sections_[s].erased) {
            names.push_back(sections_[s].name);
        }
    }
    return names;
}

std::vector<std::string> TIniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = FindSection(section)) {
        for (const Line& line : found->lines) {
            if (!line.key.empty()) {
                keys.push_back(line.key);
            }
        }
    }
    return keys;
}

// ---- Reading values ----

std::string StoredForm(std::string_view value) {
    std::string oneLine(value);
    for (char& c : oneLine) {
        if (IsControl(c)) {
            c = ' ';
        }
    }
    return std::string(Trimmed(oneLine));
}

std::string TIniFile::ReadText(std::string_view section, std::string_view key,
                               const std::string& fallback) const {
    return StoredForm(ReadString(section, key, fallback));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 const std::string& fallback) const {
    const Line* line = FindLine(section, key);
    return line == nullptr ? fallback : line->value;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const Line* line = FindLine(section, key);
    if (line == nullptr) {
        return fallback;
    }
    return ParseInteger(line->value).value_or(fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::int32_t TIniFile::ReadColor(std::string_view section, std::string_view key,
                                 std::int32_t fallback) const {
    return ReadInteger(section, key, fallback);
}

// ---- Writing values ----

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsStorableSectionName(section) || !IsStorableKeyName(key)) {
        return false;
    }
    std::string oneLine = StoredForm(value);
    Section& target = SectionForWriting(section);
    const std::size_t found = target.Find(key);
    if (found != TKeyIndex::NotFound) {
        target.lines[found].value = std::move(oneLine);
    } else {
        AddLine(target, Line{std::string(key), std::move(oneLine)});
    }
    return true;
}

bool TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::WriteColor(std::string_view section, std::string_view key, std::int32_t value) {
    return WriteString(section, key, std::to_string(value));
}

void TIniFile::EraseSection(std::string_view section) {
    Section* erased = FindSection(section);
    if (erased == nullptr) {
        return;
    }
    // The slot and its name stay, so the section returns to its place when it is written again.
    erased->erased = true;
    erased->lines = {};
    erased->keyIndex.Clear();
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    if (found == nullptr) {
        return;
    }
    std::erase_if(found->lines,
                  [&](const Line& line) { return !line.key.empty() && SameName(line.key, key); });
    found->Reindex();
}

}  // namespace quantora
