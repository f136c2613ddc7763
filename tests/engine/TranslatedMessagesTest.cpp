// SPDX-License-Identifier: GPL-3.0-or-later
// A converter's message in the user's language, with its number filled in after translation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/FormulaConverters.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

std::string Translated(const char* /*context*/, const char* text) {
    return std::strcmp(text, "invalid base-%1 number") == 0 ? "ungültige Zahl zur Basis %1" : text;
}

TEST(TranslatedMessages, ConverterMessageFollowsTheInstalledTranslation) {
    std::string output;
    EXPECT_FALSE(ConvertRadix("129", 8, 10, output));
    EXPECT_EQ(output, "invalid base-8 number");
    InstallTranslateFunction(&Translated);
    EXPECT_FALSE(ConvertRadix("129", 8, 10, output));
    InstallTranslateFunction(nullptr);
    EXPECT_EQ(output, "ungültige Zahl zur Basis 8");
    EXPECT_FALSE(ConvertRadix("XIZ", 0, 10, output));
    EXPECT_EQ(output, "invalid Roman numeral");
}

}  // namespace
}  // namespace quantora
