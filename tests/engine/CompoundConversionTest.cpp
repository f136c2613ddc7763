// SPDX-License-Identifier: GPL-3.0-or-later
// Compound quantities through the real catalogue: as an input of the pair's largest unit, and as
// the reading of a result.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Compound.h"
#include "engine/ConvertValue.h"
#include "engine/Parser.h"
#include "settings/Session.h"

namespace quantora {
namespace {

// A conversion named as the user sees it, and the text expected of it.
struct TCase {
    const char* category;
    const char* from;
    const char* to;
    const char* input;
    const char* text;
};

class CompoundConversion : public ::testing::Test {
  protected:
    struct TPlace {
        int Category = 0;
        int From = -1;
        int To = -1;
    };

    TPlace Place(const std::string& category, const std::string& from, const std::string& to) {
        TPlace place;
        place.Category = categories_.FindCategory(category);
        EXPECT_GE(place.Category, 1) << category;
        const std::vector<std::string>& names = categories_.Item(place.Category).UnitNames;
        const auto positionOf = [&](const std::string& name) {
            const auto found = std::find(names.begin(), names.end(), name);
            EXPECT_NE(found, names.end()) << name;
            return static_cast<int>(found - names.begin());
        };
        place.From = positionOf(from);
        place.To = positionOf(to);
        return place;
    }

    std::string Convert(const std::string& category, const std::string& from, const std::string& to,
                        const std::string& input) {
        const TPlace place = Place(category, from, to);
        return ConvertValue(context_, place.Category, input, place.From, place.To);
    }

    std::string Reading(const std::string& category, const std::string& from, const std::string& to,
                        const std::string& input, bool fractions = false) {
        const TPlace place = Place(category, from, to);
        return CompoundReading(context_, place.Category, input, place.From, place.To, fractions);
    }

    TSession session_;
    TCategories& categories_ = session_.Categories;
    TParser parser_;
    TConvertContext context_{categories_, parser_, {}};
};

TEST_F(CompoundConversion, ReadsACompoundInputAsAValueOfTheLargestUnit) {
    const TCase cases[] = {
        {"Length", "foot", "centimeter", "5'11\"", "180.34"},
        {"Length", "foot", "centimeter", "5 ft 11.5 in", "181.61"},
        {"Length", "foot", "inch", "-5'11\"", "-71"},
        {"Mass", "pound", "ounce", "6 lb 4 oz", "100"},
        {"Mass", "stone (UK)", "pound", "11 st 6 lb", "160"},
        {"Time", "hour", "minute", "1:30:00", "90"},
        {"Time", "hour", "second", "1 h 30 min", "5400"},
        {"Angle", "degree", "second", "12°30'15\"", "45015"},
        // Only the largest unit of the pair takes a compound input.
        {"Length", "inch", "centimeter", "5'11\"", "invalid or incomplete expression"},
        {"Length", "meter", "centimeter", "5'11\"", "invalid or incomplete expression"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Convert(c.category, c.from, c.to, c.input), c.text) << c.input;
    }
}

TEST_F(CompoundConversion, ReadsTheResultOfAnyUnitOfAPair) {
    const TCase cases[] = {
        {"Length", "meter", "foot", "1.8", "5 ft 10.87 in"},
        {"Length", "meter", "inch", "1.8", "5 ft 10.87 in"},
        {"Length", "centimeter", "foot", "-180.34", "-5 ft 11 in"},
        {"Mass", "kilogram", "pound", "70", "154 lb 5.18 oz"},
        {"Mass", "kilogram", "stone (UK)", "70", "11 st 0.32 lb"},
        {"Time", "minute", "hour", "90.5", "1 h 30 min 30 s"},
        {"Angle", "radian", "degree", "1", "57° 17' 44.81\""},
        // The 12.5-lb stone is no unit of the stone-and-pounds pair.
        {"Mass", "kilogram", "stone", "70", ""},
        {"Length", "foot", "meter", "6", ""},
        {"Length", "meter", "foot", "", ""},
        {"Length", "meter", "foot", "1/0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reading(c.category, c.from, c.to, c.input), c.text)
            << c.to << " from " << c.input;
    }
    EXPECT_EQ(Reading("Length", "meter", "foot", "1.8", true), "5 ft 10 7/8 in");
}

}  // namespace
}  // namespace quantora
