// SPDX-License-Identifier: GPL-3.0-or-later
// Locate Unit / Locate Category: finds a unit or a category by all or part of its name.
#pragma once

#include <QDialog>
#include <vector>

#include "registry/Locate.h"
#include "ui/dialogs/Dialogs.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quantora {

class TLocateHost;

class Tfrm_Locate : public QDialog {
    Q_OBJECT

  public:
    Tfrm_Locate(TLocateHost& host, TLocateMode mode, QWidget* parent);

    // After Go: stores the search style and shows the chosen unit or category.
    void Apply();

    // The pause in the typing is over: the search runs now.
    void timer_TimerTimer();
    // A double-click on the list: Go, when an entry is selected.
    void lst_MatchesDblClick();

  private:
    void SetMode(TLocateMode mode);
    void txt_SearchChange();
    void opt_MatchClick();
    void lst_MatchesClick();
    void cmd_HelpClick();
    void RunSearch();
    // The selected entry, or nothing when none is selected.
    const TLocateMatch* SelectedMatch() const;

    QLabel* lab_Search = nullptr;
    QLineEdit* txt_Search = nullptr;
    QRadioButton* opt_MatchAll = nullptr;
    QRadioButton* opt_MatchStart = nullptr;
    QLabel* lab_Matches = nullptr;
    QListWidget* lst_Matches = nullptr;
    QLabel* lab_Stats = nullptr;
    QPushButton* cmd_Go = nullptr;
    QPushButton* cmd_Cancel = nullptr;
    QPushButton* cmd_Help = nullptr;
    QTimer* timer_Timer = nullptr;

    TLocateHost& host_;
    TLocateMode mode_;
    std::vector<TLocateMatch> matches_;  // entry k of the list is matches_[k]
};

}  // namespace quantora
