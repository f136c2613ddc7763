// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts in the user's language: the hook the window installs, and filling in the
// values of a translated text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

// A made-up translation of two texts, each marked with its context.
std::string Translated(const char* context, const char* text) {
    if (std::strcmp(text, "The category %1 cannot be added because its name is not unique") == 0) {
        return std::string(context) + ": %1 doppelt";
    }
    return text;
}

class TranslateTest : public ::testing::Test {
  protected:
    void TearDown() override { InstallTranslateFunction(nullptr); }
};

TEST_F(TranslateTest, EnglishWithoutAnInstalledFunction) {
    EXPECT_EQ(Translate("Registry", "Some text"), "Some text");
    InstallTranslateFunction(&Translated);
    InstallTranslateFunction(nullptr);
    EXPECT_EQ(
        Translate("Registry", "The category %1 cannot be added because its name is not unique"),
        "The category %1 cannot be added because its name is not unique");
}

TEST_F(TranslateTest, RegistryMessageIsTranslatedBeforeTheNameIsFilledIn) {
    TCategories categories;
    categories.AddCategory("Length %2");
    const auto message = [&] {
        try {
            categories.AddCategory("Length %2");
        } catch (const RegistryError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(),
              "The category \"Length %2\" cannot be added because its name is not unique");
    InstallTranslateFunction(&Translated);
    EXPECT_EQ(message(), "Registry: \"Length %2\" doppelt");
}

TEST(FillIn, ReplacesNumberedPlaceholdersOnce) {
    EXPECT_EQ(FillIn("%1 units from %2", {"3", "2"}), "3 units from 2");
    EXPECT_EQ(FillIn("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FillIn("%1 %2", {"%2", "x"}), "%2 x");  // a value is never read again
    EXPECT_EQ(FillIn("%1 and %3", {"a"}), "a and %3");
    EXPECT_EQ(FillIn("100% of %1", {"x"}), "100% of x");
    EXPECT_EQ(FillIn("%0 %%1", {"v"}), "%0 %v");
    EXPECT_EQ(FillIn("ends in %", {"v"}), "ends in %");
    EXPECT_EQ(FillIn("", {"v"}), "");
}

}  // namespace
}  // namespace quantora
