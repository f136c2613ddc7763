// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a settings file that has several hard links, on a small filesystem of the test's own:
// the new bytes go into the one file in place, and neither a full disk nor a kill in the middle
// of the write leaves it cut short.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "TempFolder.h"
#include "settings/AtomicFile.h"

namespace quantora {
namespace {

using testing::Contents;
using testing::Put;
namespace fs = std::filesystem;

// A tmpfs of `kibibytes` mounted on a fresh folder, in a mount namespace of this test process
// alone (each test runs in a process of its own), so the system's mounts stay as they are.
class SmallFilesystem : public testing::TTempFolderTest {
  protected:
    bool Mount(int kibibytes) {
        if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return false;
        }
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        return mount("quantora-test", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    void TearDown() override {
        umount(folder_.c_str());
        TTempFolderTest::TearDown();
    }

    // Writes `bytes` to a file that shares the settings file's space until the disk is full.
    void FillTheDisk() const {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }

    fs::path Settings() const { return folder_ / "quantora.ini"; }
    fs::path OtherName() const { return folder_ / "other.ini"; }
};

// Whether `text` is a run of one of the two contents' letters followed by a run of the other's:
// the new bytes written so far over the old ones, with no hole and nothing else.
bool IsNewBytesOverOld(const std::string& text) {
    const std::size_t seam = text.find_first_not_of(text.front());
    const auto isContent = [](char c) { return c == 'a' || c == 'b'; };
    if (!isContent(text.front())) {
        return false;
    }
    return seam == std::string::npos ||
           (isContent(text[seam]) && text.find_first_not_of(text[seam], seam) == std::string::npos);
}

#define MOUNT_OR_SKIP(kibibytes)                                                        \
    if (!Mount(kibibytes)) {                                                            \
        GTEST_SKIP() << "mounting a small filesystem needs root and a mount namespace"; \
    }

TEST_F(SmallFilesystem, AFullDiskLeavesTheOldFileAsItWas) {
    MOUNT_OR_SKIP(256);
    const std::string old = "[Quantora]\nIniVersion=2\n" + std::string(20000, 'o') + "\n";
    Put(Settings(), old);
    fs::create_hard_link(Settings(), OtherName());
    FillTheDisk();

    const std::string larger = "[Quantora]\nIniVersion=2\n" + std::string(90000, 'n') + "\n";
    EXPECT_FALSE(WriteFileAtomically(Settings().string(), larger));
    EXPECT_EQ(Contents(Settings()), old);

    fs::remove(folder_ / "filler");
    ASSERT_TRUE(WriteFileAtomically(Settings().string(), larger));
    EXPECT_EQ(Contents(OtherName()), larger);
    EXPECT_EQ(fs::hard_link_count(Settings()), 2U);
}

TEST_F(SmallFilesystem, AShorterFileIsCutOnlyAfterItsBytesAreIn) {
    MOUNT_OR_SKIP(256);
    Put(Settings(), std::string(50000, 'o'));
    fs::create_hard_link(Settings(), OtherName());
    ASSERT_TRUE(WriteFileAtomically(Settings().string(), "[Quantora]\nIniVersion=2\n"));
    EXPECT_EQ(Contents(OtherName()), "[Quantora]\nIniVersion=2\n");
}

TEST_F(SmallFilesystem, AKillInTheMiddleNeverLeavesTheFileShorterThanBoth) {
    MOUNT_OR_SKIP(16384);
    const std::string large(6000000, 'a');
    const std::string small(4500000, 'b');
    Put(Settings(), large);
    fs::create_hard_link(Settings(), OtherName());
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> microseconds(0, 20000);
    for (int round = 0; round < 40; ++round) {
        // Each round starts from a whole file, so what a kill leaves is one write over another.
        Put(Settings(), large);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int k = 0;; ++k) {
                static_cast<void>(
                    WriteFileAtomically(Settings().string(), k % 2 == 0 ? small : large));
            }
        }
        usleep(static_cast<useconds_t>(microseconds(random)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const std::string left = Contents(OtherName());
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_GE(left.size(), small.size());
        ASSERT_LE(left.size(), large.size());
        EXPECT_TRUE(IsNewBytesOverOld(left));
        EXPECT_EQ(fs::hard_link_count(Settings()), 2U);
    }
}

}  // namespace
}  // namespace quantora
