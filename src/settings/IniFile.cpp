#include "settings/IniFile.h"

namespace quantora {

// Interface first; the reader and writer follow.
bool TIniFile::Load(const std::string& /*path*/) {
    return true;
}
void TIniFile::Parse(std::string_view /*bytes*/) {}
std::string TIniFile::Text() const {
    return {};
}
bool TIniFile::Save(const std::string& /*path*/) const {
    return false;
}
bool TIniFile::SectionExists(std::string_view /*section*/) const {
    return false;
}
bool TIniFile::ValueExists(std::string_view /*section*/, std::string_view /*key*/) const {
    return false;
}
std::vector<std::string> TIniFile::Sections() const {
    return {};
}
std::vector<std::string> TIniFile::Keys(std::string_view /*section*/) const {
    return {};
}
std::string TIniFile::ReadString(std::string_view /*section*/, std::string_view /*key*/,
                                 const std::string& fallback) const {
    return fallback;
}
int TIniFile::ReadInteger(std::string_view /*section*/, std::string_view /*key*/,
                          int fallback) const {
    return fallback;
}
bool TIniFile::ReadBool(std::string_view /*section*/, std::string_view /*key*/,
                        bool fallback) const {
    return fallback;
}
std::int32_t TIniFile::ReadColor(std::string_view /*section*/, std::string_view /*key*/,
                                 std::int32_t fallback) const {
    return fallback;
}
bool TIniFile::WriteString(std::string_view /*section*/, std::string_view /*key*/,
                           std::string_view /*value*/) {
    return false;
}
bool TIniFile::WriteInteger(std::string_view /*section*/, std::string_view /*key*/, int /*value*/) {
    return false;
}
bool TIniFile::WriteBool(std::string_view /*section*/, std::string_view /*key*/, bool /*value*/) {
    return false;
}
bool TIniFile::WriteColor(std::string_view /*section*/, std::string_view /*key*/,
                          std::int32_t /*value*/) {
    return false;
}
void TIniFile::EraseSection(std::string_view /*section*/) {}
void TIniFile::DeleteKey(std::string_view /*section*/, std::string_view /*key*/) {}

bool IsStorableSectionName(std::string_view /*name*/) {
    return true;
}
bool IsStorableKeyName(std::string_view /*name*/) {
    return true;
}
std::string Windows1252ToUtf8(std::string_view bytes) {
    return std::string(bytes);
}
bool IsValidUtf8(std::string_view /*bytes*/) {
    return true;
}

}  // namespace quantora
