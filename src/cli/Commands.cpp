// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"

#include <array>
#include <cstring>
#include <ios>
#include <istream>
#include <ostream>
#include <string_view>

#include "catalogue/UnitDefinition.h"
#include "cli/Cli.h"
#include "cli/LineReader.h"
#include "cli/UnitNames.h"
#include "engine/Compound.h"
#include "engine/ConvertValue.h"
#include "engine/Dump.h"
#include "engine/Format.h"
#include "engine/Input.h"

namespace quantora::cli {
namespace {

[[nodiscard]] int StatusOf(bool converted) {
    return converted ? ExitOk : ExitConversionError;
}

// One conversion named by texts, as `convert` and each line of `batch` give it.
[[nodiscard]] bool ConvertNamed(TSession& session, std::string_view category, std::string_view from,
                                std::string_view to, const std::string& input,
                                std::string& output) {
    const int position = session.CategoryNamed(category);
    const int source = session.SourcePosition(position, from);
    const int target = session.UnitPosition(position, to);
    return ConvertValue(session.Context, position, input, source, target, output);
}

// The compound reading of a conversion that succeeded; throws UsageError when its target unit
// has none.
[[nodiscard]] std::string CompoundOutput(const TSession& session, int category,
                                         const std::string& input, int source, int target) {
    int part = -1;
    if (CompoundPairOf(session.Categories.Item(category), target, part) == nullptr) {
        throw UsageError(
            "--compound needs a TO of feet and inches, pounds and ounces, stone (UK) "
            "and pounds, hours, minutes and seconds, or degrees, minutes and seconds");
    }
    return CompoundReading(session.Context, category, input, source, target, session.InchFractions);
}

constexpr std::size_t BatchFieldCount = 4;

// Spreadsheets start the text they save as "CSV UTF-8" with a byte order mark.
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

// The fields of a batch line, split at tabs as views into the line; a line ended by CR LF loses
// its CR. False unless there are exactly four.
[[nodiscard]] bool SplitFields(std::string_view line,
                               std::array<std::string_view, BatchFieldCount>& fields) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::size_t count = 0;
    for (;;) {
        const std::size_t tab = line.find('\t');
        if (count == fields.size()) {
            return false;
        }
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) {
            return count == fields.size();
        }
        line.remove_prefix(tab + 1);
    }
}

// The next line of the batch input; an input that cannot be read (a folder, a closed
// descriptor) is a usage error, not an end.
[[nodiscard]] bool NextLine(TLineReader& lines, std::string_view& line) {
    try {
        return lines.Next(line);
    } catch (const std::ios_base::failure& error) {
        throw UsageError(std::string("the input cannot be read: ") +
                         std::strerror(error.code().value()));
    }
}

}  // namespace

int RunCategories(TSession& session, const TArguments& /*none*/, TStreams streams) {
    for (const std::string& name : session.Categories.Tabs.Texts()) {
        streams.Out << name << "\n";
    }
    return ExitOk;
}

int RunUnits(TSession& session, const TArguments& arguments, TStreams streams) {
    const int category = session.CategoryNamed(arguments[0]);
    for (const std::string& name : session.Categories.Item(category).UnitNames) {
        streams.Out << name << "\n";
    }
    return ExitOk;
}

int ConvertAndPrint(TSession& session, int category, const std::string& from, const std::string& to,
                    const std::string& input, TStreams streams) {
    std::string output;
    const int source = session.SourcePosition(category, from);
    const int target = session.UnitPosition(category, to);
    const bool converted = ConvertValue(session.Context, category, input, source, target, output);
    if (session.CompoundReading && converted) {
        output = CompoundOutput(session, category, input, source, target);
    }
    streams.Out << output << "\n";
    return StatusOf(converted);
}

int RunConvert(TSession& session, const TArguments& arguments, TStreams streams) {
    // [CATEGORY] FROM TO INPUT: without it, the one category that holds both units.
    const bool named = arguments.size() == 4;
    const std::string& from = arguments[named ? 1 : 0];
    const std::string& to = arguments[named ? 2 : 1];
    const int category = named ? session.CategoryNamed(arguments[0])
                               : CategoryHolding(session.Categories, from, &to);
    return ConvertAndPrint(session, category, from, to, arguments.back(), streams);
}

int RunTable(TSession& session, const TArguments& arguments, TStreams streams) {
    // [CATEGORY] FROM INPUT: without it, the one category that holds the unit.
    const bool named = arguments.size() == 3;
    const std::string& from = arguments[named ? 1 : 0];
    const int category = named ? session.CategoryNamed(arguments[0])
                               : CategoryHolding(session.Categories, from, nullptr);
    const int source = session.SourcePosition(category, from);
    bool allConverted = true;
    const std::vector<std::string> texts =
        ConvertAll(session.Context, category, arguments.back(), source, &allConverted);
    const std::vector<std::string>& names = session.Categories.Item(category).UnitNames;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        streams.Out << names[k] << "\t" << texts[k] << "\n";
    }
    return StatusOf(allConverted);
}

int RunBatch(TSession& session, const TArguments& /*none*/, TStreams streams) {
    bool allConverted = true;
    int lineNumber = 0;
    TLineReader lines(streams.In, streams.Out);
    std::array<std::string_view, BatchFieldCount> fields;
    std::string input;
    std::string output;
    for (std::string_view line; NextLine(lines, line) && streams.Out;) {
        ++lineNumber;
        if (lineNumber == 1 && line.starts_with(ByteOrderMark)) {
            line.remove_prefix(ByteOrderMark.size());
        }
        bool converted = false;
        try {
            if (lines.LineTooLong()) {
                throw UsageError("the line is longer than " +
                                 std::to_string(TLineReader::MaxLineBytes) + " bytes");
            }
            if (!SplitFields(line, fields)) {
                throw UsageError("expected CATEGORY<TAB>FROM<TAB>TO<TAB>INPUT");
            }
            input.assign(fields[3]);
            converted = ConvertNamed(session, fields[0], fields[1], fields[2], input, output);
        } catch (const UsageError& error) {
            // The line gets its error text; the run goes on.
            output = error.what();
            streams.Err << "quantora-cli: line " << lineNumber << ": " << error.what() << "\n";
            if (!error.Hint.empty()) {
                streams.Err << error.Hint << "\n";
            }
        }
        output.push_back('\n');
        streams.Out.write(output.data(), static_cast<std::streamsize>(output.size()));
        allConverted = allConverted && converted;
    }
    return StatusOf(allConverted);
}

int RunInfo(TSession& session, const TArguments& arguments, TStreams streams) {
    // [CATEGORY] UNIT: without it, the one category that holds the unit.
    const std::string& unit = arguments.back();
    const int category = arguments.size() == 2 ? session.CategoryNamed(arguments[0])
                                               : CategoryHolding(session.Categories, unit, nullptr);
    const int position = session.UnitPosition(category, unit);
    streams.Out << UnitDefinitionText(session.Categories.Item(category), position + 1) << "\n";
    return ExitOk;
}

int RunEval(TSession& session, const TArguments& arguments, TStreams streams) {
    long double value = 0;
    if (!EvaluateInput(session.Parser, arguments[0], value)) {
        streams.Out << "invalid or incomplete expression\n";
        return ExitConversionError;
    }
    streams.Out << FormatAuto(value, session.Context.Format.DecimalChar) << "\n";
    return ExitOk;
}

int RunDump(TSession& session, const TArguments& /*none*/, TStreams streams) {
    DumpCatalogue(session.Categories, session.DumpValues, session.Context.Format.DecimalChar,
                  streams.Out);
    return ExitOk;
}

}  // namespace quantora::cli
