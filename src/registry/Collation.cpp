#include "registry/Collation.h"

#include <unicode/ucol.h>

#include <cstdlib>

#include "registry/Names.h"

namespace quantora {
namespace {

// Without a collator: a to z folded, then the bytes in order (strings compare bytes unsigned).
bool AsciiFoldedLess(std::string_view a, std::string_view b) {
    return AsciiUpper(a) < AsciiUpper(b);
}

// One character as a collation rule takes it literally: in quotes (a quote itself doubled).
void AppendQuoted(std::u16string& rules, char16_t c) {
    rules += c == u'\'' ? std::u16string(u"''") : std::u16string{u'\'', c, u'\''};
}

// Tailoring that gives the printable ASCII characters their folded code order, each letter
// with its capital as a case variant: blank ! " ... / 0-9 : ... @ A-Z [ ... ` { | } ~.
// Accented letters follow their base letter; the locale's own letters keep their places.
std::u16string AsciiOrderRules() {
    std::u16string rules = u"&";
    AppendQuoted(rules, u' ');
    for (char16_t c = u'!'; c <= u'~'; ++c) {
        if (c >= u'a' && c <= u'z') {
            continue;
        }
        rules += u'<';
        if (c >= u'A' && c <= u'Z') {
            AppendQuoted(rules, static_cast<char16_t>(c - u'A' + u'a'));
            rules += u"<<<";
        }
        AppendQuoted(rules, c);
    }
    return rules;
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
    UErrorCode status = U_ZERO_ERROR;
    UCollator* language = ucol_open(IcuLocale(locale).c_str(), &status);
    std::u16string rules = AsciiOrderRules();
    if (U_SUCCESS(status)) {
        // The ASCII order first, then the language's own tailoring on top of it.
        int32_t length = 0;
        const UChar* own = ucol_getRules(language, &length);
        rules.append(own, static_cast<std::size_t>(length));
    }
    ucol_close(language);
    for (const std::u16string& tried : {rules, AsciiOrderRules()}) {
        status = U_ZERO_ERROR;
        UCollator* handle = ucol_openRules(tried.data(), static_cast<int32_t>(tried.size()),
                                           UCOL_ON, UCOL_SECONDARY, nullptr, &status);
        if (U_SUCCESS(status)) {
            collator_ = std::make_unique<TCollator>();
            collator_->Handle = handle;
            return;
        }
        ucol_close(handle);
    }
}

TNameCollation::~TNameCollation() = default;

bool TNameCollation::Less(std::string_view a, std::string_view b) const {
    if (collator_ == nullptr) {
        return AsciiFoldedLess(a, b);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        ucol_strcollUTF8(collator_->Handle, a.data(), static_cast<int32_t>(a.size()), b.data(),
                         static_cast<int32_t>(b.size()), &status);
    return U_SUCCESS(status) ? result == UCOL_LESS : AsciiFoldedLess(a, b);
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
