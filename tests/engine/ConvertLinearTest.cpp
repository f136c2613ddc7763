// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ConvertTestSupport.h"

namespace quantora {
namespace {

using testing_support::ConverterHarness;

// A registry with Length and Pressure, the pressure units given as parts of a pascal.
class ConvertLinearTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TCategories& categories = harness_.Categories();
        length_ = categories.AddCategory("Length");
        categories.Item(length_).AddUnit("meter", "", 1);
        categories.Item(length_).AddUnit("kilometer", "", 0.001L);
        pressure_ = categories.AddCategory("Pressure");
        TUnits& units = categories.Item(pressure_);
        units.Traits.HasPressureTypes = true;
        units.AddUnit("pascal", "", 1);
        units.AddUnit("atmosphere", "", 1 / 101325.0L);
        units.AddUnit("bar", "", 0.00001L);
    }

    std::string Convert(int category, const std::string& input, long double fromFactor,
                        long double toFactor, bool* ok = nullptr) {
        std::string output;
        const bool converted = ConvertLinear(harness_.Context(), category, input, 0, 0, fromFactor,
                                             toFactor, 0, 0, output);
        if (ok != nullptr) {
            *ok = converted;
        }
        return output;
    }

    void SetPressureTypes(TPressureType in, TPressureType out) {
        harness_.Context().PressureInType = in;
        harness_.Context().PressureOutType = out;
    }

    ConverterHarness harness_;
    int length_ = 0;
    int pressure_ = 0;
};

constexpr long double Atmosphere = 1 / 101325.0L;
constexpr long double Bar = 0.00001L;

TEST_F(ConvertLinearTest, GoesThroughTheBaseUnit) {
    EXPECT_EQ(Convert(length_, "1", 0.001L, 1), "1000");
    EXPECT_EQ(Convert(length_, "1000", 1, 0.001L), "1");
    EXPECT_EQ(Convert(length_, "12", 1, 3.28083989501136L), "39.37007874");
}

TEST_F(ConvertLinearTest, ConvertsNothingWithoutInputOrUnits) {
    std::string output = "stale";
    EXPECT_TRUE(ConvertLinear(harness_.Context(), length_, "", 0, 0, 1, 1, 0, 0, output));
    EXPECT_EQ(output, "");
    output = "stale";
    EXPECT_TRUE(ConvertLinear(harness_.Context(), length_, "1", -1, 0, 0, 1, 0, 0, output));
    EXPECT_EQ(output, "");
    output = "stale";
    EXPECT_TRUE(ConvertLinear(harness_.Context(), length_, "1", 0, -1, 1, 0, 0, 0, output));
    EXPECT_EQ(output, "");
}

TEST_F(ConvertLinearTest, ReportsFailuresInItsOutput) {
    bool ok = true;
    EXPECT_EQ(Convert(length_, "2)", 1, 1, &ok), "invalid or incomplete expression");
    EXPECT_FALSE(ok);
    // Any result that is not a finite number: a zero factor, or beyond the extended range.
    for (const auto& [input, from, to] :
         {std::tuple{"1", 0.0L, 1.0L}, std::tuple{"0", 0.0L, 1.0L},
          std::tuple{"1e308", 1e-4700L, 1.0L}, std::tuple{"-1e308", 1.0L, 1e4700L}}) {
        ok = true;
        EXPECT_EQ(Convert(length_, input, from, to, &ok), "result too large") << input;
        EXPECT_FALSE(ok);
    }
}

TEST_F(ConvertLinearTest, PressureOfEqualTypesIsAPlainRatio) {
    for (TPressureType type : {TPressureType::Absolute, TPressureType::Gauge}) {
        SetPressureTypes(type, type);
        EXPECT_EQ(Convert(pressure_, "1", Atmosphere, Atmosphere), "1");
        EXPECT_EQ(Convert(pressure_, "1", Atmosphere, 1), "101325");
    }
}

TEST_F(ConvertLinearTest, AbsoluteToGaugeTakesOffOneAtmosphere) {
    SetPressureTypes(TPressureType::Absolute, TPressureType::Gauge);
    EXPECT_EQ(Convert(pressure_, "1", Atmosphere, Atmosphere), "0");
    EXPECT_EQ(Convert(pressure_, "3", Atmosphere, Atmosphere), "2");
    EXPECT_EQ(Convert(pressure_, "0", 1, 1), "-101325");
    EXPECT_EQ(Convert(pressure_, "1", Atmosphere, Bar), "0");
}

TEST_F(ConvertLinearTest, GaugeToAbsoluteAddsOneAtmosphereInTheTargetUnit) {
    SetPressureTypes(TPressureType::Gauge, TPressureType::Absolute);
    EXPECT_EQ(Convert(pressure_, "0", Atmosphere, Atmosphere), "1");
    EXPECT_EQ(Convert(pressure_, "0", 1, 1), "101325");
    EXPECT_EQ(Convert(pressure_, "0", 1, Bar), "1.01325");
    EXPECT_EQ(Convert(pressure_, "1", Bar, Bar), "2.01325");
}

TEST_F(ConvertLinearTest, OtherCategoriesIgnoreThePressureTypes) {
    SetPressureTypes(TPressureType::Absolute, TPressureType::Gauge);
    EXPECT_EQ(Convert(length_, "1", 0.001L, 1), "1000");
}

TEST_F(ConvertLinearTest, PressureWithoutAnAtmosphereConvertsOnlyEqualTypes) {
    TUnits& units = harness_.Categories().Item(pressure_);
    units.RenameUnit(units.FindUnit("atmosphere"), "standard atmosphere");
    SetPressureTypes(TPressureType::Gauge, TPressureType::Absolute);
    bool ok = true;
    EXPECT_EQ(Convert(pressure_, "1", Bar, 1, &ok), "error finding atmospheric value");
    EXPECT_FALSE(ok);
    SetPressureTypes(TPressureType::Gauge, TPressureType::Gauge);
    EXPECT_EQ(Convert(pressure_, "1", Bar, 1, &ok), "100000");
    EXPECT_TRUE(ok);
}

TEST_F(ConvertLinearTest, FindsTheAtmosphereByNameWhateverItsCase) {
    TUnits& units = harness_.Categories().Item(pressure_);
    units.RenameUnit(units.FindUnit("atmosphere"), "ATMOSPHERE");
    SetPressureTypes(TPressureType::Absolute, TPressureType::Gauge);
    EXPECT_EQ(Convert(pressure_, "2", Atmosphere, Atmosphere), "1");
}

}  // namespace
}  // namespace quantora
