// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowPlacement.h"

#include <algorithm>

namespace quantora {
namespace {

// Edges in 64 bits: stored values reach the limits of int.
long long Overlap(long long startA, long long lengthA, long long startB, long long lengthB) {
    const long long start = std::max(startA, startB);
    const long long end = std::min(startA + std::max(lengthA, 0LL), startB + lengthB);
    return std::max(end - start, 0LL);
}

long long OverlapArea(const TBounds& a, const TBounds& b) {
    return Overlap(a.Left, a.Width, b.Left, b.Width) * Overlap(a.Top, a.Height, b.Top, b.Height);
}

// One side: the length shrunk to the screen's (never below `minimum`), the start moved so the
// window lies on the screen; a window wider than the screen starts at its start.
void FitSide(int& start, int& length, int screenStart, int screenLength, int minimum) {
    length = std::max(std::min(length, screenLength), minimum);
    const long long last = static_cast<long long>(screenStart) + screenLength - length;
    start = static_cast<int>(
        std::clamp<long long>(start, screenStart, std::max<long long>(last, screenStart)));
}

}  // namespace

TBounds FitOnScreens(const TBounds& stored, const std::vector<TBounds>& screens, int minimumWidth,
                     int minimumHeight) {
    if (screens.empty()) {
        return stored;
    }
    // The first of equal overlaps wins, so a window on no screen goes to the primary one.
    const TBounds& screen =
        *std::max_element(screens.begin(), screens.end(), [&](const TBounds& a, const TBounds& b) {
            return OverlapArea(stored, a) < OverlapArea(stored, b);
        });
    TBounds fitted = stored;
    FitSide(fitted.Left, fitted.Width, screen.Left, screen.Width, minimumWidth);
    FitSide(fitted.Top, fitted.Height, screen.Top, screen.Height, minimumHeight);
    return fitted;
}

}  // namespace quantora
