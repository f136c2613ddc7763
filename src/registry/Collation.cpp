// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/Collation.h"

#include <unicode/ucol.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "registry/Names.h"
#include "system/Platform.h"

namespace quantora {
namespace {

// ICU is opened on the first collation, not linked: loading it costs a one-shot conversion, which
// never orders names, several times the conversion itself. Without it, names keep the ASCII order.
#define QUANTORA_ICU_NAME(function) QUANTORA_ICU_QUOTE(function)  // with ICU's version suffix
#define QUANTORA_ICU_QUOTE(function) #function

struct TIcu {
    decltype(&u_strFromUTF8WithSub) FromUtf8 = nullptr;
    decltype(&ucol_open) Open = nullptr;
    decltype(&ucol_close) Close = nullptr;
    decltype(&ucol_setStrength) SetStrength = nullptr;
    decltype(&ucol_setReorderCodes) SetReorderCodes = nullptr;
    decltype(&ucol_strcoll) Compare = nullptr;
    decltype(&ucol_getSortKey) SortKey = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(platform::FindLibraryFunction(library, name));
    return function != nullptr;
}

// The functions of the ICU the program was built with, if it is installed.
std::optional<TIcu> LoadIcu() {
    void* library = platform::OpenIcuCollationLibrary(U_ICU_VERSION_SHORT);
    TIcu icu;
    const bool found =
        library != nullptr &&
        Find(library, QUANTORA_ICU_NAME(u_strFromUTF8WithSub), icu.FromUtf8) &&
        Find(library, QUANTORA_ICU_NAME(ucol_open), icu.Open) &&
        Find(library, QUANTORA_ICU_NAME(ucol_close), icu.Close) &&
        Find(library, QUANTORA_ICU_NAME(ucol_setStrength), icu.SetStrength) &&
        Find(library, QUANTORA_ICU_NAME(ucol_setReorderCodes), icu.SetReorderCodes) &&
        Find(library, QUANTORA_ICU_NAME(ucol_strcoll), icu.Compare) &&
        Find(library, QUANTORA_ICU_NAME(ucol_getSortKey), icu.SortKey);
    return found ? std::optional<TIcu>(icu) : std::nullopt;
}

const TIcu* Icu() {
    static const std::optional<TIcu> icu = LoadIcu();
    return icu.has_value() ? &*icu : nullptr;
}

bool FoldedCharLess(char x, char y) {
    return static_cast<unsigned char>(AsciiUpperChar(x)) <
           static_cast<unsigned char>(AsciiUpperChar(y));
}

// Without a collator: a to z folded, then the bytes in order (strings compare bytes unsigned).
bool AsciiFoldedLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), FoldedCharLess);
}

bool IsPrintableAsciiChar(char c) {
    return c >= ' ' && c <= '~';
}

bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsPrintableAsciiChar);
}

// Languages whose collation orders printable ASCII as the folded code order does (with the
// stand-ins below): no tailoring of theirs touches the letters a to z. Others, such as Czech
// ("ch" after "h"), Danish ("aa" after "z") or Turkish (dotless i), need the collator for every
// name.
constexpr std::string_view CodeOrderLanguages[] = {
    "af", "ca", "de", "el", "en", "es", "eu", "fi",   "fr", "ga", "gl", "id", "is",
    "it", "ja", "ms", "nl", "pl", "pt", "ro", "root", "ru", "sl", "sv", "sw", "zh"};

// Those of them with no rules of their own for any Latin letter: "é" weighs as "e" first, where
// Icelandic, for one, makes it a letter of its own.
constexpr std::string_view RootLatinLanguages[] = {"ca", "de", "en", "eu", "fr",   "ga", "id",
                                                   "it", "ms", "nl", "pt", "root", "sw"};

// The first weight of the character at `at` and its length in bytes, where no language that
// keeps the ASCII order joins it with a neighbour: printable ASCII stands for itself; the signs
// of unit names "²" and "³" for the digits they weigh as, "°" (a symbol, before every stand-in
// below) for a byte below them all; with `latinLetters`, a Latin-1 letter with a diacritic ("é",
// "Ä", "ñ", which decompose into a letter and a mark) for its base letter. None for any other
// character.
std::optional<std::pair<char, std::size_t>> FirstWeight(std::string_view text, std::size_t at,
                                                        bool latinLetters) {
    if (IsPrintableAsciiChar(text[at])) {
        return std::pair{text[at], std::size_t{1}};
    }
    if (at + 1 >= text.size()) {
        return std::nullopt;
    }
    const auto code = static_cast<unsigned char>(text[at + 1]);
    if (text[at] == '\xC2') {
        constexpr std::pair<unsigned char, char> Signs[] = {
            {0xB2, '2'}, {0xB3, '3'}, {0xB0, '\x01'}};
        for (const auto& [sign, weight] : Signs) {
            if (code == sign) {
                return std::pair{weight, std::size_t{2}};
            }
        }
        return std::nullopt;
    }
    if (!latinLetters || text[at] != '\xC3' || code < 0x80 || code > 0xBF) {
        return std::nullopt;
    }
    // U+00C0 to U+00FF: "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß" and their small forms and "ÿ"; the
    // letters without a decomposition (Æ, Ð, Ø, Þ, ß) and the signs have none here.
    constexpr std::string_view Bases = "AAAAAA CEEEEIIII NOOOOO  UUUUY  ";
    const char base = code == 0xBF ? 'Y' : Bases[(code - 0x80u) % 0x20u];  // 0xBF: ÿ, not ß
    return base == ' ' ? std::nullopt : std::optional(std::pair{base, std::size_t{2}});
}

// True when the character at `at` of `text` has a first weight of its own, or `text` ends there.
bool StandsAloneAt(std::string_view text, std::size_t at, bool latinLetters) {
    return at >= text.size() || FirstWeight(text, at, latinLetters).has_value();
}

// True when the character that ends before `at` has a first weight of its own, or there is none.
bool StandsAloneBefore(std::string_view text, std::size_t at, bool latinLetters) {
    if (at == 0 || IsPrintableAsciiChar(text[at - 1])) {
        return true;
    }
    const auto weight = at >= 2 ? FirstWeight(text, at - 2, latinLetters) : std::nullopt;
    return weight.has_value() && weight->second == 2;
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
std::u16string CollationText(const TIcu& icu, std::string_view text) {
    std::u16string converted(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    icu.FromUtf8(reinterpret_cast<UChar*>(converted.data()), static_cast<int32_t>(converted.size()),
                 &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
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

// "de_DE.UTF-8@euro" -> "de"; the C locale -> "root".
std::string Language(std::string_view locale) {
    const std::string name = IcuLocale(locale);
    return name.substr(0, name.find_first_of("_-"));
}

template <std::size_t Count>
bool Lists(const std::string_view (&languages)[Count], std::string_view locale) {
    return std::find(std::begin(languages), std::end(languages), Language(locale)) !=
           std::end(languages);
}

}  // namespace

struct TNameCollation::TCollator {
    const TIcu& Functions;
    UCollator* Handle = nullptr;
    explicit TCollator(const TIcu& functions) : Functions(functions) {}
    ~TCollator() { Functions.Close(Handle); }
};

TNameCollation::TNameCollation(std::string_view locale)
    : icuLocale_(IcuLocale(locale)),
      asciiKeepsCodeOrder_(AsciiKeepsCodeOrder(locale)),
      latinLettersUntailored_(Lists(RootLatinLanguages, locale)) {}

TNameCollation::~TNameCollation() = default;

const TNameCollation::TCollator* TNameCollation::Collator() const {
    std::call_once(opened_, [this] {
        const TIcu* icu = Icu();
        if (icu == nullptr) {
            return;
        }
        auto collator = std::make_unique<TCollator>(*icu);
        UErrorCode status = U_ZERO_ERROR;
        collator->Handle = icu->Open(icuLocale_.c_str(), &status);
        if (U_FAILURE(status)) {
            return;
        }
        // Case is a third-level difference: the second level keeps accents and ignores case.
        icu->SetStrength(collator->Handle, UCOL_SECONDARY);
        icu->SetReorderCodes(collator->Handle, ScriptOrder,
                             static_cast<int32_t>(std::size(ScriptOrder)), &status);
        if (U_SUCCESS(status)) {
            collator_ = std::move(collator);
        }
    });
    return collator_.get();
}

std::optional<bool> TNameCollation::LessInCodeOrder(std::string_view a, std::string_view b) const {
    if (!asciiKeepsCodeOrder_) {
        return std::nullopt;
    }
    // The first difference decides when it is between two characters of different first weights
    // that nothing beside them can join (as "o" and a combining diaeresis make the Swedish "ö",
    // after "z"): the names are alike up to there, and no weight of an earlier character differs.
    // So two names of plain ASCII always compare as in the ASCII order, whatever follows.
    const auto [first, second] =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpperChar(x) == AsciiUpperChar(y); });
    std::size_t at = static_cast<std::size_t>(first - a.begin());
    if (first == a.end() || second == b.end()) {
        // One name begins the other: the shorter comes first when what follows weighs something.
        const std::string_view longer = first == a.end() ? b : a;
        if (at == longer.size()) {
            return false;  // the same name
        }
        return StandsAloneAt(longer, at, latinLettersUntailored_)
                   ? std::optional<bool>(first == a.end())
                   : std::nullopt;
    }
    if (at > 0 && (a[at] & 0xC0) == 0x80) {
        --at;  // the names differ inside a two-byte character: compare from its first byte
    }
    const auto weightA = FirstWeight(a, at, latinLettersUntailored_);
    const auto weightB = FirstWeight(b, at, latinLettersUntailored_);
    if (!weightA || !weightB || AsciiUpperChar(weightA->first) == AsciiUpperChar(weightB->first) ||
        !StandsAloneBefore(a, at, latinLettersUntailored_) ||
        !StandsAloneAt(a, at + weightA->second, latinLettersUntailored_) ||
        !StandsAloneAt(b, at + weightB->second, latinLettersUntailored_)) {
        return std::nullopt;
    }
    return FoldedCharLess(weightA->first, weightB->first);
}

bool TNameCollation::Less(std::string_view a, std::string_view b) const {
    if (const std::optional<bool> less = LessInCodeOrder(a, b)) {
        return *less;
    }
    const TCollator* collator = Collator();
    if (collator == nullptr) {
        return AsciiFoldedLess(a, b);
    }
    const TIcu& icu = collator->Functions;
    const std::u16string first = CollationText(icu, a);
    const std::u16string second = CollationText(icu, b);
    return icu.Compare(collator->Handle, reinterpret_cast<const UChar*>(first.data()),
                       static_cast<int32_t>(first.size()),
                       reinterpret_cast<const UChar*>(second.data()),
                       static_cast<int32_t>(second.size())) == UCOL_LESS;
}

std::optional<std::vector<std::string>> TNameCollation::CodeOrderKeys(
    const std::vector<std::string>& names) const {
    if (!asciiKeepsCodeOrder_ || !std::all_of(names.begin(), names.end(), IsPrintableAscii)) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) {
        keys.push_back(AsciiUpper(name));
    }
    return keys;
}

std::vector<std::string> TNameCollation::Keys(const std::vector<std::string>& names) const {
    if (std::optional<std::vector<std::string>> keys = CodeOrderKeys(names)) {
        return std::move(*keys);
    }
    const TCollator* collator = Collator();
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) {
        if (collator == nullptr) {
            keys.push_back(AsciiUpper(name));
            continue;
        }
        const TIcu& icu = collator->Functions;
        const std::u16string text = CollationText(icu, name);
        const auto length = static_cast<int32_t>(text.size());
        const auto* characters = reinterpret_cast<const UChar*>(text.data());
        std::string key(
            static_cast<std::size_t>(icu.SortKey(collator->Handle, characters, length, nullptr, 0)),
            '\0');
        icu.SortKey(collator->Handle, characters, length, reinterpret_cast<uint8_t*>(key.data()),
                    static_cast<int32_t>(key.size()));
        key.pop_back();  // the closing zero byte
        keys.push_back(std::move(key));
    }
    return keys;
}

bool AsciiKeepsCodeOrder(std::string_view locale) {
    return Lists(CodeOrderLanguages, locale);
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
