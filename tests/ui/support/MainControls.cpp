// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainControls.h"

#include "ui/window/Main.h"

namespace quantora {

// Named as a friend by the window.
struct TMainWindowTestAccess {
    static test::TMainControls Controls(const Tfrm_Main& w) {
        return {w.pan,
                w.txt_In,
                w.ico_Arrow,
                w.txt_Out,
                w.list_In,
                w.list_Out,
                w.cmb_PressureIn,
                w.cmb_PressureOut,
                w.lab_Fractions,
                w.cat_Select,
                w.tb_Toolbar,
                w.cmd_Category,
                w.mnu_InvertConversion,
                w.mnu_ClearText,
                w.mnu_ResetText,
                w.mnu_LocateUnit,
                w.mnu_LocateCategory,
                w.mnu_Preferences,
                w.mnu_Exit,
                w.mnu_EditCut,
                w.mnu_EditCopy,
                w.mnu_EditCopyConv,
                w.mnu_EditPaste,
                w.mnu_CustUnits,
                w.mnu_CustCategories,
                w.mnu_Calc,
                w.mnu_MetricPrefixes,
                w.mnu_Contents,
                w.mnu_About,
                w.act_SortABC,
                w.act_AllResults};
    }
};

namespace test {

TMainControls Controls(const Tfrm_Main& window) {
    return TMainWindowTestAccess::Controls(window);
}

}  // namespace test
}  // namespace quantora
