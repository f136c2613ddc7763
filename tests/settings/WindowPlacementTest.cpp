// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens: always on a screen, never larger than one.
#include <gtest/gtest.h>

#include <climits>

#include "settings/WindowPlacement.h"

namespace quantora {
namespace {

TEST(WindowPlacement, StoredBoundsAreFittedOntoAScreen) {
    const TBounds primary{0, 0, 1280, 900};
    const TBounds right{1280, 100, 1920, 1080};
    const std::vector<TBounds> desktop{primary, right};
    struct Case {
        const char* what;
        TBounds stored;
        TBounds expected;
    };
    const Case cases[] = {
        {"on the primary screen", {40, 30, 620, 470}, {40, 30, 620, 470}},
        {"on the second screen", {2000, 300, 800, 600}, {2000, 300, 800, 600}},
        {"across both: the one it covers most", {1000, 200, 800, 600}, {1280, 200, 800, 600}},
        {"past the right edge", {900, 30, 620, 470}, {660, 30, 620, 470}},
        {"above the top", {40, -300, 620, 470}, {40, 0, 620, 470}},
        {"far off every screen: the nearest corner of the primary one",
         {100000, 100000, 620, 470},
         {660, 430, 620, 470}},
        {"to the left of every screen", {-5000, 30, 620, 470}, {0, 30, 620, 470}},
        {"the largest numbers", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, 1280, 900}},
        {"the smallest numbers", {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {0, 0, 350, 250}},
        {"larger than its screen", {1300, 100, 4000, 3000}, {1280, 100, 1920, 1080}},
        {"below the minimum size", {40, 30, 10, 10}, {40, 30, 350, 250}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitOnScreens(c.stored, desktop, 350, 250), c.expected) << c.what;
    }
}

TEST(WindowPlacement, AScreenSmallerThanTheMinimumShowsTheWindowFromItsCorner) {
    EXPECT_EQ(FitOnScreens({500, 500, 800, 600}, {{0, 0, 320, 200}}, 350, 250),
              (TBounds{0, 0, 350, 250}));
}

TEST(WindowPlacement, NoScreenLeavesTheBoundsAsStored) {
    const TBounds stored{5000, 5000, 100, 100};
    EXPECT_EQ(FitOnScreens(stored, {}, 350, 250), stored);
}

}  // namespace
}  // namespace quantora
