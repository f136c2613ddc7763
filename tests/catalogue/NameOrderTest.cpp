// SPDX-License-Identifier: GPL-3.0-or-later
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
    // A name outside ASCII among them makes every key the collator's own, which the sort of a
    // category with such a custom unit uses.
    std::vector<std::string> withAccent = names;
    withAccent.push_back("\xC3\x89");
    for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const std::vector<std::string> keys = TNameCollation(locale).Keys(withAccent);
        int differences = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = 0; j < names.size(); ++j) {
                const bool before = AsciiUpper(names[i]) < AsciiUpper(names[j]);
                if ((keys[i] < keys[j]) != before && differences++ < 5) {
                    ADD_FAILURE() << locale << ": " << names[i] << " / " << names[j];
                }
            }
        }
        EXPECT_EQ(differences, 0) << locale;
    }
}

}  // namespace
}  // namespace quantora
