// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ConvertTestSupport.h"
#include "engine/ConvertValue.h"
#include "engine/Format.h"

namespace quantora {
namespace {

using testing_support::ConverterHarness;

TEST(FactorCode, TruncatesTowardZeroAndKeepsTheLow32Bits) {
    struct {
        long double factor;
        std::int32_t code;
    } const cases[] = {
        {0.0174L, 0},
        {-100, -100},
        {5, 5},
        {5.9L, 5},
        {-5.9L, -5},
        {0, 0},
        {4294967297.0L, 1},
        {2147483648.0L, std::numeric_limits<std::int32_t>::min()},
        {-9223372036854775808.0L, 0},
    };
    for (const auto& c : cases) {
        std::int32_t code = 99;
        EXPECT_TRUE(FactorCode(c.factor, code)) << static_cast<double>(c.factor);
        EXPECT_EQ(code, c.code) << static_cast<double>(c.factor);
    }
    for (long double outside : {9223372036854775808.0L, -9223372036854775810.0L, 1e30L,
                                std::numeric_limits<long double>::quiet_NaN(),
                                std::numeric_limits<long double>::infinity()}) {
        std::int32_t code = 99;
        EXPECT_FALSE(FactorCode(outside, code));
        EXPECT_EQ(code, 0);
    }
}

// Writes what it was handed, so a test sees what the conversion step passes on.
bool Record(const TConvertContext& /*context*/, int CategoryIndex, const std::string& Input,
            int FromIndex, int ToIndex, long double FromFactor, long double ToFactor, int FromCode,
            int ToCode, std::string& Output) {
    Output = std::to_string(CategoryIndex) + "|" + Input + "|" + std::to_string(FromIndex) + "|" +
             std::to_string(ToIndex) + "|" + FormatGeneral(FromFactor, ".") + "|" +
             FormatGeneral(ToFactor, ".") + "|" + std::to_string(FromCode) + "|" +
             std::to_string(ToCode);
    return Input != "fail";
}

class ConvertValueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TCategories& categories = harness_.Categories();
        plain_ = categories.AddCategory("Plain");
        categories.Item(plain_).Converter = Record;
        categories.Item(plain_).AddUnit("one", "", 1);
        categories.Item(plain_).AddUnit("half", "", 0.5L);
        coded_ = categories.AddCategory("Coded");
        TUnits& coded = categories.Item(coded_);
        coded.Converter = Record;
        coded.Coded = true;
        coded.AddUnit("fraction", "", 0.0174L);
        coded.AddUnit("grade", "", -100);
        coded.AddUnit("huge", "", 1e30L);
        numbers_ = categories.AddCategory("Numbers");
        categories.Item(numbers_).Traits.TakesLetters = true;
        categories.Item(numbers_).Converter = Record;
        categories.Item(numbers_).AddUnit("decimal", "", 3);
    }

    std::string Convert(int category, const std::string& input, int from, int to) {
        return ConvertValue(harness_.Context(), category, input, from, to);
    }

    ConverterHarness harness_;
    int plain_ = 0;
    int coded_ = 0;
    int numbers_ = 0;
};

TEST_F(ConvertValueTest, PassesFactorsAndNoCodesInAPlainCategory) {
    EXPECT_EQ(Convert(plain_, "3", 0, 1), "1|3|0|1|1|0.5|0|0");
    EXPECT_EQ(Convert(plain_, "3", -1, 1), "1|3|-1|1|0|0.5|0|0");
    // A row past the end is no row.
    EXPECT_EQ(Convert(plain_, "3", 0, 7), "1|3|0|-1|1|0|0|0");
}

TEST_F(ConvertValueTest, PassesTruncatedCodesInACodedCategory) {
    EXPECT_EQ(Convert(coded_, "3", 0, 1), "2|3|0|1|0.0174|-100|0|-100");
    EXPECT_EQ(Convert(coded_, "3", 1, 1), "2|3|1|1|-100|-100|-100|-100");
    // A factor outside the 64-bit range makes both codes 0.
    EXPECT_EQ(Convert(coded_, "3", 1, 2), "2|3|1|2|-100|1E30|0|0");
}

TEST_F(ConvertValueTest, CompletesTheInputExceptInNumbers) {
    EXPECT_EQ(Convert(plain_, "12*", 0, 0), "1|12*1|0|0|1|1|0|0");
    EXPECT_EQ(Convert(plain_, "12+", 0, 0), "1|12+0|0|0|1|1|0|0");
    EXPECT_EQ(Convert(plain_, "1.", 0, 0), "1|1.0|0|0|1|1|0|0");
    EXPECT_EQ(Convert(numbers_, "1E", 0, 0), "3|1E|0|0|3|3|0|0");
    harness_.Context().Format.DecimalChar = ",";
    EXPECT_EQ(Convert(plain_, "1,", 0, 0), "1|1,0|0|0|1|1|0|0");
}

TEST_F(ConvertValueTest, UnknownCategoryConvertsNothing) {
    EXPECT_EQ(Convert(0, "1", 0, 0), "");
    EXPECT_EQ(Convert(99, "1", 0, 0), "");
    EXPECT_TRUE(ConvertAll(harness_.Context(), 99, "1", 0).empty());
}

TEST_F(ConvertValueTest, ReportsTheConvertersVerdict) {
    std::string output;
    EXPECT_TRUE(ConvertValue(harness_.Context(), plain_, "1", 0, 0, output));
    EXPECT_FALSE(ConvertValue(harness_.Context(), plain_, "fail", 0, 0, output));
}

TEST_F(ConvertValueTest, ConvertAllGivesOneTextPerUnitInDisplayOrder) {
    bool allConverted = false;
    const std::vector<std::string> texts =
        ConvertAll(harness_.Context(), coded_, "2/", 1, &allConverted);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "2|2/1|1|0|-100|0.0174|-100|0");
    EXPECT_EQ(texts[1], "2|2/1|1|1|-100|-100|-100|-100");
    EXPECT_EQ(texts[2], "2|2/1|1|2|-100|1E30|0|0");
    EXPECT_TRUE(allConverted);
    static_cast<void>(ConvertAll(harness_.Context(), coded_, "fail", 1, &allConverted));
    EXPECT_FALSE(allConverted);
}

TEST_F(ConvertValueTest, ConvertAllMatchesOneConversionPerUnit) {
    TCategories& categories = harness_.Categories();
    const int length = categories.AddCategory("Length");
    categories.Item(length).AddUnit("meter", "", 1);
    categories.Item(length).AddUnit("foot", "", 3.28083989501136L);
    categories.Item(length).AddUnit("kilometer", "", 0.001L);
    const std::vector<std::string> texts = ConvertAll(harness_.Context(), length, "12", 0);
    ASSERT_EQ(texts.size(), 3u);
    for (int to = 0; to < 3; ++to) {
        EXPECT_EQ(texts[std::size_t(to)], Convert(length, "12", 0, to));
    }
    EXPECT_EQ(texts[1], "39.37007874");
}

}  // namespace
}  // namespace quantora
