// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ValueSources.h"

#include <map>
#include <string_view>
#include <utility>

#include "catalogue/Authorities.h"
#include "catalogue/Catalogue.h"
#include "catalogue/UnitDefinition.h"
#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

bool IsExact(const TAuthority& row) {
    return row.Status == TAuthorityStatus::Exact || row.Status == TAuthorityStatus::Code;
}

std::string TableRow(const TAuthority& row) {
    return "<tr><td>" + Escaped(row.Unit) + "</td><td>1 " + Escaped(row.Unit) + " = " +
           Escaped(row.Value) + " " + Escaped(row.In) + "</td><td>" +
           Escaped(AuthorityStandingText(row)) + "</td></tr>\n";
}

}  // namespace

std::string ValueSourcesHtml(const TCategories& categories, const TAuthorityTable& table) {
    std::map<std::pair<std::string_view, std::string_view>, const TAuthority*> rows;
    for (const TAuthority& row : table.Rows) {
        rows.emplace(std::pair<std::string_view, std::string_view>{row.Category, row.Unit}, &row);
    }
    // The basis is the longest text; the unit's name the shortest.
    const std::string header =
        "<table border=1 cellspacing=0 cellpadding=4 width=100%>\n<tr><th width=20%>" +
        Translate("ValueSources", "Unit") + "</th><th width=30%>" +
        Translate("ValueSources", "Definition") + "</th><th>" + Translate("ValueSources", "Basis") +
        "</th></tr>\n";
    std::string html;
    for (int k = 1; k <= categories.Count(); ++k) {
        const TUnits& category = categories.Item(k);
        std::string lines;
        for (int u = 1; u <= category.Count(); ++u) {
            const auto found = rows.find({category.Name, category.Unit(u).Name});
            if (found != rows.end() && !IsExact(*found->second)) {
                lines += TableRow(*found->second);
            }
        }
        if (!lines.empty()) {
            html.append("<h3>").append(Escaped(category.Name)).append("</h3>\n");
            html.append(header).append(lines).append("</table>\n");
        }
    }
    if (html.empty()) {
        html = "<p>" + Translate("ValueSources", "Every value is exact.") + "</p>\n";
    }
    return html;
}

std::string ValueSourcesHtml() {
    TCategories categories;
    BuildCatalogue(categories);
    return ValueSourcesHtml(categories, TableOfAuthorities());
}

}  // namespace quantora
