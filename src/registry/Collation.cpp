#include "registry/Collation.h"

#include <unicode/ucol.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>

#include <cstdlib>

#include "registry/Names.h"

namespace quantora {
namespace {

// Without a collator: a to z folded, then the bytes in order (strings compare bytes unsigned).
bool AsciiFoldedLess(std::string_view a, std::string_view b) {
    return AsciiUpper(a) < AsciiUpper(b);
}

// The ASCII characters other than digits and letters keep the order of their codes around the
// digits and the letters: blank to "/" before the digits, ":" to "@" between the digits and the
// letters, "[" to "~" after the letters. For the collator they stand in for letters of three
// scripts that names do not use, which it is told to order that way (ScriptOrder): a
// tailoring of the collation itself would cost tens of milliseconds at every start.
constexpr int32_t ScriptOrder[] = {USCRIPT_OGHAM, UCOL_REORDER_CODE_DIGIT, USCRIPT_TIFINAGH,
                                   USCRIPT_LATIN, USCRIPT_CHEROKEE};

char16_t StandIn(char16_t c) {
    if (c >= u' ' && c <= u'/') {
        return static_cast<char16_t>(0x1681 + (c - u' '));  // Ogham letters
    }
    if (c >= u':' && c <= u'@') {
        return static_cast<char16_t>(0x2D30 + (c - u':'));  // Tifinagh letters
    }
    if (c >= u'[' && c <= u'`') {
        return static_cast<char16_t>(0x13A0 + (c - u'['));  // Cherokee letters
    }
    if (c >= u'{' && c <= u'~') {
        return static_cast<char16_t>(0x13A6 + (c - u'{'));
    }
    return c;
}

// `text` as the collator reads it: UTF-16 (a broken byte as U+FFFD), with the stand-ins.
std::u16string CollationText(std::string_view text) {
    std::u16string converted(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(converted.data()),
                         static_cast<int32_t>(converted.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    converted.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    for (char16_t& c : converted) {
        c = StandIn(c);
    }
    return converted;
}

// "de_DE.UTF-8@euro" -> "de_DE"; the C locale -> the root collation.
std::string IcuLocale(std::string_view locale) {
    const std::size_t end = locale.find_first_of(".@");
    std::string name(locale.substr(0, end));
    return name.empty() || name == "C" || name == "POSIX" ? std::string("root") : name;
}

}  // namespace

struct TNameCollation::TCollator {
    UCollator* Handle = nullptr;
    ~TCollator() { ucol_close(Handle); }
};

TNameCollation::TNameCollation(std::string_view locale) {
    auto collator = std::make_unique<TCollator>();
    UErrorCode status = U_ZERO_ERROR;
    collator->Handle = ucol_open(IcuLocale(locale).c_str(), &status);
    // Case is a third-level difference: the second level keeps accents and ignores case.
    ucol_setStrength(collator->Handle, UCOL_SECONDARY);
    ucol_setReorderCodes(collator->Handle, ScriptOrder,
                         static_cast<int32_t>(std::size(ScriptOrder)), &status);
    if (U_SUCCESS(status)) {
        collator_ = std::move(collator);
    }
}

TNameCollation::~TNameCollation() = default;

bool TNameCollation::Less(std::string_view a, std::string_view b) const {
    if (collator_ == nullptr) {
        return AsciiFoldedLess(a, b);
    }
    const std::u16string first = CollationText(a);
    const std::u16string second = CollationText(b);
    return ucol_strcoll(collator_->Handle, reinterpret_cast<const UChar*>(first.data()),
                        static_cast<int32_t>(first.size()),
                        reinterpret_cast<const UChar*>(second.data()),
                        static_cast<int32_t>(second.size())) == UCOL_LESS;
}

std::string TNameCollation::Key(std::string_view name) const {
    if (collator_ == nullptr) {
        return AsciiUpper(name);
    }
    const std::u16string text = CollationText(name);
    const auto length = static_cast<int32_t>(text.size());
    const auto* characters = reinterpret_cast<const UChar*>(text.data());
    std::string key(static_cast<std::size_t>(
                        ucol_getSortKey(collator_->Handle, characters, length, nullptr, 0)),
                    '\0');
    ucol_getSortKey(collator_->Handle, characters, length, reinterpret_cast<uint8_t*>(key.data()),
                    static_cast<int32_t>(key.size()));
    key.pop_back();  // the closing zero byte
    return key;
}

std::string CollationLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

const TNameCollation& NameCollation() {
    static const TNameCollation collation(CollationLocaleFromEnvironment());
    return collation;
}

}  // namespace quantora
