// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences, Fonts page: the fonts and colours of the text fields and of the category tabs.
#include "ui/dialogs/Setup.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/dialogs/SetupHost.h"

namespace quantora {

// The Fonts page keeps each choice on a sample label: lab_Font1 for text fields and lists,
// lab_Font2 for the category index tabs. Change opens Qt's font dialog, Color a separate colour
// dialog, and Reset applies the host's default font; each change to the first set also restyles
// the Category Order list through ShowFont1InTheOrderList. The colour lives in the label's
// fontColor property beside its font, and Apply reads both back through ChosenFont.
QWidget* Tfrm_Setup::BuildFontsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_Fonts"));
    // Every sample is framed, centred and at least 48 scaled pixels high, so large fonts and
    // colours stay visible.
    const auto sample = [page](const char* name) {
        QLabel* label = MakeLabel(page, name, tr("Sample 123.456"));
        label->setFrameShape(QFrame::StyledPanel);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumHeight(ScaledPixels(page, 48));
        return label;
    };
    lab_Font1 = sample("lab_Font1");
    lab_Font2 = sample("lab_Font2");
    cmd_Reset1 = MakeButton(page, "cmd_Reset1", tr("&Reset"));
    cmd_Font1 = MakeButton(page, "cmd_Font1", tr("&Change..."));
    cmd_Color1 = MakeButton(page, "cmd_Color1", tr("Co&lor..."));
    cmd_Reset2 = MakeButton(page, "cmd_Reset2", tr("R&eset"));
    // Not Alt+H, which is the dialog's Help.
    cmd_Font2 = MakeButton(page, "cmd_Font2", tr("Cha&nge..."));
    cmd_Color2 = MakeButton(page, "cmd_Color2", tr("C&olor..."));
    // The two sets of buttons read alike; a screen reader tells them apart by these names.
    cmd_Reset1->setAccessibleName(tr("Reset the font of text fields and lists"));
    cmd_Font1->setAccessibleName(tr("Change the font of text fields and lists"));
    cmd_Color1->setAccessibleName(tr("Color of text fields and lists"));
    cmd_Reset2->setAccessibleName(tr("Reset the font of the index tabs"));
    cmd_Font2->setAccessibleName(tr("Change the font of the index tabs"));
    cmd_Color2->setAccessibleName(tr("Color of the index tabs"));
    lab_Font1->setAccessibleName(tr("Sample of the font of text fields and lists"));
    lab_Font2->setAccessibleName(tr("Sample of the font of the index tabs"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(MakeHeading(page, "lab_Text", tr("Text Fields and Lists   ")), 0, 0, 1, 3);
    // Each sample spans the three rows of its Reset, Change and Color buttons beside it.
    layout->addWidget(lab_Font1, 1, 0, 3, 1);
    layout->addWidget(cmd_Reset1, 1, 1);
    layout->addWidget(cmd_Font1, 2, 1);
    layout->addWidget(cmd_Color1, 3, 1);
    layout->addWidget(MakeHeading(page, "Label1", tr("Category Selection Index Tabs   ")), 4, 0, 1,
                      3);
    layout->addWidget(lab_Font2, 5, 0, 3, 1);
    layout->addWidget(cmd_Reset2, 5, 1);
    layout->addWidget(cmd_Font2, 6, 1);
    layout->addWidget(cmd_Color2, 7, 1);
    layout->setColumnStretch(0, 1);
    // The empty row after the second group takes the spare height, keeping both groups at the top.
    layout->setRowStretch(8, 1);
    connect(cmd_Font1, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Font1Click);
    connect(cmd_Font2, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Font2Click);
    connect(cmd_Color1, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Color1Click);
    connect(cmd_Color2, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Color2Click);
    connect(cmd_Reset1, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Reset1Click);
    connect(cmd_Reset2, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Reset2Click);
    return page;
}

void Tfrm_Setup::ChooseFont(QLabel* label) {
    bool ok = false;
    // The dialog starts from the label's current font; on Cancel ok stays false and the label
    // keeps it.
    const QFont font = QFontDialog::getFont(&ok, label->font(), this);
    if (ok) {
        SetChosenFont(label, font);
    }
}

// The font comes by value, so stripping the two styles leaves the caller's copy alone.
void Tfrm_Setup::SetChosenFont(QLabel* label, QFont font) {
    // The settings keep neither underline nor strike-out.
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Only the font is set, so the colour stored on the label is kept.
    label->setFont(font);
}

void Tfrm_Setup::ChooseColour(QLabel* label) {
    // Qt's font dialog has no colour, so the colour has a dialog of its own.
    QColorDialog dialog(label->palette().color(QPalette::WindowText), this);
    dialog.setObjectName(QStringLiteral("dlg_Color"));
    dialog.setWindowTitle(tr("Color"));
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid()) {
        SetChosenColour(label, dialog.selectedColor());
    }
}

void Tfrm_Setup::SetChosenColour(QLabel* label, const QColor& colour) {
    // The label's current font is joined with the new colour code and applied together, so
    // changing the colour keeps the font.
    ApplyFont(label, FromQFont(label->font(), FontColourCode(colour)));
}

TFontData Tfrm_Setup::ChosenFont(const QLabel* label) const {
    // The colour code is read back as an int from the label's fontColor property; a label without
    // it reads as 0.
    return FromQFont(label->font(), label->property("fontColor").toInt());
}

void Tfrm_Setup::ShowFont1InTheOrderList() {
    ApplyFont(lst_Categories, ChosenFont(lab_Font1));
}

// Changes to the first set also restyle the order list, which shows the text-field font.
void Tfrm_Setup::cmd_Font1Click() {
    ChooseFont(lab_Font1);
    ShowFont1InTheOrderList();
}

void Tfrm_Setup::cmd_Font2Click() {
    // The tabs font is not shown in the order list, so nothing else needs restyling.
    ChooseFont(lab_Font2);
}

void Tfrm_Setup::cmd_Color1Click() {
    ChooseColour(lab_Font1);
    ShowFont1InTheOrderList();
}

void Tfrm_Setup::cmd_Color2Click() {
    ChooseColour(lab_Font2);
}

void Tfrm_Setup::cmd_Reset1Click() {
    // The default comes as a whole TFontData, the type ChosenFont returns, so font and colour both
    // reset.
    ApplyFont(lab_Font1, host_.DefaultFonts().DefaultFont1);
    ShowFont1InTheOrderList();
}

void Tfrm_Setup::cmd_Reset2Click() {
    ApplyFont(lab_Font2, host_.DefaultFonts().DefaultFont2);
}

}  // namespace quantora
