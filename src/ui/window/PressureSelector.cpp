// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/PressureSelector.h"

#include <QComboBox>

#include "settings/SettingsFile.h"

namespace quantora {

std::optional<TPressureType> SelectedPressureType(const QComboBox& selector) {
    // An entry's index is cast straight to its type, as the entries follow the stored order; a
    // selector showing no entry reports index -1, which is cast as well.
    return PressureSelection(static_cast<TPressureType>(selector.currentIndex()));
}

void SelectPressureType(QComboBox& selector, std::optional<TPressureType> type) {
    // Index -1 leaves the selector showing no entry.
    selector.setCurrentIndex(type ? static_cast<int>(*type) : -1);
}

}  // namespace quantora
