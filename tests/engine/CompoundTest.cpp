// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "engine/Compound.h"

namespace quantora {
namespace {

const TCompoundPair& FeetInches = CompoundPairs[0];
const TCompoundPair& PoundsOunces = CompoundPairs[1];
const TCompoundPair& StonePounds = CompoundPairs[2];
const TCompoundPair& HoursMinutesSeconds = CompoundPairs[3];
const TCompoundPair& DegreesMinutesSeconds = CompoundPairs[4];

TEST(CompoundPairs, NameTheCatalogueUnitsAndThe14PoundStone) {
    EXPECT_STREQ(FeetInches.Units[0], "foot");
    EXPECT_STREQ(FeetInches.Units[1], "inch");
    EXPECT_STREQ(StonePounds.Units[0], "stone (UK)");
    EXPECT_EQ(StonePounds.Ratios[0], 14);
    EXPECT_STREQ(PoundsOunces.Units[1], "ounce");
    EXPECT_STREQ(HoursMinutesSeconds.Category, "Time");
    EXPECT_STREQ(DegreesMinutesSeconds.Category, "Angle");
}

TEST(ReadCompound, GivesThePairAndTheValueOfItsLargestUnit) {
    struct {
        const char* text;
        const TCompoundPair* pair;
        const char* expression;
    } const cases[] = {
        {"5'11\"", &FeetInches, "5+11/12"},
        {"5′11″", &FeetInches, "5+11/12"},
        {"5' 11''", &FeetInches, "5+11/12"},
        {"5'11", &FeetInches, "5+11/12"},
        {"5 ft 11 in", &FeetInches, "5+11/12"},
        {"5ft 11.5in", &FeetInches, "5+11.5/12"},
        {"5 FEET 11 INCHES", &FeetInches, "5+11/12"},
        {" 5 ft 11 ", &FeetInches, "5+11/12"},
        {"-5'11\"", &FeetInches, "-(5+11/12)"},
        {"6 lb 4 oz", &PoundsOunces, "6+4/16"},
        {"6 pounds 4.5 ounces", &PoundsOunces, "6+4.5/16"},
        {"11 st 6 lb", &StonePounds, "11+6/14"},
        {"1 stone 3", &StonePounds, "1+3/14"},
        {"1:30:00", &HoursMinutesSeconds, "1+30/60+00/3600"},
        {"1:30", &HoursMinutesSeconds, "1+30/60"},
        {"-0:45:30.5", &HoursMinutesSeconds, "-(0+45/60+30.5/3600)"},
        {"1 h 30 min", &HoursMinutesSeconds, "1+30/60"},
        {"2 h 15 s", &HoursMinutesSeconds, "2+15/3600"},
        {"12°30'15\"", &DegreesMinutesSeconds, "12+30/60+15/3600"},
        {"12° 30′", &DegreesMinutesSeconds, "12+30/60"},
    };
    for (const auto& c : cases) {
        std::string expression;
        EXPECT_EQ(ReadCompound(c.text, ".", expression), c.pair) << c.text;
        EXPECT_EQ(expression, c.expression) << c.text;
    }
}

TEST(ReadCompound, LeavesWhatIsNoCompoundQuantity) {
    for (const char* text : {"",
                             "5",
                             "5'",
                             "5 ft",
                             "12°",
                             "-",
                             "5 in 11 ft",
                             "5 ft 11 in 3",
                             "5 ft ft",
                             "5 ft 11 cm",
                             "1:30:00:00",
                             "1::30",
                             "1:30 min",
                             "5'11\"x",
                             "6 lb 4 st",
                             "5.'11\"",
                             "5 ft -11 in",
                             "2*3 ft 1 in",
                             "1 h 30 min 20 s 4",
                             "1,5 ft 3 in"}) {
        std::string expression = "before";
        EXPECT_EQ(ReadCompound(text, ".", expression), nullptr) << text;
        EXPECT_EQ(expression, "") << text;
    }
}

TEST(CompoundExpression, ReadsTheDecimalCharacterOfTheFormatAndOnlyThePairAsked) {
    EXPECT_EQ(CompoundExpression(FeetInches, "5 ft 11,5 in", ","), "5+11,5/12");
    EXPECT_EQ(CompoundExpression(FeetInches, "5 ft 11.5 in", ","), "");
    // An apostrophe and a double quote are minutes and seconds of arc too.
    EXPECT_EQ(CompoundExpression(DegreesMinutesSeconds, "5'11\"", "."), "5/60+11/3600");
    EXPECT_EQ(CompoundExpression(DegreesMinutesSeconds, "1:30", "."), "");
}

// A value of unit `part` of a pair and its reading.
struct TWriteCase {
    const TCompoundPair* pair;
    int part;
    long double value;
    const char* text;
};

template <std::size_t N>
void ExpectWritten(const TWriteCase (&cases)[N]) {
    for (const auto& c : cases) {
        EXPECT_EQ(WriteCompound(*c.pair, c.part, c.value, {}), c.text)
            << c.text << " from " << static_cast<double>(c.value);
    }
}

TEST(WriteCompound, SplitsAValueOfAnyUnitOfThePair) {
    const TWriteCase cases[] = {
        {&FeetInches, 0, 5.905511811L, "5 ft 10.87 in"},
        {&FeetInches, 1, 70.866141732L, "5 ft 10.87 in"},
        {&FeetInches, 0, 5.5L, "5 ft 6 in"},
        {&FeetInches, 0, 0.5L, "6 in"},
        {&FeetInches, 1, 10.5L, "10.5 in"},
        {&FeetInches, 0, 0, "0 in"},
        {&FeetInches, 0, -5.905511811L, "-5 ft 10.87 in"},
        {&FeetInches, 1, -0.004L, "0 in"},
        {&PoundsOunces, 0, 6.25L, "6 lb 4 oz"},
        {&StonePounds, 0, 11.5L, "11 st 7 lb"},
        {&StonePounds, 1, 161, "11 st 7 lb"},
        {&HoursMinutesSeconds, 0, 1.5L, "1 h 30 min 0 s"},
        {&HoursMinutesSeconds, 2, 3725.25L, "1 h 2 min 5.25 s"},
        {&HoursMinutesSeconds, 1, 0.5L, "30 s"},
        {&HoursMinutesSeconds, 2, -90, "-1 min 30 s"},
        {&DegreesMinutesSeconds, 0, 12.504166667L, "12° 30' 15\""},
        {&DegreesMinutesSeconds, 0, -0.25L, "-15' 0\""},
    };
    ExpectWritten(cases);
}

TEST(WriteCompound, CarriesARoundedUpSmallestPartIntoTheNextUnit) {
    const TWriteCase cases[] = {
        {&FeetInches, 1, 11.996L, "1 ft 0 in"},
        {&FeetInches, 1, 11.994L, "11.99 in"},
        {&FeetInches, 0, -5.9999L, "-6 ft 0 in"},
        {&HoursMinutesSeconds, 2, 59.999L, "1 min 0 s"},
        {&HoursMinutesSeconds, 2, 3599.996L, "1 h 0 min 0 s"},
        {&DegreesMinutesSeconds, 2, 3599.999L, "1° 0' 0\""},
        {&PoundsOunces, 1, 15.9999L, "1 lb 0 oz"},
        {&StonePounds, 1, 13.999L, "1 st 0 lb"},
    };
    ExpectWritten(cases);
}

TEST(WriteCompound, WritesInchesAsSixteenthsWhenAsked) {
    const TCompoundStyle fractions{".", true};
    struct {
        long double inches;
        const char* text;
    } const cases[] = {
        {70.866141732L, "5 ft 10 7/8 in"},
        {70.5L, "5 ft 10 1/2 in"},
        {0.0625L, "1/16 in"},
        {11.98L, "1 ft 0 in"},
        {-3.25L, "-3 1/4 in"},
        {72, "6 ft 0 in"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteCompound(FeetInches, 1, c.inches, fractions), c.text) << c.text;
    }
    // Only inches are written as fractions.
    EXPECT_EQ(WriteCompound(PoundsOunces, 1, 4.5L, fractions), "4.5 oz");
}

TEST(WriteCompound, UsesTheDecimalCharacterAndGivesNothingForValuesTooLargeToSplit) {
    EXPECT_EQ(WriteCompound(FeetInches, 1, 10.25L, {",", false}), "10,25 in");
    EXPECT_EQ(WriteCompound(FeetInches, 0, 1e6L, {}), "1000000 ft 0 in");
    for (long double value : {1e15L, -1e20L, std::numeric_limits<long double>::infinity(),
                              std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_EQ(WriteCompound(FeetInches, 0, value, {}), "") << static_cast<double>(value);
    }
}

TEST(WriteCompound, WritesWhatReadCompoundReadsBack) {
    for (const char* text : {"5 ft 10.87 in", "6 lb 4 oz", "11 st 7 lb", "1 h 2 min 5.25 s",
                             "12° 30' 15\"", "-5 ft 6 in"}) {
        std::string expression;
        EXPECT_NE(ReadCompound(text, ".", expression), nullptr) << text;
    }
}

}  // namespace
}  // namespace quantora
