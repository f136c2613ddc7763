// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files that saves killed in the middle left beside the settings file: the ones of
// this user and of this file, untouched for long, go at the next start; nothing else does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "TempFolder.h"
#include "settings/AtomicFile.h"

namespace quantora {
namespace {

namespace fs = std::filesystem;
using testing::FileNames;
using testing::Put;

class StaleTemporaries : public testing::TTempFolderTest {
  protected:
    // A file that was last written `age` ago.
    void PutAged(const std::string& name, std::chrono::hours age) const {
        Put(folder_ / name, "partial");
        fs::last_write_time(folder_ / name, fs::file_time_type::clock::now() - age);
    }
};

TEST_F(StaleTemporaries, OnlyOldOnesOfThisFileAndThisUserAreRemoved) {
    constexpr std::chrono::hours Old(25);
    Put(folder_ / "quantora.ini", "[Quantora]\n");
    PutAged("quantora.ini.abcdefghij01.tmp", Old);                    // left by a killed save
    PutAged("quantora.ini.0123456789zz.tmp", std::chrono::hours(0));  // a save going on now
    PutAged("quantora.ini.short.tmp", Old);                           // not a name a save makes
    PutAged("quantora.ini.ABCDEFGHIJ01.tmp", Old);
    PutAged("other.ini.abcdefghij01.tmp", Old);  // another file's
    fs::create_directory(folder_ / "quantora.ini.abcdefghij02.tmp");
    fs::create_symlink("quantora.ini", folder_ / "quantora.ini.abcdefghij03.tmp");
    if (geteuid() == 0) {
        PutAged("quantora.ini.abcdefghij04.tmp", Old);
        ASSERT_EQ(chown((folder_ / "quantora.ini.abcdefghij04.tmp").c_str(), 65534, 65534), 0);
    }

    RemoveStaleTemporaries((folder_ / "quantora.ini").string());

    std::vector<std::string> kept = {
        "other.ini.abcdefghij01.tmp",    "quantora.ini",
        "quantora.ini.0123456789zz.tmp", "quantora.ini.ABCDEFGHIJ01.tmp",
        "quantora.ini.abcdefghij02.tmp", "quantora.ini.abcdefghij03.tmp",
        "quantora.ini.short.tmp"};
    if (geteuid() == 0) {
        kept.insert(kept.begin() + 6, "quantora.ini.abcdefghij04.tmp");
    }
    EXPECT_EQ(FileNames(folder_), kept);
}

TEST_F(StaleTemporaries, ALinkedSettingsFileIsCleanedBesideItsTarget) {
    fs::create_directory(folder_ / "dotfiles");
    Put(folder_ / "dotfiles" / "real.ini", "[Quantora]\n");
    fs::create_symlink("dotfiles/real.ini", folder_ / "quantora.ini");
    PutAged("dotfiles/real.ini.abcdefghij01.tmp", std::chrono::hours(25));
    RemoveStaleTemporaries((folder_ / "quantora.ini").string());
    EXPECT_EQ(FileNames(folder_ / "dotfiles"), std::vector<std::string>{"real.ini"});
}

TEST_F(StaleTemporaries, AMissingFolderIsNoError) {
    RemoveStaleTemporaries((folder_ / "missing" / "quantora.ini").string());
    SUCCEED();
}

}  // namespace
}  // namespace quantora
