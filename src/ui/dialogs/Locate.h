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

class TMainWindowHost;

class Tfrm_Locate : public QDialog {
    Q_OBJECT

  public:
    Tfrm_Locate(TMainWindowHost& host, TLocateMode mode, QWidget* parent);

    // After Go: stores the search style and shows the chosen unit or category.
    void Apply();

    void txt_SearchChange();
    void timer_TimerTimer();
    void opt_MatchClick();
    void lst_MatchesClick();
    void lst_MatchesDblClick();
    void cmd_HelpClick();
    void RunSearch();

    QLabel* lab_Search;
    QLineEdit* txt_Search;
    QRadioButton* opt_MatchAll;
    QRadioButton* opt_MatchStart;
    QLabel* lab_Matches;
    QListWidget* lst_Matches;
    QLabel* lab_Stats;
    QPushButton* cmd_Go;
    QPushButton* cmd_Cancel;
    QPushButton* cmd_Help;
    QTimer* timer_Timer;

  private:
    void SetMode(TLocateMode mode);
    // The selected entry, or nothing when none is selected.
    const TLocateMatch* SelectedMatch() const;

    TMainWindowHost& host_;
    TLocateMode mode_;
    std::vector<TLocateMatch> matches_;  // entry k of the list is matches_[k]
};

}  // namespace quantora
