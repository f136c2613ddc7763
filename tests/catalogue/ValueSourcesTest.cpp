// SPDX-License-Identifier: GPL-3.0-or-later
// The help page's list of the values that are not exact, from the table of authorities.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/Authorities.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ValueSources.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

TAuthorityTable Table(const std::string& rows) {
    TAuthorityTable table;
    ReadAuthorityFile(
        "Test.tsv", "category\tunit\tvalue\tin\tstatus\ttolerance\tsource\tgnu\tgnu_note\n" + rows,
        table);
    EXPECT_TRUE(table.Errors.empty());
    return table;
}

TEST(ValueSources, ListTheUnitsNotExactlyDefinedByCategoryInCatalogueOrder) {
    TCategories categories;
    BuildCatalogue(categories);
    const TAuthorityTable table = Table(
        "Time\tmonth\t30\tday\tkept\t\t30 days; 'month (Julian)' is the mean one\t-\t\n"
        "Length\tmile\t5280\tfoot\texact\t\tNIST\tmile\t\n"
        "Length\tfoot\t0.3048\tmeter\texact\t\tNIST\tft\t\n"
        "Length\tcubit (Biblical)\t0.4572\tmeter\tnone\t\t<traditional> & Biblical\t-\t\n"
        "Length\tlight year\t9460730472580800\tmeter\tmeasured\t1e-15\tIAU 2012\tly\t\n"
        "Temperature\tFahrenheit\t2\t\tcode\t\t°F = °C × 9/5 + 32\t-\t\n");
    const std::string html = ValueSourcesHtml(categories, table);
    const std::size_t length = html.find("<h3>Length</h3>");
    const std::size_t time = html.find("<h3>Time</h3>");
    ASSERT_NE(length, std::string::npos) << html;
    ASSERT_NE(time, std::string::npos) << html;
    EXPECT_LT(length, time);
    EXPECT_NE(html.find("<tr><td>month</td><td>1 month = 30 day</td><td>kept variant: 30 days; "
                        "'month (Julian)' is the mean one</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>no authority (&lt;traditional&gt; &amp; Biblical)</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>1 light year = 9460730472580800 meter</td><td>measured (IAU "
                        "2012)</td>"),
              std::string::npos);
    // Light year stands before cubit in Length, as the catalogue orders them.
    EXPECT_LT(html.find("light year"), html.find("cubit (Biblical)"));
    for (const char* exact : {"<td>mile", "<td>foot", "Fahrenheit", "Temperature"}) {
        EXPECT_EQ(html.find(exact), std::string::npos) << exact;
    }
}

TEST(ValueSources, SayWhenEveryValueIsExact) {
    TCategories categories;
    BuildCatalogue(categories);
    EXPECT_EQ(
        ValueSourcesHtml(categories, Table("Length\tmile\t5280\tfoot\texact\t\tNIST\tmile\t\n")),
        "<p>Every value is exact.</p>\n");
}

TEST(ValueSources, TheCompiledTableGivesEveryValueNotExact) {
    const std::string html = ValueSourcesHtml();
    for (const TAuthority& row : TableOfAuthorities().Rows) {
        if (row.Status == TAuthorityStatus::Measured || row.Status == TAuthorityStatus::Kept ||
            row.Status == TAuthorityStatus::None) {
            EXPECT_NE(html.find("<td>1 " + row.Unit + " = "), std::string::npos) << row.Unit;
        }
    }
}

}  // namespace
}  // namespace quantora
