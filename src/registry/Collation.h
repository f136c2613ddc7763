// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabetical order of names: the collation of the user's locale (so "Ärger" and "Ébène"
// sort among the A and E names, and a Swedish user finds "Öl" after "Zucker"), ignoring case.
// Plain ASCII names keep the order they always had: the letters a to z folded and the other
// characters in the order of their codes ("Heat_Old" after "Heating", digits before letters).
// The collation comes from ICU, loaded when it is first needed: in the many languages whose
// collation orders plain ASCII names that same way, only a name outside ASCII needs it. Where ICU
// is not installed, every name keeps that ASCII order.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TNameCollation {
  public:
    // `locale` as the environment names it ("de_DE.UTF-8", "sv_SE", "C"); "C", "POSIX" and an
    // empty name mean no language of its own.
    explicit TNameCollation(std::string_view locale);
    ~TNameCollation();
    TNameCollation(const TNameCollation&) = delete;
    TNameCollation& operator=(const TNameCollation&) = delete;

    [[nodiscard]] bool Less(std::string_view a, std::string_view b) const;
    // Bytes for each of `names` that compare as the names do among themselves:
    // Less(names[i], names[j]) exactly when keys[i] < keys[j].
    [[nodiscard]] std::vector<std::string> Keys(const std::vector<std::string>& names) const;
    // The same keys where they need no collator (names of printable ASCII in a language that
    // keeps the ASCII order: their letters a to z folded); nothing otherwise.
    [[nodiscard]] std::optional<std::vector<std::string>> CodeOrderKeys(
        const std::vector<std::string>& names) const;

  private:
    struct TCollator;
    // The collator, opened on first use; none: the ASCII order alone.
    const TCollator* Collator() const;
    // Whether `a` comes before `b`, where the ASCII order tells without the collator.
    [[nodiscard]] std::optional<bool> LessInCodeOrder(std::string_view a, std::string_view b) const;

    std::string icuLocale_;
    bool asciiKeepsCodeOrder_;     // the language orders plain ASCII names as the ASCII order does
    bool latinLettersUntailored_;  // and has no rules of its own for accented Latin letters
    mutable std::once_flag opened_;
    mutable std::unique_ptr<TCollator> collator_;
};

// True when the collation of `locale`'s language orders names of printable ASCII characters as
// the ASCII order does, so that they need no collator.
[[nodiscard]] bool AsciiKeepsCodeOrder(std::string_view locale);

// The locale whose collation orders names: LC_ALL, else LC_COLLATE, else LANG.
std::string CollationLocaleFromEnvironment();

// The collation of this process's environment, made on first use.
const TNameCollation& NameCollation();

}  // namespace quantora
