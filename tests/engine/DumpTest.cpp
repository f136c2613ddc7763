// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "catalogue/Catalogue.h"
#include "engine/Dump.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace quantora {
namespace {

class CatalogueDump : public ::testing::Test {
  protected:
    CatalogueDump() { BuildCatalogue(categories_); }

    // The dump's lines without their CR LF; fails the test at a line ended otherwise.
    std::vector<std::string> Lines(bool withValues, const std::string& decimalChar = ".") {
        std::ostringstream out;
        totals_ = DumpCatalogue(categories_, withValues, decimalChar, out);
        const std::string text = out.str();
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "the dump must end with CR LF";
            if (end == std::string::npos) {
                break;
            }
            const std::string line = text.substr(start, end - start);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
            lines.push_back(line);
            start = end + 2;
        }
        return lines;
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    // The line after the header `category`.
    static std::string FirstUnitLine(const std::vector<std::string>& lines,
                                     const std::string& category) {
        const auto header = std::find(lines.begin(), lines.end(), category);
        return header == lines.end() || header + 1 == lines.end() ? "" : *(header + 1);
    }
    TCategories categories_;
    TDumpTotals totals_;
};

TEST_F(CatalogueDump, HasItsShapeAndTotals) {
    const std::vector<std::string> lines = Lines(false);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Length");
    EXPECT_EQ(lines[2], "kilometer");
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], "Total Categories = 39");
    EXPECT_EQ(lines[lines.size() - 1], "Total Units      = 728");
    EXPECT_EQ(totals_.Categories, 39);
    EXPECT_EQ(totals_.Units, 728);
    // One empty line and a header per category, one line per unit, two blank lines, two totals.
    EXPECT_EQ(lines.size(), 39u * 2 + 728 + 4);
}

TEST_F(CatalogueDump, WithValuesGivesEachUnitInTheBaseUnit) {
    const std::vector<std::string> lines = Lines(true);
    EXPECT_TRUE(Has(lines, "kilometer = 1000 meter"));
    EXPECT_TRUE(Has(lines, "inch/second² = 0.0254 meter/second²"));
    EXPECT_TRUE(Has(lines, "radian = 57.29577951 degree"));
    EXPECT_TRUE(Has(lines, "floppy disk (3.5\", HD) = 1457664 byte"));
    EXPECT_EQ(totals_.Units, 728);
}

TEST_F(CatalogueDump, CodedCategoriesAreFormulasExceptAngle) {
    const std::vector<std::string> lines = Lines(true);
    EXPECT_TRUE(Has(lines, "Celsius = non-linear/formula-based result"));
    EXPECT_TRUE(Has(lines, "base-36 = non-linear/formula-based result"));
    EXPECT_TRUE(Has(lines, "mixed number = non-linear/formula-based result"));
    EXPECT_TRUE(Has(lines, "°API = non-linear/formula-based result"));
    EXPECT_TRUE(Has(lines, "percent grade = non-linear/formula-based result"));
    EXPECT_TRUE(Has(lines, "degree = 1 degree"));
    const auto formulas = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(" = non-linear/formula-based result") != std::string::npos;
    });
    // Temperature 5, Temperature Interval 5, Thermal Expansion 5, Numbers 40, Fractions 3,
    // Fuel Efficiency 5, HVAC Efficiency 3, Hydrometer 2 and Angle's percent grade.
    EXPECT_EQ(formulas, 5 + 5 + 5 + 40 + 3 + 5 + 3 + 2 + 1);
}

TEST_F(CatalogueDump, ValuesUseTheDecimalCharacter) {
    const std::vector<std::string> lines = Lines(true, ",");
    EXPECT_TRUE(Has(lines, "inch/second² = 0,0254 meter/second²"));
}

TEST_F(CatalogueDump, LeavesOutCustomCategoriesAndCustomUnits) {
    const int length = categories_.FindCategory("Length");
    const int unit = categories_.Item(length).AddUnit("smoot", "", 0.587613);
    categories_.Item(length).Unit(unit).Custom = true;
    const int custom = categories_.AddCategory("Pace");
    categories_.Item(custom).Custom = true;
    categories_.Item(custom).AddUnit("step", "", 1);
    const std::vector<std::string> lines = Lines(true);
    EXPECT_FALSE(HasLineStarting(lines, "Pace"));
    EXPECT_FALSE(HasLineStarting(lines, "step"));
    EXPECT_FALSE(HasLineStarting(lines, "smoot"));
    EXPECT_EQ(totals_.Categories, 39);
    EXPECT_EQ(totals_.Units, 728);
}

TEST_F(CatalogueDump, SortedUnitsNameTheAlphabeticallyFirstBaseUnit) {
    categories_.SortAllUnits(true);
    const std::vector<std::string> lines = Lines(true);
    EXPECT_EQ(FirstUnitLine(lines, "Luminance"), "apostilb = 3.183098862E-5 candela/centimeter²");
    EXPECT_EQ(FirstUnitLine(lines, "Length"), "angstrom = 1E-10 meter");
}

}  // namespace
}  // namespace quantora
