// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences, Result Format page: the number format, the decimal places and the live preview.
#include "ui/dialogs/Setup.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "engine/Format.h"
#include "settings/Preferences.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/SetupHost.h"

namespace quantora {
namespace {

// The preview's sample shows every format's effect: many digits on both sides of the point.
constexpr long double SampleValue = 1234567.8987654321L;

}  // namespace

// The Result Format page has one option per ResultFormats entry, a decimal-places spin box and a
// preview label. UpdatePreview formats SampleValue with the host's result format and overrides
// only its ViewType and Precision, so the separators in the preview are those in use. Clicking an
// option greys or ungreys the spin box and refreshes the preview, and every spin value change
// refreshes it too, including the one set while the constructor fills the dialog.
QWidget* Tfrm_Setup::BuildResultPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_ResultFormat"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(MakeHeading(page, "lab_Result", tr("Result Number Format   ")), 0, 0, 1, 3);
    for (int f = 0; f < static_cast<int>(ResultFormats.size()); ++f) {
        // Option f is named opt_Result followed by f and sits on grid row 1 + f, so format 0 is on
        // row 1.
        const QByteArray name = "opt_Result" + QByteArray::number(f);
        QRadioButton*& option = opt_Result[static_cast<std::size_t>(f)];
        option = MakeOption(page, name.constData(),
                            QCoreApplication::translate(
                                "ResultFormats", ResultFormats[static_cast<std::size_t>(f)].Name));
        layout->addWidget(option, 1 + f, 1, 1, 2);
        // Connected to clicked, so checking an option from code does not run the handler.
        connect(option, &QRadioButton::clicked, this, &Tfrm_Setup::opt_ResultClick);
    }
    layout->addWidget(MakeHeading(page, "lab_Precision", tr("Display Precision   ")), 5, 0, 1, 3);
    QLabel* places = MakeLabel(page, "Label6", tr("&Decimal Places to Display:"));
    spin_Decimal = new QSpinBox(page);
    spin_Decimal->setObjectName(QStringLiteral("spin_Decimal"));
    spin_Decimal->setAccessibleDescription(
        tr("Decimals of the Scientific and Fixed formats, 0 to 9"));
    spin_Decimal->setRange(PrecisionPreference.Min, PrecisionPreference.Max);
    spin_Decimal->setMaximumWidth(ScaledPixels(page, 64));
    // Arrows only: the number cannot be typed.
    if (auto* edit = spin_Decimal->findChild<QLineEdit*>()) {
        edit->setReadOnly(true);
    }
    // The buddy lets the label's Alt+D shortcut move focus to the spin box.
    places->setBuddy(spin_Decimal);
    layout->addWidget(places, 6, 1);
    layout->addWidget(spin_Decimal, 6, 2, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);
    layout->addWidget(MakeHeading(page, "lab_Preview", tr("Preview   ")), 7, 0, 1, 3);
    lab_Sample = MakeLabel(page, "lab_Sample", QString());
    // The preview uses a fixed font of its own, not the one chosen on the Fonts page.
    QFont sample(QStringLiteral("Verdana"));
    sample.setPixelSize(ScaledPixels(page, 21));
    sample.setBold(true);
    lab_Sample->setFont(sample);
    lab_Sample->setAlignment(Qt::AlignCenter);
    layout->addWidget(lab_Sample, 8, 0, 1, 3);
    layout->setColumnMinimumWidth(0, 12);
    layout->setRowStretch(9, 1);
    connect(spin_Decimal, &QSpinBox::valueChanged, this, &Tfrm_Setup::UpdatePreview);
    return page;
}

int Tfrm_Setup::CheckedFormat() const {
    const auto checked =
        std::find_if(opt_Result.begin(), opt_Result.end(),
                     [](const QRadioButton* option) { return option->isChecked(); });
    // The index of the first checked option, counted from 0, or -1 when none is checked.
    return checked != opt_Result.end() ? static_cast<int>(checked - opt_Result.begin()) : -1;
}

void Tfrm_Setup::UpdatePreview() {
    TNumberFormat format = host_.ResultFormat();
    // No checked option (-1) is read as format 0, as Apply does.
    format.ViewType = ViewTypeAt(static_cast<std::size_t>(std::max(CheckedFormat(), 0)));
    format.Precision = spin_Decimal->value();
    lab_Sample->setText(ToQString(FormatResult(SampleValue, format)));
}

void Tfrm_Setup::opt_ResultClick() {
    // The spin box is greyed for format 0 and when no option is checked.
    SetGreyed(spin_Decimal, CheckedFormat() <= 0);
    UpdatePreview();
}

}  // namespace quantora
