// SPDX-License-Identifier: GPL-3.0-or-later
// The table of authorities against the catalogue: every row well formed, every built-in factor
// the one its definition gives, every built-in unit with exactly one row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "CatalogueData.h"
#include "DefinitionValue.h"
#include "catalogue/Authorities.h"
#include "catalogue/Catalogue.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

using testing::DefinitionError;
using testing::DefinitionValue;
using testing::Digits;

std::string Where(const TAuthority& row) {
    return row.Category + " / " + row.Unit + " (" + row.File + ":" + std::to_string(row.Line) + ")";
}

TEST(AuthorityTable, TableIsWellFormed) {
    for (const std::string& error : TableOfAuthorities().Errors) {
        ADD_FAILURE() << error;
    }
}

TEST(AuthorityTable, FindsARowByItsCatalogueNames) {
    for (const TAuthority& row : TableOfAuthorities().Rows) {
        const TAuthority* found = FindAuthority(row.Category, row.Unit);
        ASSERT_NE(found, nullptr) << Where(row);
        EXPECT_EQ(found, &row);
    }
    EXPECT_EQ(FindAuthority("Length", "no such unit"), nullptr);
    EXPECT_EQ(FindAuthority("", ""), nullptr);
}

// Reading a file: the rows it takes and the message, naming file and line, for each it cannot.
TEST(AuthorityTable, ReaderNamesFileAndLineOfEveryMalformedRow) {
    const std::string header =
        "# comment\n\ncategory\tunit\tvalue\tin\tstatus\ttolerance\tsource\tgnu\tgnu_note\n";
    struct TCase {
        std::string Row;
        std::string Message;  // empty: the row is taken
    };
    const TCase cases[] = {
        {"Length\tmile\t5280\tfoot\texact\t\tNIST\tmile\t", ""},
        {"Length\tmile\t5280\tfoot\texact\t\tNIST\tmile\t\r", ""},
        {"Mass\tx\t1.5e-3\tkilogram\tmeasured\t2e-10\tCODATA 2018\t-\t", ""},
        {"Numbers\tbinary\t1\t\tcode\t\tbase 2\t-\t", ""},
        {"Angle\tpercent grade\t-100\t\tcode\t\trise over run\t-\t", ""},
        {"Length\tmile\t5280\tfoot\texact\t\tNIST\tmile", "8 tab-separated cells"},
        {"Length\tmile\t5280\tfoot\texakt\t\tNIST\tmile\t", "status 'exakt'"},
        {"Length\tmile\t5280\tfoot\texact\t1e-15\tNIST\tmile\t", "tolerance is only for measured"},
        {"Mass\tx\t1.5\tkilogram\tmeasured\t\tCODATA\t-\t", "positive relative tolerance"},
        {"Length\tmile\t5280 ft\tfoot\texact\t\tNIST\tmile\t", "value '5280 ft'"},
        {"Length\tmile\t5280\t\texact\t\tNIST\tmile\t", "'in' must name"},
        {"Length\tmile\t5280\tfoot\texact\t\t\tmile\t", "source must not be empty"},
        {"Length\tmile\t5280\tfoot\texact\t\tNIST\t\t", "gnu must be"},
        {"Numbers\tbinary\t1.5\t\tcode\t\tbase 2\t-\t", "a code row"},
        {"\tmile\t5280\tfoot\texact\t\tNIST\tmile\t", "must not be empty"},
        {"Length\tmile\t\xff\tfoot\texact\t\tNIST\tmile\t", "not valid UTF-8"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Row);
        TAuthorityTable table;
        ReadAuthorityFile("Test.tsv", header + c.Row + "\n", table);
        if (c.Message.empty()) {
            EXPECT_TRUE(table.Errors.empty()) << table.Errors.front();
            ASSERT_EQ(table.Rows.size(), 1U);
            EXPECT_EQ(table.Rows[0].File, "Test.tsv");
            EXPECT_EQ(table.Rows[0].Line, 4);
            EXPECT_EQ(table.Rows[0].GnuNote, "");
        } else {
            EXPECT_TRUE(table.Rows.empty());
            ASSERT_EQ(table.Errors.size(), 1U);
            EXPECT_EQ(table.Errors[0].rfind("Test.tsv:4: ", 0), 0U) << table.Errors[0];
            EXPECT_NE(table.Errors[0].find(c.Message), std::string::npos) << table.Errors[0];
        }
    }
}

TEST(AuthorityTable, ReaderTakesTheFieldsInOrderAndNeedsTheHeader) {
    TAuthorityTable table;
    ReadAuthorityFile("A.tsv",
                      "category\tunit\tvalue\tin\tstatus\ttolerance\tsource\tgnu\tgnu_note\n"
                      "Energy\telectron volt\t1.602176634e-19\tjoule\tkept\t\tSI\teV\tsee note",
                      table);
    ASSERT_EQ(table.Rows.size(), 1U);
    const TAuthority& row = table.Rows[0];
    EXPECT_EQ(row.Category, "Energy");
    EXPECT_EQ(row.Unit, "electron volt");
    EXPECT_EQ(row.Value, "1.602176634e-19");
    EXPECT_EQ(row.In, "joule");
    EXPECT_EQ(row.Status, TAuthorityStatus::Kept);
    EXPECT_EQ(row.Source, "SI");
    EXPECT_EQ(row.Gnu, "eV");
    EXPECT_EQ(row.GnuNote, "see note");

    TAuthorityTable headless;
    ReadAuthorityFile("B.tsv", "# only\nLength\tmile\t5280\tfoot\texact\t\tNIST\tmile\t\n",
                      headless);
    EXPECT_TRUE(headless.Rows.empty());
    ASSERT_EQ(headless.Errors.size(), 1U);
    EXPECT_EQ(headless.Errors[0].rfind("B.tsv:2: the first row must be the header", 0), 0U);

    TAuthorityTable empty;
    ReadAuthorityFile("C.tsv", "# nothing\n", empty);
    EXPECT_EQ(empty.Errors, std::vector<std::string>{"C.tsv: no header row"});
}

TEST(AuthorityTable, ASecondRowOfAUnitNamesBothLines) {
    const std::string header =
        "category\tunit\tvalue\tin\tstatus\ttolerance\tsource\tgnu\tgnu_note\n";
    const std::string mile = "Length\tmile\t5280\tfoot\texact\t\tNIST\tmile\t\n";
    const std::string first = header + mile;
    const std::string second = header + "# again\n" + mile;
    const TAuthorityTable table = ReadAuthorityFiles({{"A.tsv", first}, {"B.tsv", second}});
    ASSERT_EQ(table.Rows.size(), 1U);
    EXPECT_EQ(table.Rows[0].File, "A.tsv");
    EXPECT_EQ(table.Errors,
              std::vector<std::string>{"B.tsv:3: Length / mile has a row already at A.tsv:2"});
}

TEST(AuthorityTable, DefinitionValues) {
    struct TCase {
        const char* Text;
        long double Value;
    };
    const TCase cases[] = {
        {"0.3048", 0.3048L},
        {"1.602176634e-19", 1.602176634e-19L},
        {"5280 * 0.3048", 1609.344L},
        {"1/3", 1.0L / 3},
        {"2^20", 1048576.0L},
        {"10^-3", 0.001L},
        {"-(2 + 3) * 4", -20.0L},
        {"2 * 3 ^ 2", 18.0L},
        {"180/pi", 180 / 3.14159265358979323846264338327950288L},
        {"1E3", 1000.0L},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(DefinitionValue(c.Text), c.Value) << c.Text;
    }
    for (const char* bad : {"", "1 +", "(1", "2^x", "2^1.5", "1e", "pie", "1 2", "foot"}) {
        EXPECT_THROW(DefinitionValue(bad), DefinitionError) << bad;
    }
}

class Authorities : public ::testing::Test {
  protected:
    Authorities() { BuildCatalogue(categories); }

    // The unit's value in its category's base unit by following `in`, and the loosest
    // tolerance met on the way; an error text when the chain is broken.
    struct TResolved {
        long double Value = 1;
        long double Tolerance = 1e-15L;
        std::string Error;
    };

    TResolved Resolve(const TAuthority& start) const {
        TResolved result;
        std::set<std::string> seen;
        const TAuthority* row = &start;
        for (;;) {
            if (!seen.insert(row->Unit).second) {
                result.Error = "its 'in' chain runs in a circle at " + row->Unit;
                return result;
            }
            try {
                result.Value *= DefinitionValue(row->Value);
            } catch (const DefinitionError& error) {
                result.Error = std::string(error.what()) + " in the row of " + row->Unit;
                return result;
            }
            if (row->Status == TAuthorityStatus::Measured) {
                result.Tolerance =
                    std::max(result.Tolerance, std::strtold(row->Tolerance.c_str(), nullptr));
            }
            if (row->In == row->Unit) {
                return result;
            }
            const TAuthority* next = FindAuthority(row->Category, row->In);
            if (next == nullptr) {
                result.Error = "'" + row->In + "' has no row of its own";
                return result;
            }
            row = next;
        }
    }

    TCategories categories;
};

TEST_F(Authorities, EveryFactorIsTheOneItsDefinitionGives) {
    for (const TAuthority& row : TableOfAuthorities().Rows) {
        const int position = categories.FindCategory(row.Category);
        if (position < 0 || categories.Item(position).FindUnit(row.Unit) < 0) {
            continue;  // EveryUnitHasOneRow names it
        }
        const TUnits& category = categories.Item(position);
        const long double factor = category.Unit(category.FindUnit(row.Unit)).Factor;
        if (row.Status == TAuthorityStatus::Code) {
            const long double code = std::strtold(row.Value.c_str(), nullptr);
            EXPECT_EQ(factor, code) << Where(row) << ": the code is " << row.Value
                                    << ", the built-in factor " << Digits(factor);
            continue;
        }
        if (row.In == row.Unit) {
            const int base = category.FindBaseUnit();
            EXPECT_TRUE(base > 0 && category.Unit(base).Name == row.Unit && row.Value == "1")
                << Where(row) << ": a row given in itself must be the base unit, with value 1";
            continue;
        }
        const TResolved resolved = Resolve(row);
        if (!resolved.Error.empty()) {
            ADD_FAILURE() << Where(row) << ": " << resolved.Error;
            continue;
        }
        const long double expected = 1 / resolved.Value;
        const long double difference = std::fabs(factor - expected) / std::fabs(expected);
        EXPECT_LT(difference, resolved.Tolerance)
            << Where(row) << ": 1 " << row.Unit << " = " << row.Value << " " << row.In
            << " gives the factor " << Digits(expected) << ", the built-in factor is "
            << Digits(factor) << " (relative difference " << Digits(difference) << ")";
    }
}

// Fails until every builder file's table is written: each missing row is named.
TEST_F(Authorities, EveryUnitHasOneRow) {
    std::set<std::pair<std::string, std::string>> builtIn;
    std::string missing;
    for (int k = 1; k <= categories.Count(); ++k) {
        const TUnits& category = categories.Item(k);
        for (int u = 1; u <= category.Count(); ++u) {
            const std::string& unit = category.Unit(u).Name;
            builtIn.emplace(category.Name, unit);
            if (FindAuthority(category.Name, unit) == nullptr) {
                missing += "\n  " + category.Name + " / " + unit;
            }
        }
    }
    EXPECT_EQ(builtIn.size(), 728U);
    EXPECT_TRUE(missing.empty()) << "units without a row:" << missing;
    for (const TAuthority& row : TableOfAuthorities().Rows) {
        EXPECT_EQ(builtIn.count({row.Category, row.Unit}), 1U)
            << Where(row) << " names no built-in unit";
    }
}

}  // namespace
}  // namespace quantora
