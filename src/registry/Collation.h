// The alphabetical order of names: the collation of the user's locale (so "Ärger" and "Ébène"
// sort among the A and E names, and a Swedish user finds "Öl" after "Zucker"), ignoring case.
// Plain ASCII names keep the order they always had: the letters a to z folded and the other
// characters in the order of their codes ("Heat_Old" after "Heating", digits before letters).
// The collation comes from ICU, loaded when the first collation is made; where ICU is not
// installed, every name keeps that ASCII order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quantora {

class TNameCollation {
  public:
    // `locale` as the environment names it ("de_DE.UTF-8", "sv_SE", "C"); "C", "POSIX" and an
    // empty name mean no language of its own.
    explicit TNameCollation(std::string_view locale);
    ~TNameCollation();
    TNameCollation(const TNameCollation&) = delete;
    TNameCollation& operator=(const TNameCollation&) = delete;

    bool Less(std::string_view a, std::string_view b) const;
    // Bytes that compare as the names do: Less(a, b) exactly when Key(a) < Key(b).
    std::string Key(std::string_view name) const;

  private:
    struct TCollator;
    std::unique_ptr<TCollator> collator_;  // none: the ASCII order alone
};

// The locale whose collation orders names: LC_ALL, else LC_COLLATE, else LANG.
std::string CollationLocaleFromEnvironment();

// The collation of this process's environment, made on first use.
const TNameCollation& NameCollation();

}  // namespace quantora
