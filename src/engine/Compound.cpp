// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Compound.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/ConvertValue.h"

namespace quantora {

const std::array<TCompoundPair, 5> CompoundPairs = {{
    {"Length",
     2,
     {"foot", "inch", nullptr},
     {12, 0},
     {"ft", "in", nullptr},
     {"'|′|ft|feet|foot", "\"|''|″|in|inch|inches", nullptr},
     false},
    {"Mass",
     2,
     {"pound", "ounce", nullptr},
     {16, 0},
     {"lb", "oz", nullptr},
     {"lb|lbs|pound|pounds", "oz|ounce|ounces", nullptr},
     false},
    {"Mass",
     2,
     {"stone (UK)", "pound", nullptr},
     {14, 0},
     {"st", "lb", nullptr},
     {"st|stone|stones", "lb|lbs|pound|pounds", nullptr},
     false},
    {"Time",
     3,
     {"hour", "minute", "second"},
     {60, 60},
     {"h", "min", "s"},
     {"h|hr|hrs|hour|hours", "min|mins|minute|minutes", "s|sec|secs|second|seconds"},
     true},
    {"Angle",
     3,
     {"degree", "minute", "second"},
     {60, 60},
     {"°", "'", "\""},
     {"°|deg|degree|degrees", "'|′|arcmin", "\"|''|″|arcsec"},
     false},
}};

namespace {

// One number of a compound text and the unit of the pair it counts.
struct TPart {
    std::string_view Number;
    int Unit = 0;
};

// The marks that are no words; the longer one first where one begins another.
constexpr std::array<std::string_view, 6> SymbolMarks = {"''", "'", "\"", "°", "′", "″"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void SkipSpaces(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
}

// Digits, and a decimal character with digits after it; empty when the text starts otherwise.
std::string_view TakeNumber(std::string_view& text, const std::string& decimalChar) {
    std::size_t length = 0;
    while (length < text.size() && IsDigit(text[length])) {
        ++length;
    }
    const std::string_view rest = text.substr(length);
    if (!decimalChar.empty() && rest.starts_with(decimalChar) && rest.size() > decimalChar.size() &&
        IsDigit(rest[decimalChar.size()])) {
        length += decimalChar.size();
        while (length < text.size() && IsDigit(text[length])) {
            ++length;
        }
    }
    if (length == 0 || !IsDigit(text.front())) {
        return {};
    }
    const std::string_view number = text.substr(0, length);
    text.remove_prefix(length);
    return number;
}

// A word of letters or one of the symbol marks; empty when none follows.
std::string TakeMark(std::string_view& text) {
    if (!text.empty() && IsLetter(text.front())) {
        std::string word;
        while (!text.empty() && IsLetter(text.front())) {
            word.push_back(Folded(text.front()));
            text.remove_prefix(1);
        }
        return word;
    }
    for (const std::string_view mark : SymbolMarks) {
        if (text.starts_with(mark)) {
            text.remove_prefix(mark.size());
            return std::string(mark);
        }
    }
    return {};
}

bool MarkOf(const char* marks, std::string_view mark) {
    std::string_view list = marks;
    for (;;) {
        const std::size_t bar = list.find('|');
        if (list.substr(0, bar) == mark) {
            return true;
        }
        if (bar == std::string_view::npos) {
            return false;
        }
        list.remove_prefix(bar + 1);
    }
}

// The unit of the pair after `after` that `mark` names; -1 when none.
int UnitNamed(const TCompoundPair& pair, std::string_view mark, int after) {
    for (int unit = after + 1; unit < pair.Count; ++unit) {
        if (MarkOf(pair.Marks[std::size_t(unit)], mark)) {
            return unit;
        }
    }
    return -1;
}

// "1:30" and "1:30:00": hours first.
std::optional<std::vector<TPart>> ColonParts(const TCompoundPair& pair, std::string_view text,
                                             const std::string& decimalChar) {
    std::vector<TPart> parts;
    for (;;) {
        const std::string_view number = TakeNumber(text, decimalChar);
        if (number.empty() || static_cast<int>(parts.size()) == pair.Count) {
            return std::nullopt;
        }
        parts.push_back({number, static_cast<int>(parts.size())});
        if (text.empty()) {
            return parts;
        }
        if (text.front() != ':') {
            return std::nullopt;
        }
        text.remove_prefix(1);
    }
}

// "5'11"", "5 ft 11.5 in", "5 ft 11": each number with its mark, the last one's mark may be left
// out when its unit is the next one.
std::optional<std::vector<TPart>> MarkedParts(const TCompoundPair& pair, std::string_view text,
                                              const std::string& decimalChar) {
    std::vector<TPart> parts;
    int last = -1;
    for (;;) {
        SkipSpaces(text);
        if (text.empty()) {
            return parts;
        }
        const std::string_view number = TakeNumber(text, decimalChar);
        if (number.empty()) {
            return std::nullopt;
        }
        SkipSpaces(text);
        const std::string mark = TakeMark(text);
        int unit = -1;
        if (!mark.empty()) {
            unit = UnitNamed(pair, mark, last);
        } else if (text.empty() && last >= 0 && last + 1 < pair.Count) {
            unit = last + 1;
        }
        if (unit < 0) {
            return std::nullopt;
        }
        parts.push_back({number, unit});
        last = unit;
    }
}

// How many of unit `to` make one of unit `from` (from <= to).
std::int64_t RatioBetween(const TCompoundPair& pair, int from, int to) {
    std::int64_t ratio = 1;
    for (int k = from; k < to; ++k) {
        ratio *= pair.Ratios[std::size_t(k)];
    }
    return ratio;
}

// The smallest part, counted in 1/`scale` of its unit.
std::string SmallestText(std::int64_t scaled, std::int64_t scale, const std::string& decimalChar) {
    const std::int64_t whole = scaled / scale;
    std::int64_t rest = scaled % scale;
    if (rest == 0) {
        return std::to_string(whole);
    }
    if (scale == 100) {
        std::string hundredths = std::to_string(100 + rest).substr(1);
        if (hundredths.back() == '0') {
            hundredths.pop_back();
        }
        return std::to_string(whole) + decimalChar + hundredths;
    }
    const std::int64_t divisor = std::gcd(rest, scale);
    const std::string fraction =
        std::to_string(rest / divisor) + "/" + std::to_string(scale / divisor);
    return whole == 0 ? fraction : std::to_string(whole) + " " + fraction;
}

// Above this many steps of the smallest part a long double no longer holds them exactly.
constexpr long double MaxSteps = 1e15L;

}  // namespace

std::string CompoundExpression(const TCompoundPair& pair, std::string_view text,
                               const std::string& decimalChar) {
    SkipSpaces(text);
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    const bool colons = text.find(':') != std::string_view::npos;
    if (colons && !pair.Colons) {
        return {};
    }
    const std::optional<std::vector<TPart>> parts =
        colons ? ColonParts(pair, text, decimalChar) : MarkedParts(pair, text, decimalChar);
    if (!parts || parts->size() < 2) {
        return {};
    }
    std::string sum;
    for (const TPart& part : *parts) {
        if (!sum.empty()) {
            sum += "+";
        }
        sum += part.Number;
        if (part.Unit > 0) {
            sum += "/" + std::to_string(RatioBetween(pair, 0, part.Unit));
        }
    }
    return negative ? "-(" + sum + ")" : sum;
}

const TCompoundPair* ReadCompound(std::string_view text, const std::string& decimalChar,
                                  std::string& expression) {
    for (const TCompoundPair& pair : CompoundPairs) {
        expression = CompoundExpression(pair, text, decimalChar);
        if (!expression.empty()) {
            return &pair;
        }
    }
    return nullptr;
}

std::string WriteCompound(const TCompoundPair& pair, int part, long double value,
                          const TCompoundStyle& style) {
    const int smallest = pair.Count - 1;
    const bool inches =
        style.InchFractions && std::string_view(pair.Units[std::size_t(smallest)]) == "inch";
    const std::int64_t scale = inches ? 16 : 100;
    const long double steps =
        std::fabs(value) * static_cast<long double>(RatioBetween(pair, part, smallest) * scale);
    if (!(steps < MaxSteps)) {
        return {};
    }
    std::int64_t rest = std::llround(steps);
    std::array<std::int64_t, 3> amounts{};
    const std::int64_t perNext = pair.Ratios[std::size_t(smallest - 1)] * scale;
    amounts[std::size_t(smallest)] = rest % perNext;
    rest /= perNext;
    for (int unit = smallest - 1; unit > 0; --unit) {
        const int ratio = pair.Ratios[std::size_t(unit - 1)];
        amounts[std::size_t(unit)] = rest % ratio;
        rest /= ratio;
    }
    amounts[0] = rest;
    int first = 0;
    while (first < smallest && amounts[std::size_t(first)] == 0) {
        ++first;
    }
    const bool zero = first == smallest && amounts[std::size_t(smallest)] == 0;
    std::string text = value < 0 && !zero ? "-" : "";
    for (int unit = first; unit <= smallest; ++unit) {
        const std::int64_t amount = amounts[std::size_t(unit)];
        if (unit > first) {
            text += " ";
        }
        text += unit == smallest ? SmallestText(amount, scale, style.DecimalChar)
                                 : std::to_string(amount);
        const char* mark = pair.Written[std::size_t(unit)];
        if (IsLetter(mark[0])) {
            text += " ";
        }
        text += mark;
    }
    return text;
}

const TCompoundPair* CompoundPairOf(const TUnits& units, int position, int& part) {
    part = -1;
    if (position < 0 || position >= static_cast<int>(units.UnitNames.size())) {
        return nullptr;
    }
    const std::string& name = units.UnitNames[std::size_t(position)];
    for (const TCompoundPair& pair : CompoundPairs) {
        if (units.Name != pair.Category) {
            continue;
        }
        for (int unit = 0; unit < pair.Count; ++unit) {
            if (name == pair.Units[std::size_t(unit)]) {
                part = unit;
                return &pair;
            }
        }
    }
    return nullptr;
}

std::string CompoundMarks(const TUnits& units) {
    std::string marks;
    for (const TCompoundPair& pair : CompoundPairs) {
        if (units.Name != pair.Category) {
            continue;
        }
        marks += pair.Colons ? ":" : "";
        for (int unit = 0; unit < pair.Count; ++unit) {
            for (const std::string_view mark : SymbolMarks) {
                if (MarkOf(pair.Marks[std::size_t(unit)], mark) &&
                    marks.find(mark) == std::string::npos) {
                    marks += mark;
                }
            }
        }
    }
    return marks;
}

std::string CompoundInput(const TUnits& units, int fromPosition, const std::string& input,
                          const std::string& decimalChar) {
    if (fromPosition < 0 || fromPosition >= static_cast<int>(units.UnitNames.size())) {
        return input;
    }
    const std::string& name = units.UnitNames[std::size_t(fromPosition)];
    for (const TCompoundPair& pair : CompoundPairs) {
        if (units.Name == pair.Category && name == pair.Units[0]) {
            std::string expression = CompoundExpression(pair, input, decimalChar);
            if (!expression.empty()) {
                return expression;
            }
        }
    }
    return input;
}

std::string CompoundReading(const TConvertContext& context, int categoryIndex,
                            const std::string& input, int fromPosition, int toPosition,
                            bool inchFractions) {
    if (categoryIndex < 1 || categoryIndex > context.Categories.Count()) {
        return {};
    }
    int part = -1;
    const TCompoundPair* pair =
        CompoundPairOf(context.Categories.Item(categoryIndex), toPosition, part);
    if (pair == nullptr) {
        return {};
    }
    std::optional<long double> value;
    TConvertContext valued = context;
    valued.ResultValue = &value;
    std::string output;
    if (!ConvertValue(valued, categoryIndex, input, fromPosition, toPosition, output) || !value) {
        return {};
    }
    return WriteCompound(*pair, part, *value, {context.Format.DecimalChar, inchFractions});
}

}  // namespace quantora
