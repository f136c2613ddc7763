// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences dialog: its four pages, OK with its check, help by page, and Apply.
#include "ui/dialogs/Setup.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "registry/Registry.h"
#include "settings/Preferences.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/Help.h"
#include "ui/dialogs/SetupHost.h"

namespace quantora {
namespace {

// Help topics of the four pages, in page order.
constexpr int HelpPages[] = {HelpPreferencesGeneral, HelpPreferencesFormat, HelpPreferencesFonts,
                             HelpPreferencesOrder};

}  // namespace

// The Preferences dialog is built here and filled from the host's settings, fonts and category
// tabs. Cancel leaves everything untouched, and OK first checks the calculator choice. Apply, run
// after OK, writes every page back into the config, the two fonts and, only when orderTouched_ is
// set, the category tab order, then has the host show it all. Switches pairs each check box with
// its bool config field, so filling and Apply walk the same seven pairs in both directions.
Tfrm_Setup::Tfrm_Setup(TSetupHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frm_Setup"));
    setWindowTitle(tr("Preferences"));
    tab_Tabs = new QTabWidget(this);
    tab_Tabs->setObjectName(QStringLiteral("tab_Tabs"));
    // Every page's tab in view: the dialog grows to the longest captions of the language.
    tab_Tabs->setUsesScrollButtons(false);
    tab_Tabs->addTab(BuildGeneralPage(), tr("General"));
    tab_Tabs->addTab(BuildResultPage(), tr("Result Format"));
    tab_Tabs->addTab(BuildFontsPage(), tr("Fonts"));
    tab_Tabs->addTab(BuildOrderPage(), tr("Category Order"));
    std::tie(cmd_OK, cmd_Cancel, cmd_Help) = MakeDialogButtons(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmd_OK);
    buttons->addWidget(cmd_Cancel);
    buttons->addWidget(cmd_Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tab_Tabs);
    layout->addLayout(buttons);

    connect(cmd_OK, &QPushButton::clicked, this, &Tfrm_Setup::cmd_OKClick);
    connect(cmd_Help, &QPushButton::clicked, this, &Tfrm_Setup::cmd_HelpClick);

    // Filling from the settings; setting a box runs its handler as a click would.
    const TQXConfig& config = host_.Config();
    // A format option is checked only when its ViewType equals the stored one; if none matches,
    // none is checked and CheckedFormat returns -1, which Apply and the preview both read as
    // format 0.
    for (std::size_t f = 0; f < opt_Result.size(); ++f) {
        opt_Result[f]->setChecked(config.ViewType == ViewTypeAt(f));
    }
    // The stored precision is clamped into PrecisionPreference's range, the same range the spin
    // box is given on the Result Format page.
    spin_Decimal->setValue(PrecisionPreference.Clamp(config.Precision));
    ApplyFont(lab_Font1, host_.MainFont());
    // The order list shows the text-field font, as ShowFont1InTheOrderList keeps it after each
    // change on the Fonts page.
    ApplyFont(lst_Categories, host_.MainFont());
    ApplyFont(lab_Font2, host_.TabsFont());
    // Rows follow the current tab order; Apply later reads them back by their text.
    for (const std::string& text : host_.Categories().Tabs.Texts()) {
        lst_Categories->addItem(ToQString(text));
    }
    for (const auto& [box, field] : Switches()) {
        box->setChecked(config.*field);
    }
    // chk_SortCatsClick is connected to clicked, which setChecked never emits, so it is called
    // here by hand.
    chk_SortCatsClick();
    // Cleared after the calls above, so filling the dialog never counts as changing the order.
    orderTouched_ = false;
    // An empty CalcProgram stands for the default calculator, and Apply writes an empty string
    // back whenever that option is chosen.
    if (!config.CalcProgram.empty()) {
        opt_CalcOther->setChecked(true);
        txt_CalcOther->setText(ToQString(config.CalcProgram));
    }
    // Called by hand so the greying of the calculator field and of the decimal places matches the
    // filled values.
    opt_CalcOtherClick();
    opt_ResultClick();
    tab_Tabs->setCurrentIndex(0);
    FixDialogSize(this, QSize(409, 329));
}

std::array<std::pair<QCheckBox*, bool TQXConfig::*>, 7> Tfrm_Setup::Switches() const {
    return {{{chk_ShowTB, &TQXConfig::ShowToolbar},
             {chk_CatSelect, &TQXConfig::ShowIndexTabs},
             {chk_AllResults, &TQXConfig::ShowAllResults},
             {chk_SortUnits, &TQXConfig::SortUnits},
             {chk_SortCats, &TQXConfig::SortCategories},
             {chk_KeepHistory, &TQXConfig::KeepHistory},
             {chk_InchFractions, &TQXConfig::InchFractions}}};
}

void Tfrm_Setup::cmd_OKClick() {
    // Without this check Apply would store an empty CalcProgram, which the next filling reads back
    // as the default calculator.
    if (opt_CalcOther->isChecked() && txt_CalcOther->text().isEmpty()) {
        // Brings the General page forward so the empty field is in view.
        tab_Tabs->setCurrentIndex(0);
        if (AskYesNo(this, tr("You must select an executable to use as your calculator program.  "
                              "Do you want to browse for a program file now?"))) {
            cmd_BrowseClick();
        }
        // The dialog stays open even when Browse picks a file; the user presses OK again.
        return;
    }
    accept();
}

void Tfrm_Setup::cmd_HelpClick() {
    // The clamp keeps a page index of -1 or beyond the last of the four topics inside HelpPages.
    ShowHelp(this, HelpPages[std::clamp(tab_Tabs->currentIndex(), 0, 3)]);
}

void Tfrm_Setup::Apply() {
    TQXConfig& config = host_.Config();
    config.ViewType = ViewTypeAt(static_cast<std::size_t>(std::max(CheckedFormat(), 0)));
    config.Precision = spin_Decimal->value();
    for (const auto& [box, field] : Switches()) {
        config.*field = box->isChecked();
    }
    host_.SetMainFont(ChosenFont(lab_Font1));
    host_.SetTabsFont(ChosenFont(lab_Font2));
    config.CalcProgram = opt_CalcOther->isChecked() ? ToStdString(txt_CalcOther->text()) : "";
    TCategories& categories = host_.Categories();
    if (orderTouched_) {
        if (config.SortCategories) {
            // With sorting on, the list's order is ignored; otherwise the rows, top to bottom,
            // become the new tab order.
            categories.SortCategoryTabs();
        } else {
            std::vector<std::string> order;
            order.reserve(static_cast<std::size_t>(lst_Categories->count()));
            for (int row = 0; row < lst_Categories->count(); ++row) {
                order.push_back(ToStdString(lst_Categories->item(row)->text()));
            }
            categories.Tabs.SetOrder(order);
        }
        // The first tab is shown after a reorder, and skipped when the registry has no tabs at
        // all.
        if (categories.Tabs.Count() > 0) {
            host_.SelectCategory(categories.Tabs.Text(0));
        }
    }
    host_.ApplySettings();
    // Settings are pushed into the window before the input is converted again, so the result is
    // written in the new format.
    host_.MainChange();
}

}  // namespace quantora
