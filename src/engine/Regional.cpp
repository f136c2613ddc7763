#include "engine/Regional.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "registry/Names.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(__unix__) || defined(__APPLE__)
#define QUANTORA_POSIX_LOCALE 1
#include <langinfo.h>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#if defined(__GLIBC__)
#include <iconv.h>
#endif
#endif

namespace quantora {

namespace {

// A decimal character must not read as part of an expression: no digits, letters, blanks or
// operators.
bool IsUsableDecimalChar(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' ||
            (byte < 0x80U && std::string_view("+-*/^();").find(c) != std::string_view::npos) ||
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return false;
        }
    }
    return true;
}

void SetDecimal(TRegionalSettings& settings, const std::optional<std::string>& text) {
    if (text && IsUsableDecimalChar(*text)) {
        settings.DecimalChar = *text;
    }
}

void SetThousands(TRegionalSettings& settings, const std::optional<std::string>& text) {
    if (text) {
        settings.ThousandsChar = *text;
    }
}

void SetMonth(TRegionalSettings& settings, std::size_t month,
              const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        settings.ShortMonthNames[month] = *text;
    }
}

// Grouping needs a separator that differs from the decimal character.
void SettleThousands(TRegionalSettings& settings) {
    if (settings.ThousandsChar.empty() || settings.ThousandsChar == settings.DecimalChar) {
        settings.ThousandsChar.assign(1, settings.DecimalChar == "," ? '.' : ',');
    }
}

#if defined(QUANTORA_POSIX_LOCALE)

bool IsUtf8Codeset(std::string_view codeset) {
    std::string folded;
    for (const char c : codeset) {
        if (c != '-' && c != '_') {
            folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return folded == "utf8";
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80U) {
            return false;
        }
    }
    return true;
}

// A text of the locale in its own character set, as UTF-8; nothing when it cannot be converted.
std::optional<std::string> ToUtf8(const char* text, const char* codeset) {
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view raw(text);
    if (IsAscii(raw) || (codeset != nullptr && IsUtf8Codeset(codeset))) {
        return IsValidUtf8(raw) ? std::optional<std::string>(raw) : std::nullopt;
    }
#if defined(__GLIBC__)
    if (codeset == nullptr) {
        return std::nullopt;
    }
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string input(raw);
    std::string output(input.size() * 4 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return IsValidUtf8(output) ? std::optional<std::string>(output) : std::nullopt;
#else
    return std::nullopt;
#endif
}

// The locale the environment gives a category, as setlocale(category, "") would choose it.
std::string EnvironmentLocale(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

// The C locale and its variants ("C.UTF-8") have the defaults: no locale needs to be loaded.
bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.substr(0, 2) == "C.";
}

// A locale object of its own, so the process locale never changes. It loads the categories in
// `mask` and the character set of its texts, nothing else.
class TLocale {
  public:
    TLocale(const std::string& name, int mask)
        : locale_(IsCLocale(name) ? locale_t{}
                                  : newlocale(mask | LC_CTYPE_MASK, name.c_str(), locale_t{})) {}
    ~TLocale() {
        if (locale_ != locale_t{}) {
            freelocale(locale_);
        }
    }
    TLocale(const TLocale&) = delete;
    TLocale& operator=(const TLocale&) = delete;

    bool IsOpen() const { return locale_ != locale_t{}; }

    std::optional<std::string> Text(nl_item item) const {
        return ToUtf8(nl_langinfo_l(item, locale_), nl_langinfo_l(CODESET, locale_));
    }

  private:
    locale_t locale_;
};

void ReadSettings(const std::string& numericName, const std::string& timeName, TRegionalParts parts,
                  TRegionalSettings& settings) {
    const TLocale numeric(numericName, LC_NUMERIC_MASK);
    if (numeric.IsOpen()) {
        SetDecimal(settings, numeric.Text(RADIXCHAR));
        SetThousands(settings, numeric.Text(THOUSEP));
    }
    if (parts != TRegionalParts::All) {
        return;
    }
    const TLocale time(timeName, LC_TIME_MASK);
    if (time.IsOpen()) {
        constexpr nl_item kMonths[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                         ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
        for (std::size_t month = 0; month < 12; ++month) {
            SetMonth(settings, month, time.Text(kMonths[month]));
        }
    }
}

#elif defined(_WIN32)

std::optional<std::string> Utf8FromWide(const wchar_t* text, int length) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return std::nullopt;
    }
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), bytes, nullptr, nullptr);
    return result;
}

std::optional<std::string> LocaleText(const wchar_t* locale, LCTYPE type) {
    wchar_t buffer[128];
    const int length = GetLocaleInfoEx(locale, type, buffer, 128);
    if (length <= 1) {  // the length counts the terminating zero
        return length == 1 ? std::optional<std::string>("") : std::nullopt;
    }
    return Utf8FromWide(buffer, length - 1);
}

void ReadSettings(const std::string& name, TRegionalParts parts, TRegionalSettings& settings) {
    std::wstring wideName;
    if (!name.empty()) {
        const int length =
            MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
        wideName.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wideName.data(),
                            length);
    }
    const wchar_t* locale = name.empty() ? LOCALE_NAME_USER_DEFAULT : wideName.c_str();
    SetDecimal(settings, LocaleText(locale, LOCALE_SDECIMAL));
    SetThousands(settings, LocaleText(locale, LOCALE_STHOUSAND));
    if (parts != TRegionalParts::All) {
        return;
    }
    for (std::size_t month = 0; month < 12; ++month) {
        SetMonth(settings, month,
                 LocaleText(locale, static_cast<LCTYPE>(LOCALE_SABBREVMONTHNAME1 + month)));
    }
}

#endif

}  // namespace

TRegionalSettings ReadRegionalSettings(TRegionalParts parts) {
    return ReadRegionalSettings(std::string(), parts);
}

TRegionalSettings ReadRegionalSettings(const std::string& localeName, TRegionalParts parts) {
    TRegionalSettings settings;
    try {
#if defined(QUANTORA_POSIX_LOCALE)
        const bool fromEnvironment = localeName.empty();
        ReadSettings(fromEnvironment ? EnvironmentLocale("LC_NUMERIC") : localeName,
                     fromEnvironment ? EnvironmentLocale("LC_TIME") : localeName, parts, settings);
#elif defined(_WIN32)
        ReadSettings(localeName, parts, settings);
#endif
    } catch (...) {
        settings = TRegionalSettings();  // out of memory: the defaults will do
    }
    SettleThousands(settings);
    return settings;
}

}  // namespace quantora
