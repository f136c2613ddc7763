// SPDX-License-Identifier: GPL-3.0-or-later
// `quantora-cli --settings FILE`: a settings file's preferences, custom data and category order.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "CliRunner.h"
#include "settings/TempFolder.h"

namespace quantora {
namespace {

namespace fs = std::filesystem;
using testing::Contents;
using testing_support::RunQuantoraCli;
using testing_support::TCliRun;

// Written on Windows: Windows-1252, CR LF, DecimalChar ",", Fixed with 2 decimals, the custom
// category "Währung" first in the category order, custom units in it and in Length.
const std::string WindowsSample =
    std::string(QUANTORA_TEST_DATA) + "/settings/windows-1252-crlf.ini";

struct Case {
    std::vector<std::string> arguments;
    std::string out;
};

void ExpectRuns(const Case& c, const std::string& locale = "C") {
    std::vector<std::string> arguments{"--settings", WindowsSample};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const TCliRun run = RunQuantoraCli(arguments, "", locale);
    EXPECT_EQ(run.Out, c.out) << c.arguments.front() << " " << c.arguments.back();
    EXPECT_EQ(run.Status, 0) << run.Err;
}

TEST(SettingsOption, EveryCustomUnitOfAWindowsFileConverts) {
    const Case cases[] = {
        {{"units", "W\xC3\xA4hrung"},
         "Cent (\xE2\x82\xAC)\nD-Mark\nEuro\nPfennig\nSchilling (\xC3\xB6S)\n"},
        // The file's Fixed format with 2 decimals.
        {{"table", "w\xC3\xA4hrung", "Euro", "1"},
         "Cent (\xE2\x82\xAC)\t100.00\nD-Mark\t1.96\nEuro\t1.00\nPfennig\t195.58\n"
         "Schilling (\xC3\xB6S)\t13.76\n"},
        {{"convert", "W\xC3\xA4hrung", "D-Mark", "Pfennig", "1"}, "100.00\n"},
        {{"convert", "W\xC3\xA4hrung", "Schilling (\xC3\xB6S)", "Cent (\xE2\x82\xAC)", "13.7603"},
         "100.00\n"},
        // Options override the file's preferences.
        {{"convert", "Length", "Elle", "meter", "1", "--precision", "6"}, "0.610000\n"},
        {{"convert", "Length", "Klafter", "meter", "1", "--format", "auto"}, "1.896\n"},
        {{"convert", "Length", "meter", "Klafter", "1.896", "--format=auto"}, "1\n"},
    };
    for (const Case& c : cases) {
        ExpectRuns(c);
    }
}

TEST(SettingsOption, ReadsTheCategoryOrderAndTheSeparatorsStayTheLocales) {
    const TCliRun run = RunQuantoraCli({"categories", "--settings", WindowsSample});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out.substr(0, run.Out.find("\n", run.Out.find("\n") + 1) + 1),
              "W\xC3\xA4hrung\nLength\n");
    // Under a decimal comma the same file's factors are read the same.
    ExpectRuns({{"convert", "W\xC3\xA4hrung", "Euro", "D-Mark", "10", "--decimal-char", ",",
                 "--thousands-char", "."},
                "19,56\n"});
}

using SettingsOptionFiles = testing::TTempFolderTest;

TEST_F(SettingsOptionFiles, TheFileIsNeverWritten) {
    const fs::path copy = folder_ / "quantora.ini";
    fs::copy_file(WindowsSample, copy);
    const auto before = fs::last_write_time(copy);
    const TCliRun run =
        RunQuantoraCli({"--settings", copy.string(), "convert", "Length", "meter", "foot", "1"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Contents(copy), Contents(WindowsSample));
    EXPECT_EQ(fs::last_write_time(copy), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

TEST_F(SettingsOptionFiles, AFileThatCannotBeReadIsAUsageError) {
    for (const std::string& file : {(folder_ / "missing.ini").string(), folder_.string()}) {
        const TCliRun run = RunQuantoraCli({"--settings", file, "categories"});
        EXPECT_EQ(run.Status, 2) << file;
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("cannot read the settings file"), std::string::npos) << run.Err;
    }
    const TCliRun run = RunQuantoraCli({"categories", "--settings="});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("--settings needs a file"), std::string::npos) << run.Err;
}

TEST_F(SettingsOptionFiles, AFifoIsRefusedWithoutWaitingOnIt) {
    const fs::path fifo = folder_ / "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {fifo.string(), std::string("/dev/zero")}) {
        const TCliRun run = RunQuantoraCli({"--settings", file, "categories"});
        EXPECT_EQ(run.Status, 2) << file;
        EXPECT_NE(run.Err.find("cannot read the settings file"), std::string::npos) << run.Err;
    }
}

TEST_F(SettingsOptionFiles, AFileLargerThanTheReaderTakesIsUsedAndSaidOnce) {
    const fs::path file = folder_ / "large.ini";
    std::ofstream(file, std::ios::binary)
        << "[Quantora]\nIniVersion=2\n[Length]\nCustomCount=1\nCustom001Name=pace\n"
           "Custom001Data=1.3\n[Notes]\nK="
        << std::string(100000, 'x') << "\n";
    const std::string before = Contents(file);
    const TCliRun run = RunQuantoraCli({"--settings", file.string(), "units", "Length"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Out.find("pace\n"), std::string::npos);
    const std::string said = "quantora-cli: The settings file \"" + file.string() +
                             "\" is larger than Quantora reads. Quantora uses the part it has "
                             "read and leaves the file as it is, so nothing in it is lost.\n";
    EXPECT_EQ(run.Err, said);
    EXPECT_EQ(Contents(file), before);
}

TEST_F(SettingsOptionFiles, AStoredFactorOfZeroGivesTheConvertersErrorText) {
    const fs::path file = folder_ / "zero.ini";
    std::ofstream(file, std::ios::binary)
        << "[Quantora]\nIniVersion=2\n[Length]\nCustomCount=1\nCustom001Name=void\n"
           "Custom001Data=0\n";
    const TCliRun run =
        RunQuantoraCli({"--settings", file.string(), "convert", "Length", "void", "meter", "1"});
    EXPECT_EQ(run.Status, 1) << run.Out << run.Err;
    EXPECT_EQ(run.Out, "result too large\n");
}

TEST_F(SettingsOptionFiles, ADamagedFileIsReadAsFarAsItMakesSense) {
    const fs::path file = folder_ / "damaged.ini";
    std::ofstream(file, std::ios::binary)
        << "[Quantora]\nIniVersion=2\nPressureInType=1\nPressureOutType=7\n"
           "[CustomCategories]\nCount=999999\nCustom001=Quantora\nCustom002=Good\n"
           "[Good]\nCustomCount=3\nCustom001Name=base\nCustom001Data=1\n"
           "Custom002Name=half\nCustom002Data=abc\nCustom003Name=double\nCustom003Data=0.5\n"
        << std::string(5000, '\xFF') << "\n[Length\n";
    TCliRun run = RunQuantoraCli({"--settings", file.string(), "units", "Good"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "base\ndouble\n");
    // The stored gauge pressure on the source side; 7 is no pressure type and reads as absolute.
    run = RunQuantoraCli({"--settings", file.string(), "convert", "Pressure", "bar", "bar", "0"});
    const TCliRun gauge =
        RunQuantoraCli({"--pressure-in", "gauge", "convert", "Pressure", "bar", "bar", "0"});
    EXPECT_EQ(run.Out, gauge.Out);
}

TEST_F(SettingsOptionFiles, UnitsAreSortedByTheUsersCollation) {
    const fs::path file = folder_ / "words.ini";
    std::ofstream(file, std::ios::binary)
        << "[Quantora]\nIniVersion=2\n[CustomCategories]\nCount=1\nCustom001=W\xC3\xB6rter\n"
           "[W\xC3\xB6rter]\nCustomCount=5\n"
           "Custom001Name=Zucker\nCustom001Data=1\nCustom002Name=\xC3\x96l\nCustom002Data=2\n"
           "Custom003Name=Apfel\nCustom003Data=3\nCustom004Name=\xC3\x84rger\nCustom004Data=4\n"
           "Custom005Name=\xC3\x89"
           "b\xC3\xA8ne\nCustom005Data=5\n";
    const std::vector<std::string> arguments{"--settings", file.string(), "units", "W\xC3\xB6rter"};
    EXPECT_EQ(RunQuantoraCli(arguments, "", "de_DE.UTF-8").Out,
              "Apfel\n\xC3\x84rger\n\xC3\x89"
              "b\xC3\xA8ne\n\xC3\x96l\nZucker\n");
    EXPECT_EQ(RunQuantoraCli(arguments, "", "sv_SE.UTF-8").Out,
              "Apfel\n\xC3\x89"
              "b\xC3\xA8ne\nZucker\n\xC3\x84rger\n\xC3\x96l\n");
}

TEST_F(SettingsOptionFiles, StoredPressureTypesConvertAsTheWindowsSelectors) {
    struct PressureCase {
        std::string in;
        std::string out;
        std::vector<std::string> options;
        std::string result;  // of 0 atmosphere to atmosphere
    };
    // A type other than 0 or 1 leaves the window's selector empty: it differs from either type,
    // and an empty source is no absolute pressure.
    const PressureCase cases[] = {
        {"0", "0", {}, "0\n"},
        {"1", "0", {}, "1\n"},
        {"5", "0", {}, "1\n"},
        {"0", "-3", {}, "-1\n"},
        {"5", "9", {}, "0\n"},
        {"5", "0", {"--pressure-in", "absolute"}, "0\n"},
        {"0", "5", {"--pressure-out", "absolute"}, "0\n"},
    };
    const fs::path file = folder_ / "pressure.ini";
    for (const PressureCase& c : cases) {
        std::ofstream(file, std::ios::binary)
            << "[Quantora]\nPressureInType=" << c.in << "\nPressureOutType=" << c.out << "\n";
        std::vector<std::string> arguments{"--settings", file.string(), "convert", "Pressure",
                                           "atmosphere", "atmosphere",  "0"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const TCliRun run = RunQuantoraCli(arguments);
        EXPECT_EQ(run.Out, c.result) << c.in << " " << c.out << " " << c.options.size();
    }
}

}  // namespace
}  // namespace quantora
