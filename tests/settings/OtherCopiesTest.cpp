// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program on one settings file (one user on two displays): the copy that
// saves second keeps the custom categories and units the first one added, and its own changes.
#include <gtest/gtest.h>

#include "SettingsSession.h"
#include "TempFolder.h"

namespace quantora {
namespace {

using testing::Put;
using testing::TSession;

// Each test's file holds one custom category, Shared, and one custom Length unit, "old span". Both
// sessions read it before either saves, as two running copies would.
class OtherCopies : public testing::TTempFolderTest {
  protected:
    void SetUp() override {
        TTempFolderTest::SetUp();
        path_ = (folder_ / "quantora.ini").string();
        Put(path_,
            "[Quantora]\nIniVersion=2\nDecimalChar=.\n"
            "[CustomCategories]\nCount=1\nCustom001=Shared\n"
            "[Shared]\nCustomCount=1\nCustom001Name=base\nCustom001Data=1\nCustom001Based=\n"
            "[Length]\nCustomCount=1\nCustom001Name=old span\nCustom001Data=4.5\n"
            "Custom001Based=meter\n");
        Start(first_);
        Start(second_);
    }

    void Start(TSession& session) const {
        TIniFile ini;
        ASSERT_TRUE(ini.Load(path_));
        session.Load(ini);
    }
    // The second argument decides whether the data read at start is passed to SaveConfig. With it,
    // the tests show that additions another copy saved in the meantime are kept; with nullptr, the
    // file gets this copy's data alone.
    bool Save(TSession& session, bool withWhatWasRead = true) const {
        return SaveConfig(path_, session.Config, session.Categories, session.State, ".",
                          withWhatWasRead ? &session.CustomDataAtStart : nullptr) ==
               TSaveResult::Saved;
    }
    // Custom marks the unit as the user's own, so the save writes it into the category's custom
    // keys.
    static void AddCustomUnit(TSession& session, const std::string& category,
                              const std::string& name, long double factor) {
        TUnits& units = session.Category(category);
        units.Unit(units.AddUnit(name, "", factor)).Custom = true;
    }
    static void AddCustomCategory(TSession& session, const std::string& name) {
        TUnits& units = session.Categories.Item(session.Categories.AddCategory(name));
        units.Custom = true;
        units.Unit(units.AddUnit("its unit", "", 1)).Custom = true;
    }

    std::string path_;
    TSession first_;
    TSession second_;
};

// The first copy adds a unit to a built-in category and adds a new category, then saves before the
// second copy does.
TEST_F(OtherCopies, TheSecondSaveKeepsWhatTheFirstCopyAdded) {
    AddCustomUnit(first_, "Length", "new span", 4.75L);
    AddCustomCategory(first_, "Added By First");
    ASSERT_TRUE(Save(first_));

    // The second copy changes its own things: memory, a unit of its own, a removal.
    second_.Category("Length").Recent.Value = "12";
    AddCustomUnit(second_, "Mass", "mine", 3);
    // "old span" was in the file at both starts, so the second copy's removal stands, even though
    // the first copy's save kept it.
    second_.Category("Length").RemoveUnit(second_.Category("Length").FindUnit("old span"));
    ASSERT_TRUE(Save(second_));

    TSession next;
    Start(next);
    const TUnits& length = next.Category("Length");
    EXPECT_NE(length.FindUnit("new span"), -1);
    EXPECT_EQ(length.FindUnit("old span"), -1);  // the second copy removed it
    EXPECT_EQ(length.Recent.Value, "12");
    EXPECT_NE(next.Category("Mass").FindUnit("mine"), -1);
    ASSERT_NE(next.Categories.FindCategory("Added By First"), -1);
    EXPECT_NE(next.Category("Added By First").FindUnit("its unit"), -1);
    EXPECT_NE(next.Categories.FindCategory("Shared"), -1);
    // The factor 4.75 comes through the first save, the second copy's merge and a fresh read.
    EXPECT_DOUBLE_EQ(static_cast<double>(length.Unit(length.FindUnit("new span")).Factor), 4.75);
}

// Shared is removed by the copy that saves last, so the unit the first copy added to Shared is
// dropped with it.
TEST_F(OtherCopies, AnAdditionInACategoryThisCopyRemovedGoesWithIt) {
    AddCustomUnit(first_, "Shared", "late unit", 2);
    ASSERT_TRUE(Save(first_));
    second_.Categories.RemoveCategory(second_.Categories.FindCategory("Shared"));
    ASSERT_TRUE(Save(second_));

    TSession next;
    Start(next);
    EXPECT_EQ(next.Categories.FindCategory("Shared"), -1);
}

// Both copies add a unit with the same name but different factors.
TEST_F(OtherCopies, ANameBothCopiesAddedIsWrittenOnce) {
    AddCustomUnit(first_, "Length", "twin", 2);
    ASSERT_TRUE(Save(first_));
    AddCustomUnit(second_, "Length", "twin", 3);
    ASSERT_TRUE(Save(second_));

    TIniFile ini;
    ASSERT_TRUE(ini.Load(path_));
    // 2 counts "old span" and a single "twin". The factor read back is 3, the value from the copy
    // that saved last.
    EXPECT_EQ(ini.ReadInteger("Length", "CustomCount", 0), 2);  // old span and one twin
    TSession next;
    Start(next);
    const TUnits& length = next.Category("Length");
    EXPECT_DOUBLE_EQ(static_cast<double>(length.Unit(length.FindUnit("twin")).Factor), 3);
}

// The second copy saves without its start data, so the first copy's new unit is lost.
TEST_F(OtherCopies, WithoutWhatWasReadTheFileTakesThisCopysDataAlone) {
    AddCustomUnit(first_, "Length", "new span", 4.75L);
    ASSERT_TRUE(Save(first_));
    ASSERT_TRUE(Save(second_, false));
    TSession next;
    Start(next);
    EXPECT_EQ(next.Category("Length").FindUnit("new span"), -1);
}

}  // namespace
}  // namespace quantora
