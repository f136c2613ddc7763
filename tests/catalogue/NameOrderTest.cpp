// The built-in names keep the alphabetical order they had when it folded a to z and compared
// codes, whatever the user's language: only names with other letters move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "registry/Collation.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace quantora {
namespace {

bool IsAscii(const std::string& name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) > 0x7E) {
            return false;
        }
    }
    return true;
}

TEST(NameOrder, BuiltInAsciiNamesSortAsTheyAlwaysDid) {
    TCategories categories;
    BuildCatalogue(categories);
    std::vector<std::string> names;
    for (int c = 1; c <= categories.Count(); ++c) {
        const TUnits& category = categories.Item(c);
        names.push_back(category.Name);
        for (int u = 1; u <= category.Count(); ++u) {
            names.push_back(category.Unit(u).Name);
        }
    }
    std::erase_if(names, [](const std::string& name) { return !IsAscii(name); });
    ASSERT_GT(names.size(), 600u);
    for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const TNameCollation collation(locale);
        int differences = 0;
        for (const std::string& a : names) {
            for (const std::string& b : names) {
                const bool before = AsciiUpper(a) < AsciiUpper(b);
                if (collation.Less(a, b) != before && differences++ < 5) {
                    ADD_FAILURE() << locale << ": " << a << " / " << b;
                }
            }
        }
        EXPECT_EQ(differences, 0) << locale;
    }
}

}  // namespace
}  // namespace quantora
