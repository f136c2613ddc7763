// SPDX-License-Identifier: GPL-3.0-or-later
// The forms a unit's name takes in a sentence: its plural ("gallons", "feet", "pounds force",
// "kilometers/hour", "gallons (UK)") and the slash said as "per" ("kilometers per hour"). They are
// made by rule from the names and symbols themselves, so custom units get them too.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quantora {

// The plural of one word: "gallon" "gallons", "inch" "inches", "century" "centuries", "foot"
// "feet", "meter²" "meters²", "BTU" "BTUs"; empty for a word that has none of its own ("lux",
// "siemens", "100", "°F").
std::string PluralOfWord(std::string_view word);

// The other forms of a unit's name, without the name itself. The word made plural is the last one
// before the slash, leaving out bracketed remarks and a closing "force", "mercury" or "water"; a
// lone word with a power is also said with "square" or "cubic" ("cubic feet per minute").
std::vector<std::string> NameInflections(std::string_view name);

// The plurals of a symbol written as lowercase words of three letters or more ("mins", "gals",
// "fluid ounces", "inches of mercury"); a short symbol ("m", "ms", "Mb") has none, as its case and
// letters are all it has.
std::vector<std::string> SymbolInflections(std::string_view symbol);

// The inflections made once for each name and symbol: lookups and Locate's searches ask for the
// same ones again and again. A renamed unit simply asks for its new name.
class TInflections {
  public:
    const std::vector<std::string>& OfName(const std::string& name) const;
    const std::vector<std::string>& OfSymbol(std::string_view symbol) const;

  private:
    mutable std::unordered_map<std::string, std::vector<std::string>> names_;
    mutable std::unordered_map<std::string_view, std::vector<std::string>> symbols_;
};

}  // namespace quantora
