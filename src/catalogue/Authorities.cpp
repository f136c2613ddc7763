// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Authorities.h"

#include <array>
#include <cstdlib>
#include <map>
#include <utility>

#include "catalogue/AuthorityFiles.h"
#include "registry/Names.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

constexpr std::string_view Header =
    "category\tunit\tvalue\tin\tstatus\ttolerance\tsource\tgnu\tgnu_note";
constexpr std::size_t Columns = 9;

constexpr std::array<std::pair<std::string_view, TAuthorityStatus>, 5> Statuses = {{
    {"exact", TAuthorityStatus::Exact},
    {"measured", TAuthorityStatus::Measured},
    {"kept", TAuthorityStatus::Kept},
    {"none", TAuthorityStatus::None},
    {"code", TAuthorityStatus::Code},
}};

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

bool IsPositiveNumber(const std::string& text) {
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    return !text.empty() && *end == '\0' && value > 0;
}

// A whole number, as the converters' codes are (Angle's "percent grade" is -100).
bool IsCode(const std::string& text) {
    const std::string digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    return !digits.empty() && digits.size() < 6 &&
           digits.find_first_not_of("0123456789") == std::string::npos;
}

// Numbers, the four operations, ^, parentheses and pi; the evaluation is the checks' own.
bool IsExpressionText(const std::string& text) {
    std::string rest = text;
    for (std::size_t at = rest.find("pi"); at != std::string::npos; at = rest.find("pi")) {
        rest.replace(at, 2, " ");
    }
    return !text.empty() && rest.find_first_not_of("0123456789.eE+-*/^() ") == std::string::npos;
}

// What is wrong with a row of the right width, or an empty text.
std::string RowFault(const TAuthority& row, const std::string& status) {
    if (row.Category.empty() || row.Unit.empty()) {
        return "category and unit must not be empty";
    }
    if (row.Source.empty()) {
        return "source must not be empty";
    }
    if (row.Gnu.empty()) {
        return "gnu must be a GNU units expression or '-'";
    }
    if (row.Status == TAuthorityStatus::Measured) {
        if (!IsPositiveNumber(row.Tolerance)) {
            return "a measured value needs a positive relative tolerance, not '" + row.Tolerance +
                   "'";
        }
    } else if (!row.Tolerance.empty()) {
        return "tolerance is only for measured values, this one is " + status;
    }
    if (row.Status == TAuthorityStatus::Code) {
        if (!IsCode(row.Value) || !row.In.empty()) {
            return "a code row has a whole number as its value and nothing in 'in'";
        }
    } else {
        if (!IsExpressionText(row.Value)) {
            return "value '" + row.Value +
                   "' is not an expression of numbers, + - * / ^, parentheses and pi";
        }
        if (row.In.empty()) {
            return "'in' must name the unit the value is given in";
        }
    }
    return {};
}

}  // namespace

std::string_view StatusName(TAuthorityStatus status) {
    for (const auto& [name, value] : Statuses) {
        if (value == status) {
            return name;
        }
    }
    return {};
}

void ReadAuthorityFile(std::string_view file, std::string_view text, TAuthorityTable& table) {
    const std::string fileName(file);
    bool headerSeen = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string where = fileName + ":" + std::to_string(lineNumber) + ": ";
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!IsValidUtf8(line)) {
            table.Errors.push_back(where + "not valid UTF-8");
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            if (line != Header) {
                table.Errors.push_back(where + "the first row must be the header '" +
                                       std::string(Header) + "'");
                return;
            }
            continue;
        }
        std::vector<std::string> cells = SplitCells(line);
        if (cells.size() != Columns) {
            table.Errors.push_back(where + std::to_string(cells.size()) +
                                   " tab-separated cells, the header has 9");
            continue;
        }
        TAuthority row{cells[0], cells[1], cells[2], cells[3], {},        cells[5],
                       cells[6], cells[7], cells[8], fileName, lineNumber};
        bool known = false;
        for (const auto& [name, value] : Statuses) {
            if (cells[4] == name) {
                row.Status = value;
                known = true;
            }
        }
        if (!known) {
            table.Errors.push_back(where + "status '" + cells[4] +
                                   "' is not one of exact, measured, kept, none, code");
            continue;
        }
        if (const std::string fault = RowFault(row, cells[4]); !fault.empty()) {
            table.Errors.push_back(FillIn("%1%2: %3", {where, row.Unit, fault}));
            continue;
        }
        table.Rows.push_back(std::move(row));
    }
    if (!headerSeen) {
        table.Errors.push_back(fileName + ": no header row");
    }
}

TAuthorityTable ReadAuthorityFiles(const std::vector<TAuthorityFile>& files) {
    TAuthorityTable read;
    for (const TAuthorityFile& file : files) {
        ReadAuthorityFile(file.Name, file.Text, read);
    }
    TAuthorityTable result;
    result.Errors = std::move(read.Errors);
    std::map<std::pair<std::string, std::string>, std::size_t> index;
    for (TAuthority& row : read.Rows) {
        const auto [at, added] = index.try_emplace({row.Category, row.Unit}, result.Rows.size());
        if (!added) {
            const TAuthority& first = result.Rows[at->second];
            result.Errors.push_back(row.File + ":" + std::to_string(row.Line) + ": " +
                                    row.Category + " / " + row.Unit + " has a row already at " +
                                    first.File + ":" + std::to_string(first.Line));
            continue;
        }
        result.Rows.push_back(std::move(row));
    }
    return result;
}

namespace {

struct TIndexedTable {
    TAuthorityTable Table;
    std::map<std::pair<std::string, std::string>, std::size_t, std::less<>> Index;
};

const TIndexedTable& CompiledTable() {
    static const TIndexedTable indexed = [] {
        TIndexedTable result{ReadAuthorityFiles(AuthorityFiles()), {}};
        for (std::size_t k = 0; k < result.Table.Rows.size(); ++k) {
            const TAuthority& row = result.Table.Rows[k];
            result.Index.emplace(std::pair{row.Category, row.Unit}, k);
        }
        return result;
    }();
    return indexed;
}

}  // namespace

const TAuthorityTable& TableOfAuthorities() {
    return CompiledTable().Table;
}

const TAuthority* FindAuthority(std::string_view category, std::string_view unit) {
    const TIndexedTable& indexed = CompiledTable();
    const auto at = indexed.Index.find(std::pair{std::string(category), std::string(unit)});
    return at == indexed.Index.end() ? nullptr : &indexed.Table.Rows[at->second];
}

}  // namespace quantora
