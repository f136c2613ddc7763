// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the controls: the halves share the width, the lists fill the height.
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include "ui/common/QtBridge.h"
#include "ui/window/Main.h"
#include "ui/window/MainLayout.h"

namespace quantora {

void Tfrm_Main::On_Resize() {
    TLayoutInput in;
    in.Width = pan->width();
    in.Height = pan->height();
    in.EditHeight = txt_In->sizeHint().height();
    in.ComboHeight = cmb_PressureIn->sizeHint().height();
    // The compound reading takes the row of the target's pressure selector, which its
    // categories have not.
    in.ComboVisible = !cmb_PressureIn->isHidden() || !lab_Compound->isHidden();
    in.ShowAllResults = config_.ShowAllResults;
    in.ScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_In);
    in.Scale = Scaled(960) / 960.0;
    const TLayout out = ComputeLayout(in);
    txt_In->setGeometry(out.In);
    txt_Out->setGeometry(out.Out);
    ico_Arrow->setGeometry(out.Arrow);
    list_In->setGeometry(out.ListIn);
    list_Out->setGeometry(out.ListOut);
    cmb_PressureIn->setGeometry(out.ComboIn);
    cmb_PressureOut->setGeometry(out.ComboOut);
    lab_Compound->setGeometry(out.ComboOut);
    lab_Fractions->setGeometry(out.Fractions);
    list_In->setColumnWidth(0, out.InUnitColumn);
    list_Out->setColumnWidth(0, out.OutUnitColumn);
    list_Out->setColumnWidth(1, out.OutValueColumn);
    list_Out->setColumnHidden(1, out.OutValueColumn == 0);
}

void Tfrm_Main::LayoutWindow() {
    On_Resize();
}

void Tfrm_Main::FitIndexTabs() {
    cat_Select->setFixedHeight(QFontMetrics(cat_Select->font()).height() + Scaled(9));
}

void Tfrm_Main::FitCategoryButton() {
    const QFontMetrics metrics(cmd_Category->font());
    int widest = 0;
    for (const std::string& name : categories_.Names) {
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(name)));
    }
    // The drop-down arrow is drawn beside the caption here, so its width comes on top.
    const int arrow = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, cmd_Category);
    cmd_Category->setFixedWidth(widest + Scaled(20) + arrow);
}

}  // namespace quantora
