// SPDX-License-Identifier: GPL-3.0-or-later
// Quantities written in two or three units of one kind, as people say them: 5'11", 6 lb 4 oz,
// 1 st 3 lb, 1:30:00, 12°30'15". Read as an expression of the pair's largest unit, written from a
// value of any unit of the pair.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Converter.h"

namespace quantora {

// One kind of compound quantity: its units in the catalogue, largest first, and how many of the
// next unit make one of each.
struct TCompoundPair {
    const char* Category;
    int Count;                           // 2 or 3 units
    std::array<const char*, 3> Units;    // catalogue names
    std::array<int, 2> Ratios;           // Ratios[k]: units k+1 in one unit k
    std::array<const char*, 3> Written;  // the marks the reading is written with
    std::array<const char*, 3> Marks;    // the marks read after each number, "|" between them
    bool Colons;                         // also read as 1:30:00
};

// Feet and inches, pounds and ounces, stone (the 14-lb stone) and pounds, hours, minutes and
// seconds, degrees, minutes and seconds of arc; a text that fits several reads as the first.
extern const std::array<TCompoundPair, 5> CompoundPairs;

// `text` read as a compound quantity of `pair`: the expression of its value in the pair's largest
// unit ("-(5+11/12)"), empty when the text is none. Two parts at least, largest unit first.
std::string CompoundExpression(const TCompoundPair& pair, std::string_view text,
                               const std::string& decimalChar);

// The first pair `text` is a compound quantity of, with its expression; nullptr when none.
[[nodiscard]] const TCompoundPair* ReadCompound(std::string_view text,
                                                const std::string& decimalChar,
                                                std::string& expression);

// How a reading is written: the decimal character, and inches as a fraction to 1/16.
struct TCompoundStyle {
    std::string DecimalChar = ".";
    bool InchFractions = false;
};

// `value` of the pair's unit `part` (0 for the largest) as a compound reading: "5 ft 10.87 in",
// the smallest unit to 1/100 (or 1/16 inch), carried into the next unit when it rounds up to a
// whole one; leading zero parts are left out. Empty for a value too large to split exactly.
std::string WriteCompound(const TCompoundPair& pair, int part, long double value,
                          const TCompoundStyle& style);

// The pair whose unit is at list position `position` of `units`, and which part it is; nullptr
// when the unit belongs to none.
[[nodiscard]] const TCompoundPair* CompoundPairOf(const TUnits& units, int position, int& part);

// The characters other than letters and digits that the compound quantities of `units` are
// written with ("'\"′″" in Length, ":" in Time), so the input may admit them; empty for none.
std::string CompoundMarks(const TUnits& units);

// The input of a conversion from list position `fromPosition`: the expression of a compound
// quantity when that unit is the largest of a pair and `input` is one of it, else `input`.
std::string CompoundInput(const TUnits& units, int fromPosition, const std::string& input,
                          const std::string& decimalChar);

// The compound reading of the conversion ConvertValue makes with the same arguments; empty when
// the target unit belongs to no pair or the conversion gives no value.
std::string CompoundReading(const TConvertContext& context, int categoryIndex,
                            const std::string& input, int fromPosition, int toPosition,
                            bool inchFractions);

}  // namespace quantora
