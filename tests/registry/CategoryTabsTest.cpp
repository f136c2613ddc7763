// SPDX-License-Identifier: GPL-3.0-or-later
// The category order model and what it tells the window that observes it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "registry/CategoryTabs.h"

namespace quantora {
namespace {

// Records the notifications, with the current tab as the model reports it at that moment.
class RecordingObserver : public TCategoryTabsObserver {
  public:
    explicit RecordingObserver(const TCategoryTabs& tabs) : tabs_(tabs) {}

    void TabsChanged() override { events.push_back("changed"); }
    void CurrentTabChanging(int newIndex) override {
        events.push_back("changing " + std::to_string(tabs_.TabIndex()) + "->" +
                         std::to_string(newIndex));
    }
    void TabsSorted() override { events.push_back("sorted"); }

    std::vector<std::string> events;

  private:
    const TCategoryTabs& tabs_;
};

class CategoryTabs : public ::testing::Test {
  protected:
    CategoryTabs() {
        for (const char* text : {"Length", "area", "Volume"}) {
            tabs.Append(text);
        }
        tabs.SetObserver(&observer);
    }

    using Texts = std::vector<std::string>;
    TCategoryTabs tabs;
    RecordingObserver observer{tabs};
};

TEST_F(CategoryTabs, AppendAddsAtTheEndAndTheFirstTabBecomesCurrent) {
    TCategoryTabs fresh;
    EXPECT_EQ(fresh.TabIndex(), -1);
    fresh.Append("Length");
    EXPECT_EQ(fresh.TabIndex(), 0);
    EXPECT_EQ(tabs.Texts(), (Texts{"Length", "area", "Volume"}));
    tabs.Append("Mass");
    EXPECT_EQ(tabs.Text(3), "Mass");
    EXPECT_EQ(tabs.TabIndex(), 0);
    EXPECT_EQ(observer.events, (Texts{"changed"}));
}

TEST_F(CategoryTabs, IndexOfIgnoresCase) {
    EXPECT_EQ(tabs.IndexOf("AREA"), 1);
    EXPECT_EQ(tabs.IndexOf("volume"), 2);
    EXPECT_EQ(tabs.IndexOf("Mass"), -1);
}

TEST_F(CategoryTabs, SetTabIndexWarnsBeforeTheChange) {
    tabs.SetTabIndex(2);
    EXPECT_EQ(tabs.TabIndex(), 2);
    tabs.SetTabIndex(2);   // already current: nothing happens
    tabs.SetTabIndex(7);   // no such tab: nothing happens
    tabs.SetTabIndex(-1);  // likewise
    EXPECT_EQ(tabs.TabIndex(), 2);
    EXPECT_EQ(observer.events, (Texts{"changing 0->2"}));
}

TEST_F(CategoryTabs, RemoveDeletesTheTabWithThatTextAndKeepsTheCurrentValid) {
    tabs.SetTabIndex(2);
    observer.events.clear();
    tabs.Remove("VOLUME");
    EXPECT_EQ(tabs.Texts(), (Texts{"Length", "area"}));
    EXPECT_EQ(tabs.TabIndex(), 1);
    tabs.Remove("Mass");  // not there: nothing happens
    EXPECT_EQ(observer.events, (Texts{"changed"}));
    tabs.Remove("Length");
    tabs.Remove("area");
    EXPECT_EQ(tabs.Count(), 0);
    EXPECT_EQ(tabs.TabIndex(), -1);
}

TEST_F(CategoryTabs, SortIsAlphabeticalIgnoringCaseThenMakesTheFirstCurrent) {
    tabs.Append("Angle");
    tabs.Append("angular velocity");
    tabs.SetTabIndex(2);
    observer.events.clear();
    tabs.Sort();
    EXPECT_EQ(tabs.Texts(), (Texts{"Angle", "angular velocity", "area", "Length", "Volume"}));
    EXPECT_EQ(tabs.TabIndex(), 0);
    EXPECT_EQ(observer.events, (Texts{"changed", "changing 2->0", "sorted"}));
}

TEST_F(CategoryTabs, SortBreaksCaseTiesByTheExactText) {
    TCategoryTabs twins;
    twins.Append("length");
    twins.Append("Length");
    twins.Sort();
    EXPECT_EQ(twins.Texts(), (Texts{"Length", "length"}));
}

TEST_F(CategoryTabs, RenameExchangeAndSetOrder) {
    tabs.Rename(1, "Area");
    tabs.Exchange(0, 2);
    EXPECT_EQ(tabs.Texts(), (Texts{"Volume", "Area", "Length"}));
    tabs.SetOrder({"Area", "Length", "Volume"});
    EXPECT_EQ(tabs.Texts(), (Texts{"Area", "Length", "Volume"}));
    EXPECT_EQ(observer.events, (Texts{"changed", "changed", "changed"}));
}

TEST_F(CategoryTabs, SetOrderRefusesADifferentSetOfNames) {
    EXPECT_THROW(tabs.SetOrder({"Length", "area"}), std::invalid_argument);
    EXPECT_THROW(tabs.SetOrder({"Length", "area", "Mass"}), std::invalid_argument);
    EXPECT_EQ(tabs.Texts(), (Texts{"Length", "area", "Volume"}));
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(CategoryTabs, ExchangeOutsideTheTabsChangesNothing) {
    EXPECT_THROW(tabs.Exchange(0, 3), std::out_of_range);
    EXPECT_EQ(tabs.Texts(), (Texts{"Length", "area", "Volume"}));
    EXPECT_TRUE(observer.events.empty());
}

}  // namespace
}  // namespace quantora
