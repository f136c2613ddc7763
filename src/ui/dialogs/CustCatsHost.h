// SPDX-License-Identifier: GPL-3.0-or-later
// What Custom Categories asks of the main window: all that Custom Units asks, which it opens
// over itself, and fitting the Category button to the names after it adds or renames one.
#pragma once

#include "ui/dialogs/CustUnitsHost.h"

namespace quantora {

class TCustCatsHost : public TCustUnitsHost {
  public:
    // Re-fits the width of the Category toolbar button to the longest category name.
    virtual void FitCategoryButton() = 0;
};

}  // namespace quantora
