// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens: the stored bounds, moved and shrunk as far as needed to lie on a
// screen, so a file written on a larger desktop (or edited by hand) never hides the window.
#pragma once

#include <vector>

namespace quantora {

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TBounds&) const = default;
};

// `stored` fitted into the available area of one of `screens` (the primary one first): the
// screen it overlaps most, or the primary one when it overlaps none. It keeps its place and
// size when it lies wholly on that screen; otherwise it is shrunk to the screen (never below the
// window's minimum size) and moved just far enough to lie on it. No screens: `stored` as it is.
[[nodiscard]] TBounds FitOnScreens(const TBounds& stored, const std::vector<TBounds>& screens,
                                   int minimumWidth, int minimumHeight);

}  // namespace quantora
