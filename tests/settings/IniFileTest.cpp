// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file: reading, writing in place, encodings and a hostile file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>

#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "registry/Names.h"
#include "settings/IniFile.h"

namespace quantora {
namespace {

TIniFile Parsed(std::string_view text) {
    TIniFile ini;
    ini.Parse(text);
    return ini;
}

TEST(IniFile, MatchesSectionsAndKeysIgnoringTheCaseOfAToZ) {
    const TIniFile ini = Parsed("[Length]\nValue=12\n[Größe]\nA=1\n");
    EXPECT_EQ(ini.ReadString("LENGTH", "value", "?"), "12");
    EXPECT_EQ(ini.ReadString("length", "VALUE", "?"), "12");
    EXPECT_EQ(ini.ReadString("GRößE", "a", "?"), "1");
    // Only a to z fold, like the registry's names: "ö" and "Ö" stay different sections.
    EXPECT_EQ(ini.ReadString("GRÖßE", "a", "?"), "?");
}

TEST(IniFile, ReadsTrimmedKeysAndValuesAndSkipsWhatIsNoEntry) {
    const TIniFile ini = Parsed(
        "stray=before any section\n"
        "[ Main ]\n"
        "  Key  =  a value with = inside  \n"
        "; Comment=not a key\n"
        "no equals sign here\n"
        "=no key\n"
        "Empty=\n"
        "Key=the second one does not count\n");
    EXPECT_EQ(ini.ReadString("Main", "Key", "?"), "a value with = inside");
    EXPECT_EQ(ini.ReadString("Main", "Empty", "?"), "");
    EXPECT_FALSE(ini.ValueExists("Main", "; Comment"));
    EXPECT_FALSE(ini.ValueExists("Main", "stray"));
    EXPECT_EQ(ini.Keys("Main"), (std::vector<std::string>{"Key", "Empty", "Key"}));
}

TEST(IniFile, ByteOrderMarksAreNoPartOfALine) {
    // Also after the blanks that indent a line.
    for (const std::string& marks :
         {std::string("\xEF\xBB\xBF"), std::string("\xEF\xBB\xBF\xEF\xBB\xBF"),
          std::string("   \xEF\xBB\xBF"), std::string("\xEF\xBB\xBF \t\xEF\xBB\xBF ")}) {
        const TIniFile ini = Parsed(marks + "[A]\nK=1\n\n" + marks + "[B]\nL=2\n");
        EXPECT_EQ(ini.ReadString("A", "K", "?"), "1");
        EXPECT_EQ(ini.ReadString("B", "L", "?"), "2");
        // What it writes reads back the same.
        EXPECT_EQ(Parsed(ini.Text()).Text(), ini.Text());
    }
}

TEST(IniFile, AnEmptySectionHeaderStartsASectionOfItsOwn) {
    for (const std::string_view header : {"[]", "[  ]", "[]trailing"}) {
        TIniFile ini = Parsed(std::string("[Main]\nA=1\n") + std::string(header) + "\nB=2\n");
        SCOPED_TRACE(header);
        EXPECT_EQ(ini.Keys("Main"), std::vector<std::string>{"A"});
        EXPECT_FALSE(ini.ValueExists("Main", "B"));
        EXPECT_EQ(ini.ReadString("", "B", "?"), "2");
        // Written back, the keys stay under their own header.
        ini.WriteString("Main", "C", "3");
        EXPECT_EQ(Parsed(ini.Text()).Keys("Main"), (std::vector<std::string>{"A", "C"}));
    }
}

TEST(IniFile, ReadsIntegersBooleansAndColoursWithTheirFallbacks) {
    struct Case {
        const char* text;
        int expected;  // 99 is the fallback
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"0x1F", 31},
        {"0XfF", 255},
        {"$10", 16},
        {"-0x10", -16},
        {"0xFFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 99},
        {"0x100000000", 99},
        {"abc", 99},
        {"", 99},
        {"12abc", 99},
        {"1.5", 99},
        {"-", 99},
        {"0x", 99},
        {"1 2", 99},
        {"99999999999999999999", 99},
    };
    for (const Case& c : cases) {
        const TIniFile ini = Parsed(std::string("[S]\nK=") + c.text + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "K", 99), c.expected) << c.text;
        EXPECT_EQ(ini.ReadColor("S", "K", 99), c.expected) << c.text;
        EXPECT_EQ(ini.ReadBool("S", "K", true), c.expected != 0) << c.text;
    }
    const TIniFile ini = Parsed("[S]\n");
    EXPECT_EQ(ini.ReadInteger("S", "Missing", 5), 5);
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
    EXPECT_FALSE(ini.ReadBool("Missing", "Missing", false));
    EXPECT_EQ(ini.ReadString("S", "Missing", "default"), "default");
}

TEST(IniFile, WritingKeepsEverythingElseInItsPlace) {
    TIniFile ini = Parsed(
        "; kept comment\n"
        "[First]\nA=1\n; inside\nB=2\n"
        "[Second]\nC=3\n"
        "[Third]\nD=4\n");
    EXPECT_TRUE(ini.WriteString("first", "b", "two"));
    EXPECT_TRUE(ini.WriteInteger("First", "New", -5));
    EXPECT_TRUE(ini.WriteBool("Fourth", "E", true));
    ini.EraseSection("SECOND");
    EXPECT_TRUE(ini.WriteColor("Second", "C", -2147483640));
    EXPECT_EQ(ini.Text(),
              "; kept comment\n"
              "\n[First]\nA=1\n; inside\nB=two\nNew=-5\n"
              "\n[Second]\nC=-2147483640\n"
              "\n[Third]\nD=4\n"
              "\n[Fourth]\nE=1\n");
    // The key keeps the spelling it was read with.
    EXPECT_EQ(Parsed(ini.Text()).Keys("First"), (std::vector<std::string>{"A", "B", "New"}));
    ini.DeleteKey("FIRST", "a");
    EXPECT_FALSE(ini.ValueExists("First", "A"));
    EXPECT_EQ(ini.ReadString("First", "B", "?"), "two");
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"First", "Second", "Third", "Fourth"}));
}

TEST(IniFile, RefusesNamesTheFormatCannotCarryAndKeepsValuesOnOneLine) {
    TIniFile ini;
    EXPECT_FALSE(ini.WriteString("a]b", "K", "v"));
    EXPECT_FALSE(ini.WriteString("S", "a=b", "v"));
    EXPECT_FALSE(ini.WriteString("S", "[K", "v"));
    EXPECT_FALSE(ini.WriteString(" S", "K", "v"));
    EXPECT_FALSE(ini.WriteString("S\n[Quantora]", "K", "v"));
    EXPECT_FALSE(ini.WriteString("S", "", "v"));
    EXPECT_EQ(ini.Text(), "");
    EXPECT_TRUE(ini.WriteString("S", "K", "line\r\n[Quantora]\nViewType=3"));
    const TIniFile again = Parsed(ini.Text());
    EXPECT_EQ(again.Sections(), std::vector<std::string>{"S"});
    EXPECT_EQ(again.ReadString("S", "K", "?"), "line  [Quantora] ViewType=3");
    // Every other control character is a blank too: no raw NUL or escape in a text file.
    EXPECT_TRUE(ini.WriteString("S", "T", std::string("tab\there nul\0end\x1b\x7f", 18)));
    EXPECT_EQ(ini.Text().find('\0'), std::string::npos);
    EXPECT_EQ(Parsed(ini.Text()).ReadString("S", "T", "?"), "tab here nul end");
}

TEST(IniFile, TextReadWithControlCharactersIsWhatWritingItBackStores) {
    // A damaged file can hold control characters inside a value; text read from it must survive
    // a save and a load unchanged, or a category's memory changes at every restart.
    const TIniFile damaged = Parsed(std::string("[Foo]\nRight=b\aCustomCount=2\x01\nLeft=\x02") +
                                    "a\nName=ctl\x07name\n");
    const std::string right = damaged.ReadText("Foo", "Right", "?");
    const std::string left = damaged.ReadText("Foo", "Left", "?");
    EXPECT_EQ(right, "b CustomCount=2");
    EXPECT_EQ(left, "a");
    TIniFile written;
    EXPECT_TRUE(written.WriteString("Foo", "Right", right));
    EXPECT_TRUE(written.WriteString("Foo", "Left", left));
    const TIniFile reread = Parsed(written.Text());
    EXPECT_EQ(reread.ReadText("Foo", "Right", "?"), right);
    EXPECT_EQ(reread.ReadText("Foo", "Left", "?"), left);
    // A name is read as it stands, so the reader can tell it cannot be stored and skip it.
    EXPECT_EQ(damaged.ReadString("Foo", "Name", "?"), "ctl\x07name");
}

TEST(IniFile, ReadsUtf8AndFallsBackToWindows1252) {
    // UTF-8 with a byte-order mark and CR LF.
    TIniFile ini = Parsed(
        "\xEF\xBB\xBF[Masse]\r\nName=Gr\xC3\xB6\xC3\x9F"
        "e \xE2\x82\xAC\r\n");
    EXPECT_EQ(ini.ReadString("Masse", "Name", "?"),
              "Gr\xC3\xB6\xC3\x9F"
              "e \xE2\x82\xAC");
    // The same text in Windows-1252 is not valid UTF-8: every byte is one character.
    ini = Parsed(
        "[Masse]\r\nName=Gr\xF6\xDF"
        "e \x80\r\nOther=\x81\x9F\r\n");
    EXPECT_EQ(ini.ReadString("Masse", "Name", "?"),
              "Gr\xC3\xB6\xC3\x9F"
              "e \xE2\x82\xAC");
    EXPECT_EQ(ini.ReadString("Masse", "Other", "?"), "\xC2\x81\xC5\xB8");
    // Lone CR ends a line too.
    ini = Parsed("[A]\rK=1\rL=2");
    EXPECT_EQ(ini.ReadInteger("A", "L", 0), 2);
}

TEST(IniFile, DecidesTheEncodingLineByLine) {
    // A comment edited in Windows-1252 among UTF-8 lines changes only itself.
    const TIniFile ini = Parsed(
        "[Temp\xC3\xA9rature]\n; caf\xE9\nValue=\xC2\xB0"
        "C\n[Masse]\nName=Gr\xF6\xDF"
        "e\n");
    ASSERT_TRUE(ini.SectionExists("Temp\xC3\xA9rature"));
    EXPECT_EQ(ini.ReadString("Temp\xC3\xA9rature", "Value", "?"),
              "\xC2\xB0"
              "C");
    EXPECT_EQ(ini.ReadString("Masse", "Name", "?"),
              "Gr\xC3\xB6\xC3\x9F"
              "e");
    EXPECT_EQ(ini.Text(),
              "[Temp\xC3\xA9rature]\n; caf\xC3\xA9\nValue=\xC2\xB0"
              "C\n\n[Masse]\nName=Gr\xC3\xB6\xC3\x9F"
              "e\n");
}

TEST(IniFile, ASectionErasedAndWrittenAgainKeepsItsPlace) {
    TIniFile ini = Parsed("; head\n[Quantora]\nA=1\n[User]\nK=v\n[Length]\nValue=1\n[Last]\n");
    ini.EraseSection("Length");
    ini.EraseSection("quantora");
    EXPECT_FALSE(ini.SectionExists("Length"));
    EXPECT_EQ(ini.ReadInteger("Quantora", "A", 0), 0);
    ini.WriteString("Length", "Value", "2");
    ini.WriteString("QUANTORA", "B", "2");
    ini.WriteString("New", "K", "1");
    EXPECT_EQ(ini.Sections(),
              (std::vector<std::string>{"Quantora", "User", "Length", "Last", "New"}));
    EXPECT_EQ(ini.Text(),
              "; head\n\n[Quantora]\nB=2\n\n[User]\nK=v\n\n[Length]\nValue=2\n\n[Last]\n\n"
              "[New]\nK=1\n");
}

TEST(IniFile, TellsValidUtf8FromOtherBytes) {
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
    for (const char* bytes :
         {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(bytes)) << bytes;
    }
}

using IniFileOnDisk = testing::TTempFolderTest;
using testing::Contents;
using testing::Put;

TEST_F(IniFileOnDisk, SavesAndLoadsAgain) {
    const auto path = folder_ / "quantora.ini";
    TIniFile ini;
    EXPECT_TRUE(ini.Load(path.string()));  // a missing file is an empty one
    EXPECT_TRUE(ini.Sections().empty());
    ini.WriteString("Quantora", "Name",
                    "Gr\xC3\xB6\xC3\x9F"
                    "e");
    ASSERT_TRUE(ini.Save(path.string()));
    EXPECT_EQ(Contents(path),
              "[Quantora]\nName=Gr\xC3\xB6\xC3\x9F"
              "e\n");
    TIniFile again;
    ASSERT_TRUE(again.Load(path.string()));
    EXPECT_EQ(again.ReadString("quantora", "name", "?"),
              "Gr\xC3\xB6\xC3\x9F"
              "e");
    EXPECT_EQ(testing::FileNames(folder_), std::vector<std::string>{"quantora.ini"});
}

TEST_F(IniFileOnDisk, AFailedSaveLeavesTheOldFileIntact) {
    const auto path = folder_ / "quantora.ini";
    const std::string old = "[Quantora]\nViewType=3\n";
    Put(path, old);
    TIniFile ini = Parsed(old);
    ini.WriteInteger("Quantora", "ViewType", 4);

    // The disk fills up in the middle of the write.
    {
        const testing::TFileSizeLimit full(8);
        EXPECT_FALSE(ini.Save(path.string()));
    }
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(testing::FileNames(folder_), std::vector<std::string>{"quantora.ini"});

    // A file left behind by an interrupted save is no obstacle and the old file still counts.
    Put(folder_ / "quantora.ini.tmp", "[Quantora]\nViewTy");
    EXPECT_EQ(Contents(path), old);
    EXPECT_TRUE(ini.Save(path.string()));
    EXPECT_EQ(Parsed(Contents(path)).ReadInteger("Quantora", "ViewType", 0), 4);

    // The target is a folder, or its folder is a file: nothing is written anywhere.
    EXPECT_FALSE(ini.Save(folder_.string()));
    EXPECT_FALSE(ini.Save((path / "inside.ini").string()));
    EXPECT_FALSE(std::filesystem::exists(folder_.string() + ".tmp"));
    EXPECT_EQ(Parsed(Contents(path)).ReadInteger("Quantora", "ViewType", 0), 4);
}

TEST_F(IniFileOnDisk, ASaveIntoAReadOnlyFolderFailsSilently) {
    const auto path = folder_ / "quantora.ini";
    const std::string old = "[Quantora]\nViewType=3\n";
    Put(path, old);
    std::filesystem::permissions(
        folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (std::ofstream(folder_ / "probe")) {
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    TIniFile ini = Parsed(old);
    ini.WriteInteger("Quantora", "ViewType", 4);
    EXPECT_FALSE(ini.Save(path.string()));
    EXPECT_EQ(Contents(path), old);
}

TEST_F(IniFileOnDisk, KeepsThePermissionsOfTheOldFile) {
    const auto path = folder_ / "quantora.ini";
    Put(path, "[A]\n");
    const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::filesystem::permissions(path, perms);
    ASSERT_TRUE(Parsed("[B]\n").Save(path.string()));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, perms);
}

TEST_F(IniFileOnDisk, ALinkedFileStaysALink) {
    const auto real = folder_ / "dotfiles" / "quantora.ini";
    std::filesystem::create_directories(real.parent_path());
    Put(real, "[A]\n");
    const auto link = folder_ / "quantora.ini";
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(Parsed("[B]\n").Save(link.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Contents(real), "[B]\n");
}

TEST_F(IniFileOnDisk, AFolderInPlaceOfTheFileCannotBeLoaded) {
    TIniFile ini;
    EXPECT_FALSE(ini.Load(folder_.string()));
    EXPECT_TRUE(ini.Sections().empty());
}

TEST_F(IniFileOnDisk, AFifoOrADeviceIsRefusedWithoutWaiting) {
    const auto fifo = folder_ / "quantora.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    TIniFile ini = Parsed("[A]\nK=1\n");
    // Opening a FIFO for reading would wait for a writer that never comes.
    EXPECT_FALSE(ini.Load(fifo.string()));
    EXPECT_TRUE(ini.Sections().empty());
    EXPECT_FALSE(ini.Load("/dev/zero"));
    // A link to a FIFO is refused the same way.
    std::filesystem::create_symlink(fifo, folder_ / "link.ini");
    EXPECT_FALSE(ini.Load((folder_ / "link.ini").string()));
}

TEST_F(IniFileOnDisk, AUtf16Or32FileIsNotReadAndSoNeverRewritten) {
    const auto path = folder_ / "quantora.ini";
    const std::string marks[] = {"\xFF\xFE", "\xFE\xFF", std::string("\xFF\xFE\0\0", 4),
                                 std::string("\0\0\xFE\xFF", 4)};
    for (const std::string& mark : marks) {
        // "[A]" in UTF-16 LE after the mark.
        Put(path, mark + std::string("[\0A\0]\0", 6));
        TIniFile ini;
        EXPECT_FALSE(ini.Load(path.string()));
        EXPECT_TRUE(ini.Sections().empty());
    }
    // The UTF-8 mark is no such mark.
    Put(path, "\xEF\xBB\xBF[A]\nK=1\n");
    TIniFile ini;
    EXPECT_TRUE(ini.Load(path.string()));
    EXPECT_EQ(ini.ReadInteger("A", "K", 0), 1);
}

TEST_F(IniFileOnDisk, ADanglingLinkIntoAMissingFolderCreatesTheFolderAndItsTarget) {
    const auto link = folder_ / "quantora.ini";
    std::filesystem::create_symlink("dotfiles/quantora/quantora.ini", link);
    TIniFile ini;
    ASSERT_TRUE(ini.Load(link.string()));
    ASSERT_TRUE(Parsed("[B]\n").Save(link.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Contents(folder_ / "dotfiles" / "quantora" / "quantora.ini"), "[B]\n");
}

TEST_F(IniFileOnDisk, ADanglingLinkIsWrittenThroughAndCreatesItsTarget) {
    const auto link = folder_ / "quantora.ini";
    // A relative link, as dotfile managers make them, through a second link.
    std::filesystem::create_directories(folder_ / "dotfiles");
    std::filesystem::create_symlink("dotfiles/middle.ini", link);
    std::filesystem::create_symlink("real.ini", folder_ / "dotfiles" / "middle.ini");
    TIniFile ini;
    ASSERT_TRUE(ini.Load(link.string()));  // nothing there yet: an empty file
    ASSERT_TRUE(Parsed("[B]\n").Save(link.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "dotfiles" / "middle.ini"));
    EXPECT_EQ(Contents(folder_ / "dotfiles" / "real.ini"), "[B]\n");
}

TEST_F(IniFileOnDisk, AHardLinkedFileStaysOneFile) {
    const auto path = folder_ / "quantora.ini";
    const auto other = folder_ / "backup-name.ini";
    Put(path, "[A]\n");
    std::filesystem::create_hard_link(path, other);
    ASSERT_TRUE(Parsed("[B]\n").Save(path.string()));
    EXPECT_EQ(std::filesystem::hard_link_count(path), 2u);
    EXPECT_EQ(Contents(other), "[B]\n");
    // No temporary file is left beside them.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) {
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(IniFileOnDisk, NothingPlantedUnderATemporaryNameIsWrittenOrInTheWay) {
    const auto path = folder_ / "quantora.ini";
    const auto victim = folder_ / "victim.txt";
    Put(victim, "precious");
    Put(path, "[A]\n");
    // Names a save could have used, planted before it: a link to another file and a folder.
    std::filesystem::create_symlink(victim, folder_ / "quantora.ini.tmp");
    std::filesystem::create_directory(folder_ / "quantora.tmp");
    ASSERT_TRUE(Parsed("[B]\n").Save(path.string()));
    EXPECT_EQ(Contents(path), "[B]\n");
    EXPECT_EQ(Contents(victim), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "quantora.ini.tmp"));
}

// ---- A hostile file ----

TEST(IniFileHostile, RandomBytesNeverBreakTheReader) {
    std::mt19937 random(20261215);
    const std::string alphabet = "[]=;\r\n \tabcAB0x-\xC3\xA9\x80\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 300, '\0');
        for (char& c : bytes) {
            c = (random() % 4 == 0) ? static_cast<char>(random())
                                    : alphabet[random() % alphabet.size()];
        }
        TIniFile ini = Parsed(bytes);
        // Whatever was read is written so that it reads back the same.
        const std::string text = ini.Text();
        const TIniFile again = Parsed(text);
        ASSERT_EQ(again.Text(), text) << "round " << round;
        ASSERT_EQ(again.Sections(), ini.Sections());
        for (const std::string& section : ini.Sections()) {
            for (const std::string& key : ini.Keys(section)) {
                ASSERT_EQ(again.ReadString(section, key, "?"), ini.ReadString(section, key, "!"));
                static_cast<void>(ini.ReadInteger(section, key, 0));
            }
        }
    }
}

TEST(IniFileHostile, LargeFilesAreReadAsFarAsTheLimitsAllow) {
    const TIniLimits limits{1000, 40, 10, 50};
    const auto parsed = [&](std::string_view text) {
        TIniFile ini(limits);
        ini.Parse(text);
        return ini;
    };
    std::string manySections;
    for (std::size_t i = 0; i < limits.Sections + 5; ++i) {
        manySections += "[S" + std::to_string(i) + "]\nK=" + std::to_string(i) + "\n";
    }
    TIniFile ini = parsed(manySections);
    EXPECT_TRUE(ini.Truncated());
    EXPECT_EQ(ini.Sections().size(), limits.Sections);
    EXPECT_EQ(ini.ReadInteger("S9", "K", 0), 9);
    EXPECT_FALSE(ini.SectionExists("S10"));

    // One endless line among good ones: the line is dropped, the rest is read.
    ini = parsed("[A]\nK=1\nLong=" + std::string(limits.LineBytes, 'x') + "\nL=2\n");
    EXPECT_TRUE(ini.Truncated());
    EXPECT_EQ(ini.ReadInteger("A", "K", 0), 1);
    EXPECT_FALSE(ini.ValueExists("A", "Long"));
    EXPECT_EQ(ini.ReadInteger("A", "L", 0), 2);

    // More lines than allowed.
    std::string manyLines = "[A]\n";
    for (std::size_t i = 0; i < limits.Lines; ++i) {
        manyLines += "K" + std::to_string(i) + "=1\n";
    }
    ini = parsed(manyLines);
    EXPECT_TRUE(ini.Truncated());
    EXPECT_TRUE(ini.ValueExists("A", "K0"));
    EXPECT_FALSE(ini.ValueExists("A", "K" + std::to_string(limits.Lines - 1)));

    // A file beyond the size limit is cut at a line end, never inside a character.
    const TIniLimits longLines{1000, 2000, 10, 50};
    std::string big = "[A]\nK=1\n";
    big.resize(longLines.FileBytes - 6, ';');
    big += "\n[B]\nName=\xC3\xA9\n";
    ini = TIniFile(longLines);
    ini.Parse(big);
    EXPECT_TRUE(ini.Truncated());
    EXPECT_EQ(ini.ReadInteger("A", "K", 0), 1);
    EXPECT_TRUE(ini.SectionExists("B"));
    EXPECT_FALSE(ini.ValueExists("B", "Name"));
    ini.Parse(big.substr(0, 900));
    EXPECT_FALSE(ini.Truncated());
}

TEST_F(IniFileOnDisk, ASaveThatTheReaderWouldNotTakeBackWholeKeepsTheOldFile) {
    struct Case {
        const char* what;
        TIniLimits limits;
        std::string file;  // just within the limits
    };
    const std::string comment = ";" + std::string(75, 'x') + "\n";
    const Case cases[] = {
        {"bytes", {200, 80, 10, 100}, "[A]\n" + comment + comment},
        {"lines", {10000, 80, 10, 6}, "[A]\nK1=1\nK2=2\nK3=3\n"},
        {"sections", {10000, 80, 2, 100}, "[A]\nK=1\n[B]\nK=1\n"},
    };
    const auto path = folder_ / "quantora.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(path, c.file);
        TIniFile ini(c.limits);
        ASSERT_TRUE(ini.Load(path.string()));
        ASSERT_FALSE(ini.Truncated());
        // What the program adds at exit: a section of its own with a few keys.
        ini.WriteString("Quantora", "IniVersion", "2");
        ini.WriteString("Quantora", "Precision", "4");
        ini.WriteString("Quantora", "Format", "AutoFormat");
        EXPECT_FALSE(ini.Save(path.string()));
        EXPECT_EQ(Contents(path), c.file);
        // Without the additions the file is written again.
        ini.EraseSection("Quantora");
        EXPECT_TRUE(ini.Save(path.string()));
    }
}

TEST(IniFileHostile, AMillionSectionsAndAHugeLineStayWithinTheDefaultLimits) {
    std::string bytes;
    bytes.reserve(12u << 20);
    for (int i = 0; i < 1000000; ++i) {
        bytes += "[" + std::to_string(i) + "]\n";
    }
    bytes += "[Quantora]\nViewType=3\n";
    bytes += "K=" + std::string(4u << 20, 'x') + "\n";
    TIniFile ini;
    ini.Parse(bytes);
    EXPECT_TRUE(ini.Truncated());
    EXPECT_EQ(ini.Sections().size(), TIniLimits{}.Sections);
    EXPECT_FALSE(ini.SectionExists("Quantora"));
}

}  // namespace
}  // namespace quantora
