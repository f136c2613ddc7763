// SPDX-License-Identifier: GPL-3.0-or-later
// The pressure selectors' entries as pressure types. A selector lists the types in their stored
// order, so an entry's index is its type's number.
#pragma once

#include <optional>

#include "engine/Converter.h"

class QComboBox;

namespace quantora {

// The type `selector` shows; none while it shows no entry.
std::optional<TPressureType> SelectedPressureType(const QComboBox& selector);

// Shows `type` in `selector`; none shows no entry.
void SelectPressureType(QComboBox& selector, std::optional<TPressureType> type);

}  // namespace quantora
