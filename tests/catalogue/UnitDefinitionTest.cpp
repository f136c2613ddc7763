// SPDX-License-Identifier: GPL-3.0-or-later
// The line that tells the user what a unit is, from its row of the table of authorities.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/Authorities.h"
#include "catalogue/Catalogue.h"
#include "catalogue/UnitDefinition.h"
#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

class UnitDefinition : public ::testing::Test {
  protected:
    UnitDefinition() { BuildCatalogue(categories); }

    std::string TextOf(const std::string& category, const std::string& unit) const {
        const TUnits& units = categories.Item(categories.FindCategory(category));
        return UnitDefinitionText(units, units.FindUnit(unit));
    }

    TCategories categories;
};

TEST_F(UnitDefinition, ACodedUnitIsDefinedInWords) {
    EXPECT_EQ(TextOf("Temperature", "Fahrenheit"),
              "Fahrenheit: °F = °C × 9/5 + 32 (NIST SP 811 (2008) B.8)");
    EXPECT_EQ(TextOf("Numbers", "base-12"), "base-12: numeral in base 12 (digits 0–9, then A–B)");
}

TEST_F(UnitDefinition, EveryRowShowsItsDefinitionAndItsStanding) {
    for (const TAuthority& row : TableOfAuthorities().Rows) {
        const int category = categories.FindCategory(row.Category);
        if (category < 0 || categories.Item(category).FindUnit(row.Unit) < 0) {
            continue;
        }
        const std::string text = TextOf(row.Category, row.Unit);
        SCOPED_TRACE(text);
        const std::string standing = AuthorityStandingText(row);
        EXPECT_NE(standing.find(row.Source), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - standing.size()), standing);
        if (row.Status == TAuthorityStatus::Code) {
            EXPECT_EQ(text, row.Unit + ": " + row.Source);
        } else if (row.In == row.Unit) {
            EXPECT_EQ(text, row.Unit + ": base unit of " + row.Category + ", " + standing);
        } else {
            EXPECT_EQ(text, "1 " + row.Unit + " = " + row.Value + " " + row.In + ", " + standing);
        }
    }
}

TEST(AuthorityStanding, SaysHowFarTheValueIsTrue) {
    TAuthority row;
    row.Source = "the source";
    const std::pair<TAuthorityStatus, const char*> cases[] = {
        {TAuthorityStatus::Exact, "exact (the source)"},
        {TAuthorityStatus::Measured, "measured (the source)"},
        {TAuthorityStatus::Kept, "kept variant: the source"},
        {TAuthorityStatus::None, "no authority (the source)"},
        {TAuthorityStatus::Code, "the source"},
    };
    for (const auto& [status, text] : cases) {
        row.Status = status;
        EXPECT_EQ(AuthorityStandingText(row), text);
    }
    row.Status = TAuthorityStatus::None;
    row.Source = "no authority; traditional value";
    EXPECT_EQ(AuthorityStandingText(row), "no authority; traditional value");
}

TEST(AuthorityStanding, TheWordsAreTranslated) {
    InstallTranslateFunction([](const char* context, const char* text) -> std::string {
        return std::string(context) == "UnitDefinition" && std::string(text) == "exact (%1)"
                   ? "genau (%1)"
                   : text;
    });
    TAuthority row;
    row.Source = "SI";
    EXPECT_EQ(AuthorityStandingText(row), "genau (SI)");
    InstallTranslateFunction(nullptr);
}

TEST(UnitDefinitionOfCustomUnits, NamesWhatTheyAreBasedOn) {
    TCategories categories;
    TUnits& custom = categories.Item(categories.AddCategory("Mine"));
    custom.Custom = true;
    custom.AddUnit("thing", "", 1);
    EXPECT_EQ(UnitDefinitionText(custom, 1), "thing: custom unit");

    ASSERT_TRUE(BuildCategory(categories, "Length"));
    TUnits& length = categories.Item(categories.FindCategory("Length"));
    const int added = length.AddUnit("stride", "", 1.25L);
    length.Unit(added).Custom = true;
    length.Unit(added).BasedOn = "meter";
    EXPECT_EQ(UnitDefinitionText(length, added), "stride: custom unit, based on meter");
}

}  // namespace
}  // namespace quantora
