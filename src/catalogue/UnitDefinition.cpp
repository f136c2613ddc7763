// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/UnitDefinition.h"

#include "catalogue/Authorities.h"
#include "registry/Translate.h"

namespace quantora {

std::string AuthorityStandingText(const TAuthority& row) {
    switch (row.Status) {
        case TAuthorityStatus::Exact:
            return FillIn(Translate("UnitDefinition", "exact (%1)"), {row.Source});
        case TAuthorityStatus::Measured:
            return FillIn(Translate("UnitDefinition", "measured (%1)"), {row.Source});
        case TAuthorityStatus::Kept:
            return FillIn(Translate("UnitDefinition", "kept variant: %1"), {row.Source});
        case TAuthorityStatus::None:
            // A source that says so itself ("no authority; traditional value") needs no frame.
            if (row.Source.rfind("no authority", 0) == 0) {
                return row.Source;
            }
            return FillIn(Translate("UnitDefinition", "no authority (%1)"), {row.Source});
        case TAuthorityStatus::Code:
            return row.Source;
    }
    return row.Source;
}

std::string UnitDefinitionText(const TUnits& category, int position) {
    const TUnitEntry& unit = category.Unit(position);
    if (unit.Custom || category.Custom) {
        return unit.BasedOn.empty()
                   ? FillIn(Translate("UnitDefinition", "%1: custom unit"), {unit.Name})
                   : FillIn(Translate("UnitDefinition", "%1: custom unit, based on %2"),
                            {unit.Name, unit.BasedOn});
    }
    const TAuthority* row = FindAuthority(category.Name, unit.Name);
    if (row == nullptr) {
        return FillIn(Translate("UnitDefinition", "%1: no definition known"), {unit.Name});
    }
    if (row->Status == TAuthorityStatus::Code) {
        return unit.Name + ": " + row->Source;
    }
    if (row->In == row->Unit) {
        return FillIn(Translate("UnitDefinition", "%1: base unit of %2, %3"),
                      {unit.Name, category.Name, AuthorityStandingText(*row)});
    }
    return "1 " + unit.Name + " = " + row->Value + " " + row->In + ", " +
           AuthorityStandingText(*row);
}

}  // namespace quantora
