// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controls of the converter window go for a given panel size. Pure arithmetic, so the
// rules are checked without a screen; `scale` turns the 96-dpi pixel values into this screen's.
#pragma once

#include <QRect>

namespace quantora {

struct TLayoutInput {
    int Width = 0;   // of the panel
    int Height = 0;  // of the panel
    int EditHeight = 0;
    int ComboHeight = 0;
    bool ComboVisible = false;
    bool ShowAllResults = false;
    int ScrollBarWidth = 0;
    double Scale = 1.0;
};

struct TLayout {
    QRect In, Arrow, Out, ListIn, ListOut, ComboIn, ComboOut, Fractions;
    int InUnitColumn = 0;
    int OutUnitColumn = 0;
    int OutValueColumn = 0;
};

// List width for an edit width: 30 narrower, but at least 200 when the edit allows it.
[[nodiscard]] int ListWidth(int editWidth, double scale = 1.0);

TLayout ComputeLayout(const TLayoutInput& in);

}  // namespace quantora
