// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/MainLayout.h"

#include <cmath>

namespace quantora {
namespace {

// Scales a design pixel count and rounds it: 30 at scale 1.25 gives 37.5, which rounds to 38.
int Px(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

}  // namespace

// At scale 1: an edit of 300 gives 270; an edit of 220 gives 200, the least width; an edit of 150,
// narrower than that, gives 150.
int ListWidth(int editWidth, double scale) {
    const int narrower = editWidth - Px(30, scale);
    const int least = Px(200, scale);
    if (narrower >= least) {
        return narrower;
    }
    return editWidth > least ? least : editWidth;
}

TLayout ComputeLayout(const TLayoutInput& in) {
    const double s = in.Scale;
    const int margin = Px(8, s);
    const int arrow = Px(32, s);
    const int gap = Px(6, s);
    TLayout out;

    // At width 600 and scale 1: (600 - 32 - 32) / 2 = 268 per edit. Out then starts at 324.
    const int editWidth = (in.Width - 4 * margin - arrow) / 2;
    out.In = QRect(margin, margin, editWidth, in.EditHeight);
    out.Out = QRect(in.Width - editWidth - margin, margin, editWidth, in.EditHeight);

    // The arrow sits centred between the edits; a half pixel goes to the even neighbour.
    const int inRight = out.In.x() + out.In.width();
    // With In ending at 276 and Out starting at 324, (276 + 324 - 32) / 2 places the arrow at 284.
    const int arrowLeft = static_cast<int>(std::nearbyint((inRight + out.Out.x() - arrow) / 2.0));
    out.Arrow = QRect(arrowLeft, margin + (in.EditHeight - arrow) / 2, arrow, arrow);

    const int listWidth = ListWidth(editWidth, s);
    int listTop = margin + in.EditHeight + gap;
    out.ComboIn = QRect(inRight - listWidth, listTop, listWidth, in.ComboHeight);
    out.ComboOut = QRect(out.Out.x() + editWidth - listWidth, listTop, listWidth, in.ComboHeight);
    // The combo row pushes the lists down only when something is shown in it.
    if (in.ComboVisible) {
        listTop += in.ComboHeight + gap;
    }
    const int listHeight = in.Height - listTop - margin;
    out.ListIn = QRect(inRight - listWidth, listTop, listWidth, listHeight);
    out.ListOut = QRect(out.ComboOut.x(), listTop, listWidth, listHeight);
    out.Fractions = QRect(margin, listTop, editWidth, listHeight);

    // The unit column leaves room for the scroll bar plus four scaled pixels. With all results
    // shown, the unit and value columns split that width equally.
    const int allowance = in.ScrollBarWidth + Px(4, s);
    out.InUnitColumn = listWidth - allowance;
    if (in.ShowAllResults) {
        out.OutUnitColumn = (listWidth - allowance) / 2;
        out.OutValueColumn = out.OutUnitColumn;
    } else {
        out.OutUnitColumn = out.InUnitColumn;
        out.OutValueColumn = 0;
    }
    return out;
}

}  // namespace quantora
