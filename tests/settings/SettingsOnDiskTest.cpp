// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk: its location, a file written on Windows, and saves that fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "SettingsSession.h"
#include "TempFolder.h"
#include "registry/Names.h"

namespace quantora {
namespace {

namespace fs = std::filesystem;
using testing::Contents;
using testing::Put;
using testing::TSession;

// Start passes the chosen decimal character to Load, which lets one file be read as if either
// separator were in effect.
class SettingsOnDisk : public testing::TTempFolderTest {
  protected:
    // Reads the settings at `path` as a start-up would.
    static void Start(TSession& session, const std::string& path,
                      const std::string& decimalChar = ".") {
        TIniFile ini;
        ASSERT_TRUE(ini.Load(path));
        session.Load(ini, decimalChar);
    }
};

// ---- Location ----

TEST_F(SettingsOnDisk, LivesBesideTheProgramOnlyInAPortableCopy) {
    const fs::path bin = folder_ / "bin";
    const std::string program = (bin / "quantora").string();
    // The first two fields are the XDG configuration folder and the home folder.
    const TSettingsEnvironment environment{"/xdg", "/home/u", ""};
    const std::string userFile = "/xdg/Quantora/quantora.ini";
    const std::string own = (bin / "quantora.ini").string();
    const std::string standard = (bin / FallbackIniName).string();
    struct Case {
        const char* what;
        std::vector<const char*> files;  // put beside the program first
        std::string read;
        std::string write;
    };
    // Each case lists the files put beside the program and the expected read and write paths. With
    // only the standard file, it is read but the save goes to the program's own name. A link in
    // place of the own file counts as that file.
    const std::vector<Case> cases = {
        // An installed program, also in a folder its user may write to (root in /usr/bin, a
        // user's ~/.local/bin): no settings beside it.
        {"no settings file", {}, userFile, userFile},
        {"its own file", {"quantora.ini"}, own, own},
        {"the standard file only", {FallbackIniName}, standard, own},
        {"both", {"quantora.ini", FallbackIniName}, own, own},
        {"a link in its place", {"link"}, own, own},
    };
    // The folder does not exist yet.
    EXPECT_EQ(SettingsFileLocation(program, environment).WritePath, userFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is removed and made again, so each case sees only its own files.
        fs::remove_all(bin);
        fs::create_directories(bin);
        for (const char* name : c.files) {
            if (std::string(name) == "link") {
                // The link's target is never created, so the link dangles and still makes the copy
                // portable.
                fs::create_symlink(folder_ / "elsewhere.ini", own);
            } else {
                Put(bin / name, "[Quantora]\n");
            }
        }
        const TSettingsLocation location = SettingsFileLocation(program, environment);
        EXPECT_EQ(location.ReadPath, c.read);
        EXPECT_EQ(location.WritePath, c.write);
    }
}

// The file beside the program is read there and written back there. The XDG folder is never
// created.
TEST_F(SettingsOnDisk, APortableCopysFileKeepsBeingReadAndWrittenThere) {
    const fs::path bin = folder_ / "portable";
    const fs::path xdg = folder_ / "xdg";
    const std::string program = (bin / "quantora").string();
    Put(bin / "quantora.ini", "[Quantora]\nPrecision=6\n");
    const TSettingsLocation location = SettingsFileLocation(program, {xdg.string(), "", ""});
    TSession session;
    Start(session, location.ReadPath);
    EXPECT_EQ(session.Config.Precision, 6);
    session.Config.Precision = 2;
    ASSERT_EQ(
        SaveConfig(location.WritePath, session.Config, session.Categories, session.State, "."),
        TSaveResult::Saved);
    TSession next;
    Start(next, SettingsFileLocation(program, {xdg.string(), "", ""}).ReadPath);
    EXPECT_EQ(next.Config.Precision, 2);
    EXPECT_FALSE(fs::exists(xdg));
}

// The program's folder exists but holds no settings, so the save creates the folders under XDG and
// leaves the program's folder empty. The next lookup then reads the file just written.
TEST_F(SettingsOnDisk, AnInstalledProgramWritesIntoTheUsersFolderOnly) {
    const fs::path bin = folder_ / "usr" / "bin";
    const fs::path xdg = folder_ / "xdg";
    fs::create_directories(bin);
    const std::string program = (bin / "quantora").string();
    const TSettingsLocation location = SettingsFileLocation(program, {xdg.string(), "", ""});
    EXPECT_EQ(location.WritePath, (xdg / "Quantora" / "quantora.ini").string());
    TSession session;
    session.Load(TIniFile{});
    ASSERT_EQ(
        SaveConfig(location.WritePath, session.Config, session.Categories, session.State, "."),
        TSaveResult::Saved);
    EXPECT_TRUE(fs::is_empty(bin));
    // The next start finds it there, not beside the program.
    EXPECT_EQ(SettingsFileLocation(program, {xdg.string(), "", ""}).ReadPath, location.WritePath);
}

TEST_F(SettingsOnDisk, ElseLivesInTheUsersConfigurationFolder) {
    // The program's folder does not exist, so only the user's folder can be chosen.
    const std::string program = "/nonexistent-folder/bin/quantora";
    EXPECT_EQ(SettingsFileLocation(program, {"/xdg", "/home/u", ""}).WritePath,
              "/xdg/Quantora/quantora.ini");
    // A relative $XDG_CONFIG_HOME is ignored, as the XDG rules say.
    EXPECT_EQ(SettingsFileLocation(program, {"relative", "/home/u", ""}).WritePath,
              "/home/u/.config/Quantora/quantora.ini");
    // An empty XDG value falls back to ~/.config, as a relative one does.
    EXPECT_EQ(SettingsFileLocation(program, {"", "/home/u", ""}).ReadPath,
              "/home/u/.config/Quantora/quantora.ini");
    // The reading fallback holds there too.
    Put(folder_ / "Quantora" / FallbackIniName, "[Quantora]\n");
    // The standard file in the user's folder is read, but the save goes to the own name there.
    const TSettingsLocation location = SettingsFileLocation(program, {folder_.string(), "", ""});
    EXPECT_EQ(location.ReadPath, (folder_ / "Quantora" / FallbackIniName).string());
    EXPECT_EQ(location.WritePath, (folder_ / "Quantora" / "quantora.ini").string());
}

// The own file's name is the program's name with ".ini" in place of its extension: "OTHER.EXE"
// gives "OTHER.ini". Until that file exists, the standard file is read in its place.
TEST_F(SettingsOnDisk, ACopyUnderAnotherNameStartsWithTheStandardFile) {
    Put(folder_ / FallbackIniName, "[Quantora]\nViewType=3\n");
    const std::string program = (folder_ / "OTHER.EXE").string();
    TSettingsLocation location = SettingsFileLocation(program, {});
    EXPECT_EQ(location.ReadPath, (folder_ / FallbackIniName).string());
    EXPECT_EQ(location.WritePath, (folder_ / "OTHER.ini").string());

    TSession first;
    Start(first, location.ReadPath);
    EXPECT_EQ(first.Config.ViewType, TViewType::Fixed);
    first.Config.Precision = 6;
    ASSERT_EQ(SaveConfig(location.WritePath, first.Config, first.Categories, first.State, "."),
              TSaveResult::Saved);
    // The standard file is only read; the save leaves its bytes unchanged.
    EXPECT_EQ(Contents(folder_ / FallbackIniName), "[Quantora]\nViewType=3\n");

    location = SettingsFileLocation(program, {});
    // Once the own file exists, it is read in place of the standard file and carries ViewType as
    // well as the new Precision.
    EXPECT_EQ(location.ReadPath, (folder_ / "OTHER.ini").string());
    TSession second;
    Start(second, location.ReadPath);
    EXPECT_EQ(second.Config.Precision, 6);
    EXPECT_EQ(second.Config.ViewType, TViewType::Fixed);
}

// ---- Saving ----

TEST_F(SettingsOnDisk, ASaveCreatesTheFolderAndKeepsForeignSections) {
    // No folder on the path exists yet, so the first save must create all of them.
    const fs::path path = folder_ / "config" / "Quantora" / "quantora.ini";
    TSession session;
    session.Load(TIniFile{});
    ASSERT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
              TSaveResult::Saved);
    // A section the program does not know is appended between the two saves.
    Put(path, Contents(path) + "[Somebody Else]\nKey=Value\n");
    ASSERT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
              TSaveResult::Saved);
    TIniFile ini;
    ASSERT_TRUE(ini.Load(path.string()));
    EXPECT_EQ(ini.ReadString("Somebody Else", "Key", ""), "Value");
    EXPECT_EQ(ini.ReadInteger(MainSection, "IniVersion", 0), 2);
}

TEST_F(SettingsOnDisk, ASaveKeepsTheProgramsSectionsWhereTheyWere) {
    // The user's own sections after and between the program's: a save that moved the program's
    // sections behind them could push them past what the next start reads.
    const fs::path path = folder_ / "quantora.ini";
    Put(path,
        "[Quantora]\nIniVersion=2\n[IndexTabs]\n001=Length\n[Length]\nValue=1\n"
        "[Notes]\nK=v\n[CustomCategories]\nCount=1\nCustom001=Foo\n[Foo]\nValue=2\n"
        "[tb_Toolbar]\nDockedTo=Top\n[Last]\nK=w\n");
    TSession session;
    Start(session, path.string());
    ASSERT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
              TSaveResult::Saved);
    TIniFile saved;
    ASSERT_TRUE(saved.Load(path.string()));
    const std::vector<std::string> sections = saved.Sections();
    // Only the first eight sections are compared, and the order of the existing ones must not
    // change. "Notes" stays between the program's sections, and "Last" stays after the toolbar.
    const std::vector<std::string> head(sections.begin(), sections.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"Quantora", "IndexTabs", "Length", "Notes",
                                              "CustomCategories", "Foo", "tb_Toolbar", "Last"}));
    // "Foo" is a custom category and still holds its value after the save.
    EXPECT_EQ(saved.ReadString("Foo", "Value", ""), "2");
}

// In both cases Load returns true but reports Truncated. SaveConfig then fails and leaves every
// byte of the file as it was.
TEST_F(SettingsOnDisk, AFileNotReadToItsEndIsNeverWritten) {
    const fs::path path = folder_ / "quantora.ini";
    TSession session;
    session.Load(TIniFile{});
    session.Config.Precision = 9;
    // A line longer than the reader takes, and a file larger than it reads: either would be
    // lost by a save.
    const std::string longLine =
        "[Quantora]\nPrecision=2\n[Notes]\nK=" + std::string(TIniLimits{}.LineBytes, 'x') + "\n";
    std::string largeFile = "[Quantora]\nPrecision=2\n[Notes]\n";
    // Comment lines of about a thousand bytes are added until the file is bigger than FileBytes.
    // The "[Late]" section then lies beyond what is read.
    while (largeFile.size() <= TIniLimits{}.FileBytes) {
        largeFile += "; " + std::string(1000, 'y') + "\n";
    }
    largeFile += "[Late]\nK=z\n";
    for (const std::string* bytes :
         std::initializer_list<const std::string*>{&longLine, &largeFile}) {
        Put(path, *bytes);
        TIniFile ini;
        ASSERT_TRUE(ini.Load(path.string()));
        EXPECT_TRUE(ini.Truncated());
        EXPECT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
                  TSaveResult::Failed);
        EXPECT_EQ(Contents(path), *bytes);
    }
    // Only the settings file is in the folder, so a failed save leaves no other file behind.
    EXPECT_EQ(testing::FileNames(folder_), std::vector<std::string>{"quantora.ini"});
}

TEST_F(SettingsOnDisk, ASaveThatWouldCrossTheReadersLimitsIsRefusedAndKeepsTheFile) {
    const fs::path path = folder_ / "quantora.ini";
    // As many sections as the reader takes, the program's own first: read whole, but the
    // sections a save adds would push the last ones past the limit.
    std::string file = "[Quantora]\nPrecision=2\n";
    // The main section plus Sections - 1 others reaches the section limit exactly, so the file
    // reads whole.
    for (std::size_t s = 1; s < TIniLimits{}.Sections; ++s) {
        file += "[Other " + std::to_string(s) + "]\n";
    }
    Put(path, file);
    TSession session;
    Start(session, path.string());
    ASSERT_EQ(session.Config.Precision, 2);
    session.Config.Precision = 9;
    // The save would push sections past the limit, so it is refused as TooLarge rather than
    // Failed.
    EXPECT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
              TSaveResult::TooLarge);
    EXPECT_EQ(Contents(path), file);
    EXPECT_EQ(testing::FileNames(folder_), std::vector<std::string>{"quantora.ini"});
    // The message for the user names the file's path in double quotes.
    EXPECT_NE(TooLargeSettingsText(path.string()).find("\"" + path.string() + "\""),
              std::string::npos);
}

TEST_F(SettingsOnDisk, AFifoAsTheSettingsFileIsNeverWaitedOnNorReplaced) {
    const fs::path path = folder_ / "quantora.ini";
    // If a save opened the FIFO to read it, this test would block.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    TSession session;
    session.Load(TIniFile{});
    EXPECT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
              TSaveResult::Failed);
    // The path is still a FIFO, so it was not replaced by a regular file either.
    EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
}

// ---- Who else may write where the file lives ----

TEST_F(SettingsOnDisk, AProgramFolderOthersMayWriteToIsNotUsed) {
    const fs::path bin = folder_ / "bin";
    fs::create_directories(bin);
    const std::string program = (bin / "quantora").string();
    const TSettingsEnvironment environment{"/xdg", "/home/u", ""};
    const std::string beside = (bin / "quantora.ini").string();
    const std::string userFile = "/xdg/Quantora/quantora.ini";
    Put(bin / "quantora.ini", "[Quantora]\n");
    // The folder is 0755, writable only by its owner, so the file beside the program is used.
    fs::permissions(bin, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(SettingsFileLocation(program, environment).WritePath, beside);

    // Group write, others write, and others write with the sticky bit each turn the copy away from
    // the program's folder. Each permission is removed again before the next one is tried.
    for (const fs::perms shared : {fs::perms::group_write, fs::perms::others_write,
                                   fs::perms::others_write | fs::perms::sticky_bit}) {
        fs::permissions(bin, shared, fs::perm_options::add);
        EXPECT_EQ(SettingsFileLocation(program, environment).WritePath, userFile);
        fs::permissions(bin, shared, fs::perm_options::remove);
    }
    EXPECT_EQ(SettingsFileLocation(program, environment).WritePath, beside);
}

TEST_F(SettingsOnDisk, ASettingsFileOfAnotherAccountBesideTheProgramIsNotUsed) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another account needs root";
    }
    // The folder and the planted files belong to root here, since the test runs only as root.
    const std::string program = (folder_ / "quantora").string();
    const TSettingsEnvironment environment{"/xdg", "/home/u", ""};
    constexpr uid_t Nobody = 65534;
    // The program's own file, a link in its place, and the standard file.
    for (const char* name : {"quantora.ini", "link", FallbackIniName}) {
        SCOPED_TRACE(name);
        const fs::path planted = folder_ / (std::string(name) == "link" ? "quantora.ini" : name);
        if (std::string(name) == "link") {
            fs::create_symlink(folder_ / "victim.txt", planted);
        } else {
            Put(planted, "[Quantora]\nCalcProgram=/tmp/evil\n");
        }
        // lchown changes the owner of the link itself, not its target.
        ASSERT_EQ(lchown(planted.c_str(), Nobody, Nobody), 0);
        const TSettingsLocation location = SettingsFileLocation(program, environment);
        // A file owned by another account is neither written nor read: both paths go to the user's
        // folder.
        EXPECT_EQ(location.WritePath, "/xdg/Quantora/quantora.ini");
        EXPECT_EQ(location.ReadPath, location.WritePath);
        // Given back to root, the running user, the same file is used again.
        ASSERT_EQ(lchown(planted.c_str(), 0, 0), 0);
        EXPECT_EQ(SettingsFileLocation(program, environment).WritePath,
                  (folder_ / "quantora.ini").string());
        fs::remove(planted);
    }
}

TEST_F(SettingsOnDisk, AFailedSaveKeepsThePreviousFile) {
    const fs::path path = folder_ / "quantora.ini";
    TSession session;
    session.Load(TIniFile{});
    session.Config.Precision = 2;
    ASSERT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
              TSaveResult::Saved);
    const std::string saved = Contents(path);

    session.Config.Precision = 9;
    {
        // Writes past 64 bytes fail while this guard lives, which ends at the closing brace.
        const testing::TFileSizeLimit full(64);  // the disk fills up during the write
        EXPECT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
                  TSaveResult::Failed);
    }
    // The file from the successful save is still whole.
    EXPECT_EQ(Contents(path), saved);

    // A settings "file" that cannot be read is not replaced.
    const fs::path folderInstead = folder_ / "folder.ini";
    fs::create_directory(folderInstead);
    // A folder stands at the settings path; the save fails and the folder stays.
    EXPECT_EQ(
        SaveConfig(folderInstead.string(), session.Config, session.Categories, session.State, "."),
        TSaveResult::Failed);
    EXPECT_TRUE(fs::is_directory(folderInstead));

    // A folder nobody may write into, root included.
    EXPECT_EQ(SaveConfig("/proc/quantora-settings/quantora.ini", session.Config, session.Categories,
                         session.State, "."),
              TSaveResult::Failed);

    // The next start reads the old settings.
    TSession next;
    // After all three failures, the last successful save is what is read.
    Start(next, path.string());
    EXPECT_EQ(next.Config.Precision, 2);
}

TEST_F(SettingsOnDisk, ASaveIntoAReadOnlyFolderKeepsThePreviousFile) {
    const fs::path path = folder_ / "quantora.ini";
    Put(path, "[Quantora]\nPrecision=2\n");
    // The folder becomes read-only for its owner. An account that can still create files there,
    // such as root, cannot run the check.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream(folder_ / "probe")) {
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    TSession session;
    session.Load(TIniFile{});
    EXPECT_EQ(SaveConfig(path.string(), session.Config, session.Categories, session.State, "."),
              TSaveResult::Failed);
    // The save fails and the existing file keeps its bytes.
    EXPECT_EQ(Contents(path), "[Quantora]\nPrecision=2\n");
}

// ---- A file written on Windows: Windows-1252, CR LF, DecimalChar "," ----

const std::string WindowsSample =
    std::string(QUANTORA_TEST_DATA) + "/settings/windows-1252-crlf.ini";

// The sample is stored in Windows-1252, so after loading, "ä", "ö" and "€" appear as UTF-8.
// "Währung" is a custom category with five custom units, and it is the first tab.
void ExpectWindowsSampleLoaded(TSession& session) {
    const TCategories& categories = session.Categories;
    EXPECT_EQ(session.Config.ViewType, TViewType::Fixed);
    EXPECT_EQ(session.Config.Precision, 2);
    EXPECT_EQ(session.Config.FindStyle, TFindStyle::StartOfName);
    EXPECT_EQ(session.Config.CalcProgram, "C:\\Programme\\Rechner\\calc.exe");
    EXPECT_EQ(session.State.ActiveCategory, "W\xC3\xA4hrung");
    EXPECT_EQ(session.State.Font1, (TFontData{"Verdana", 10, true, false, SystemWindowTextColor}));
    EXPECT_EQ(session.State.Font2, (TFontData{"Tahoma", 8, false, true, 8388608}));
    EXPECT_EQ(session.State.PressureInType, TPressureType{1});
    EXPECT_EQ(session.State.Toolbar.DockedTo, TDockedTo::Top);
    EXPECT_EQ(categories.Tabs.Text(0), "W\xC3\xA4hrung");
    EXPECT_EQ(categories.Tabs.Text(1), "Length");

    // FindCategory returns -1 for a name it does not know.
    const int money = categories.FindCategory("W\xC3\xA4hrung");
    ASSERT_NE(money, -1);
    const TUnits& currency = categories.Item(money);
    EXPECT_TRUE(currency.Custom);
    ASSERT_EQ(currency.Count(), 5);
    struct Expected {
        const char* name;
        long double factor;
        const char* basedOn;
    };
    for (const Expected& e : {Expected{"D-Mark", 1.95583L, "Euro"}, Expected{"Euro", 1, ""},
                              Expected{"Pfennig", 195.583L, "D-Mark"},
                              Expected{"Schilling (\xC3\xB6S)", 13.7603L, "Euro"},
                              Expected{"Cent (\xE2\x82\xAC)", 100, "Euro"}}) {
        const int position = currency.FindUnit(e.name);
        ASSERT_NE(position, -1) << e.name;
        // The factors are compared exactly as long doubles, so they must parse with no rounding
        // loss.
        EXPECT_EQ(currency.Unit(position).Factor, e.factor) << e.name;
        EXPECT_EQ(currency.Unit(position).BasedOn, e.basedOn) << e.name;
        EXPECT_TRUE(currency.Unit(position).Custom) << e.name;
    }
    EXPECT_EQ(currency.Recent, (TRecent{"10", "Euro", "D-Mark"}));

    const TUnits& length = session.Category("Length");
    EXPECT_EQ(length.Unit(length.FindUnit("Elle")).Factor, 1.63934426229508L);
    EXPECT_EQ(length.Unit(length.FindUnit("Klafter")).Factor, 0.527426160337553L);
    // A recent value keeps the comma from the file as text; it is not converted.
    EXPECT_EQ(length.Recent, (TRecent{"3,5", "Elle", "meter"}));
    EXPECT_EQ(categories.Item(categories.FindCategory("Fractions")).Recent,
              (TRecent{"0,375", "", "1/8"}));
}

TEST_F(SettingsOnDisk, AFileWrittenOnWindowsLoadsUnderEitherSeparator) {
    const std::string bytes = Contents(WindowsSample);
    // The sample is not valid UTF-8 and uses CR LF line ends, so the test really goes through the
    // conversion.
    ASSERT_FALSE(IsValidUtf8(bytes));
    ASSERT_NE(bytes.find("\r\n"), std::string::npos);
    // The same expectations hold whichever decimal character is passed to Load.
    for (const char* decimalChar : {".", ","}) {
        SCOPED_TRACE(decimalChar);
        TSession session;
        Start(session, WindowsSample, decimalChar);
        ExpectWindowsSampleLoaded(session);
    }
}

// After a save, the file is UTF-8 and names "." as its DecimalChar. Reading it again gives the
// same config, state, tab order and category data as the Windows original.
TEST_F(SettingsOnDisk, AFileWrittenOnWindowsSurvivesASaveAndALoad) {
    const fs::path path = folder_ / "quantora.ini";
    fs::copy_file(WindowsSample, path);
    TSession first;
    Start(first, path.string());
    ASSERT_EQ(SaveConfig(path.string(), first.Config, first.Categories, first.State, "."),
              TSaveResult::Saved);
    const std::string saved = Contents(path);
    EXPECT_TRUE(IsValidUtf8(saved));
    EXPECT_NE(saved.find("DecimalChar=.\n"), std::string::npos);

    TSession second;
    Start(second, path.string());
    ExpectWindowsSampleLoaded(second);
    EXPECT_EQ(second.Config, first.Config);
    EXPECT_EQ(second.State, first.State);
    EXPECT_EQ(second.Categories.Tabs.Texts(), first.Categories.Tabs.Texts());
    ASSERT_EQ(second.Categories.Count(), first.Categories.Count());
    // Categories are numbered from 1 to Count().
    for (int c = 1; c <= first.Categories.Count(); ++c) {
        const TUnits& a = first.Categories.Item(c);
        const TUnits& b = second.Categories.Item(c);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.UnitNames, a.UnitNames);
        EXPECT_EQ(b.Recent, a.Recent);
    }
}

}  // namespace
}  // namespace quantora
