// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/Locate.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "registry/Locate.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "ui/common/DialogSupport.h"
#include "ui/common/Dpi.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/Help.h"
#include "ui/dialogs/LocateHost.h"

namespace quantora {
namespace {

// The search walks every unit of every category, so it waits for a pause in the typing.
constexpr int SearchDelayMs = 500;

}  // namespace

Tfrm_Locate::Tfrm_Locate(TLocateHost& host, TLocateMode mode, QWidget* parent)
    : QDialog(parent), host_(host), mode_(mode) {
    setObjectName(QStringLiteral("frm_Locate"));
    //: "xxx" stands for the word "Unit" or "Category" as translated here.
    setWindowTitle(tr("Locate xxx"));
    //: "xxx" stands for the word "Unit" or "Category" as translated here.
    lab_Search = MakeLabel(this, "lab_Search", tr("&Type All or Part of a xxx Name   "));
    txt_Search = MakeNameEdit(this, "txt_Search", lab_Search);
    QLabel* style = MakeHeading(this, "Label1", tr("Search Style   "));
    opt_MatchAll = MakeOption(this, "opt_MatchAll", tr("Search &Entire Name"));
    // Entire-name search is the default until the host's saved style is read further down.
    opt_MatchAll->setChecked(true);
    opt_MatchStart = MakeOption(this, "opt_MatchStart", tr("Search &Start of Name Only"));
    lab_Matches = MakeHeading(this, "lab_Matches", tr("Possible &Matches   "));
    lst_Matches =
        MakeListBox(this, "lst_Matches", tr("Possible matches"),
                    tr("The names that contain the text typed; Go shows the selected one"));
    lab_Matches->setBuddy(lst_Matches);
    lab_Stats = MakeLabel(this, "lab_Stats", QString());
    cmd_Go = MakeButton(this, "cmd_Go", tr("&Go"));
    // Go stays disabled until a match is selected; lst_MatchesClick keeps it in step with the
    // list.
    cmd_Go->setEnabled(false);
    cmd_Cancel = MakeButton(this, "cmd_Cancel", tr("Cancel"));
    cmd_Help = MakeButton(this, "cmd_Help", tr("&Help"));
    // Enter never chooses a match: the box has no default button, not even one Qt would pick.
    for (QPushButton* button : {cmd_Go, cmd_Cancel, cmd_Help}) {
        button->setAutoDefault(false);
    }
    // Each keystroke restarts this single-shot timer, so the search runs once, SearchDelayMs after
    // the last key.
    timer_Timer = new QTimer(this);
    timer_Timer->setObjectName(QStringLiteral("timer_Timer"));
    timer_Timer->setSingleShot(true);
    timer_Timer->setInterval(SearchDelayMs);

    ApplyFont(txt_Search, host_.MainFont());
    ApplyFont(lst_Matches, host_.MainFont());

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmd_Go, cmd_Cancel, cmd_Help}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lab_Search, 0, 0, 1, 2);
    layout->addWidget(txt_Search, 1, 0, 1, 2);
    layout->addWidget(style, 2, 0, 1, 2);
    layout->addWidget(opt_MatchAll, 3, 0);
    layout->addWidget(opt_MatchStart, 3, 1);
    layout->addWidget(lab_Matches, 4, 0, 1, 2);
    layout->addWidget(lst_Matches, 5, 0, 1, 2);
    layout->addWidget(lab_Stats, 6, 0, 1, 2);
    // The button column sits to the right of all seven rows, its stretch keeping the buttons at
    // the top.
    layout->addLayout(buttons, 0, 2, 7, 1);
    layout->setRowStretch(5, 1);

    // Setting the option here emits no clicked signal, and the connections are made only below, so
    // no search runs yet.
    if (host_.FindStyle() == TFindStyle::StartOfName) {
        opt_MatchStart->setChecked(true);
    }
    connect(txt_Search, &QLineEdit::textChanged, this, &Tfrm_Locate::txt_SearchChange);
    connect(timer_Timer, &QTimer::timeout, this, &Tfrm_Locate::timer_TimerTimer);
    connect(opt_MatchAll, &QRadioButton::clicked, this, &Tfrm_Locate::opt_MatchClick);
    connect(opt_MatchStart, &QRadioButton::clicked, this, &Tfrm_Locate::opt_MatchClick);
    connect(lst_Matches, &QListWidget::itemSelectionChanged, this, &Tfrm_Locate::lst_MatchesClick);
    connect(lst_Matches, &QListWidget::itemDoubleClicked, this, &Tfrm_Locate::lst_MatchesDblClick);
    connect(cmd_Go, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_Help, &QPushButton::clicked, this, &Tfrm_Locate::cmd_HelpClick);
    // SetMode must come before the first search: it puts the word into the title and label and
    // sets mode_, which RunSearch reads to pick units or categories.
    SetMode(mode);
    RunSearch();
    FixDialogSize(this, QSize(393, 349));
    txt_Search->setFocus();
}

void Tfrm_Locate::SetMode(TLocateMode mode) {
    mode_ = mode;
    // The texts are edited in place, replacing their "xxx" mark with the translated word, so the
    // mark must still be there when this runs.
    const std::string word = ToStdString(mode == TLocateMode::Unit ? tr("Unit") : tr("Category"));
    setWindowTitle(ToQString(ReplaceFirst(ToStdString(windowTitle()), "xxx", word)));
    lab_Search->setText(ToQString(ReplaceFirst(ToStdString(lab_Search->text()), "xxx", word)));
}

void Tfrm_Locate::txt_SearchChange() {
    // Restarting postpones the search on every change of the text until the typing pauses.
    timer_Timer->stop();
    timer_Timer->start();
}

void Tfrm_Locate::timer_TimerTimer() {
    timer_Timer->stop();
    RunSearch();
}

void Tfrm_Locate::opt_MatchClick() {
    RunSearch();
}

void Tfrm_Locate::RunSearch() {
    // The wait cursor is pushed here and popped at the end; nothing in between returns early, so
    // they always pair.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TFindStyle style =
        opt_MatchStart->isChecked() ? TFindStyle::StartOfName : TFindStyle::Anywhere;
    const std::string text = ToStdString(txt_Search->text());
    const TCategories& categories = host_.Categories();
    const TLocateResult result = mode_ == TLocateMode::Unit
                                     ? SearchUnits(categories, text, style)
                                     : SearchCategories(categories, text, style);
    // matches_ keeps the same order as the list rows, which SelectedMatch relies on to map a row
    // to its match.
    matches_ = result.Matches;
    {
        // Signals are blocked so clearing and refilling do not call lst_MatchesClick for each
        // change; it is called once after the list is rebuilt.
        const QSignalBlocker blocker(lst_Matches);
        lst_Matches->clear();
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(matches_.size()));
        for (const TLocateMatch& match : matches_) {
            texts << ToQString(match.Text);
        }
        lst_Matches->addItems(texts);
        // After each search no row is current, so Go starts disabled until the user picks a match.
        lst_Matches->setCurrentRow(-1);
    }
    const int count = static_cast<int>(matches_.size());
    lab_Stats->setText(ToQString(mode_ == TLocateMode::Unit
                                     ? UnitMatchesText(count, result.CategoryCount)
                                     : CategoryMatchesText(result.CategoryCount)));
    // Updates Go for the new list, since the blocked signals did not.
    lst_MatchesClick();
    QApplication::restoreOverrideCursor();
}

const TLocateMatch* Tfrm_Locate::SelectedMatch() const {
    const int row = SelectedRow(lst_Matches);
    // A row without a match in matches_, or no selection, gives null, which keeps Go disabled and
    // makes Apply do nothing.
    if (row < 0 || row >= static_cast<int>(matches_.size())) {
        return nullptr;
    }
    return &matches_[static_cast<std::size_t>(row)];
}

void Tfrm_Locate::lst_MatchesClick() {
    cmd_Go->setEnabled(SelectedMatch() != nullptr);
}

void Tfrm_Locate::lst_MatchesDblClick() {
    // A double-click accepts only when a match is selected, the same rule that enables Go.
    if (cmd_Go->isEnabled()) {
        accept();
    }
}

void Tfrm_Locate::cmd_HelpClick() {
    ShowHelp(this, mode_ == TLocateMode::Unit ? HelpLocateUnit : HelpLocateCategory);
}

void Tfrm_Locate::Apply() {
    // The search style is saved even when no match is chosen, so it is kept for the next time.
    host_.SetFindStyle(opt_MatchStart->isChecked() ? TFindStyle::StartOfName
                                                   : TFindStyle::Anywhere);
    const TLocateMatch* match = SelectedMatch();
    if (match == nullptr) {
        return;
    }
    // A category match selects its category by name; a unit match is first found again in the
    // registry.
    if (mode_ == TLocateMode::Category) {
        host_.SelectCategory(match->Category);
        host_.MainChange();
        return;
    }
    const TCategories& categories = host_.Categories();
    const auto location = LocateUnit(categories, *match);
    // When the unit cannot be found again, the user is told and the main window is left as it was.
    if (!location) {
        ShowInformation(this, tr("Could not locate the selected unit."));
        return;
    }
    const TUnits& category = categories.Item(location->Category);
    // The category is made current first, then its unit is chosen as the source by name, then
    // MainChange runs.
    host_.SelectCategory(category.Name);
    host_.SelectSourceUnit(category.Unit(location->Unit).Name);
    host_.MainChange();
}

}  // namespace quantora
