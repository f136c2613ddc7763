// SPDX-License-Identifier: GPL-3.0-or-later
// The history of finished conversions: what counts as finished, the History menu, the small
// list, and showing a conversion again. The history itself and its file section are the core's.
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>

#include "engine/ConvertValue.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/HistoryList.h"
#include "ui/window/Main.h"

namespace quantora {
namespace {

// A conversion that stood this long unchanged was read, and is finished when the category or
// a unit changes next.
constexpr int StandingMilliseconds = 3000;
// The newest entries the menu lists; the list shows them all.
constexpr int MenuEntries = 10;

// The input is not compared, so a change of the number alone does not finish a standing
// conversion.
bool SameUnits(const THistoryEntry& a, const THistoryEntry& b) {
    return a.Category == b.Category && a.From == b.From && a.To == b.To;
}

// Entry C, input 5, units A to B gives "C: 5 A → B". An empty From gives "C: 5 → B".
QString Caption(const THistoryEntry& entry) {
    const QString input = ToQString(entry.Input);
    const QString conversion =
        entry.From.empty() ? input : input + QLatin1Char(' ') + ToQString(entry.From);
    return QCoreApplication::translate("Tfrm_Main", "%1: %2 → %3")
        .arg(ToQString(entry.Category), conversion, ToQString(entry.To));
}

}  // namespace

// The single-shot timer sets stood_ only if the shown conversion converts when it fires. The
// History menu is found by its object name and rebuilt each time it opens.
void Tfrm_Main::CreateHistory() {
    standingTimer_ = new QTimer(this);
    standingTimer_->setSingleShot(true);
    standingTimer_->setInterval(StandingMilliseconds);
    connect(standingTimer_, &QTimer::timeout, this,
            [this] { stood_ = ShownConversionSucceeded(); });
    historyMenu_ = menuBar()->findChild<QMenu*>(QStringLiteral("mnu_History"));
    connect(historyMenu_, &QMenu::aboutToShow, this, [this] { BuildHistoryMenu(); });
    HistoryChanged();
}

// Returns an empty entry when no category is shown; From stays empty in categories without a
// source unit.
THistoryEntry Tfrm_Main::ShownConversion() const {
    if (categories_.Current < 1) {
        return {};
    }
    const bool hasSource = categories_.Traits(categories_.Current).HasSourceUnit;
    return {categories_.Item(categories_.Current).Name,
            hasSource ? ToStdString(SelectedCaption(list_In)) : std::string(),
            ToStdString(SelectedCaption(list_Out)), ToStdString(txt_In->text())};
}

// Succeeds only when ConvertValue reports success and its output is not empty.
bool Tfrm_Main::ShownConversionSucceeded() {
    const int current = categories_.Current;
    if (current < 1 || txt_In->text().isEmpty() || SelectedRow(list_Out) < 0) {
        return false;
    }
    const int from = categories_.Traits(current).HasSourceUnit ? SelectedRow(list_In) : -1;
    std::string output;
    return ConvertValue(ConvertContext(), current, ToStdString(txt_In->text()), from,
                        SelectedRow(list_Out), output) &&
           !output.empty();
}

// Example: 5 A to B stands for three seconds, so stood_ becomes true. Typing 6 keeps the same
// units, so nothing is added and the timer restarts. Picking unit C instead adds the standing 5 A
// to B before 6 A to C becomes the new standing conversion.
void Tfrm_Main::ConversionChanged() {
    const THistoryEntry shown = ShownConversion();
    // An unchanged conversion that has already stood keeps its state, and the timer is not
    // restarted.
    if (stood_ && shown == standing_) {
        return;
    }
    if (stood_ && !SameUnits(shown, standing_) && config_.KeepHistory) {
        history_.Add(standing_);
        HistoryChanged();
    }
    standing_ = shown;
    stood_ = false;
    standingTimer_->start();
}

// Adds the shown conversion at once, without waiting for it to stand.
void Tfrm_Main::RecordConversion() {
    if (config_.KeepHistory && ShownConversionSucceeded()) {
        history_.Add(ShownConversion());
        HistoryChanged();
    }
}

// Writes the entry into the category's memory, then loads that category. The input is selected so
// that typing replaces it.
void Tfrm_Main::RestoreConversion(const THistoryEntry& entry) {
    const int category = categories_.FindCategory(entry.Category);
    if (category < 1) {
        return;
    }
    categories_.Item(category).Recent = TRecent{entry.Input, entry.From, entry.To};
    SelectCategory(entry.Category);
    txt_In->setFocus();
    txt_In->selectAll();
}

// Enables Clear History only when there are entries, and refreshes the list window if it is open.
void Tfrm_Main::HistoryChanged() {
    Action(TCommandId::ClearHistory)->setEnabled(!history_.Entries().empty());
    if (auto* list = qobject_cast<Tfrm_History*>(historyList_.data())) {
        QStringList captions;
        for (const THistoryEntry& entry : history_.Entries()) {
            captions.append(Caption(entry));
        }
        list->SetEntries(captions);
    }
}

// Removes the entries from the last build, which are marked by the historyEntry property, and
// inserts new ones before the first action that remains. Each '&' is doubled so it shows as text,
// and the first nine entries get the mnemonics 1 to 9.
void Tfrm_Main::BuildHistoryMenu() {
    for (QAction* action : historyMenu_->actions()) {
        if (action->property("historyEntry").isValid()) {
            historyMenu_->removeAction(action);
            action->deleteLater();
        }
    }
    QAction* const before = historyMenu_->actions().value(0);
    const std::vector<THistoryEntry>& entries = history_.Entries();
    const int shown = std::min(static_cast<int>(entries.size()), MenuEntries);
    for (int row = 0; row < shown; ++row) {
        const THistoryEntry& entry = entries[std::size_t(row)];
        QString caption = Caption(entry).replace(QLatin1Char('&'), QLatin1String("&&"));
        if (row < 9) {
            caption = QLatin1Char('&') + QString::number(row + 1) + QLatin1Char(' ') + caption;
        }
        auto* action = new QAction(caption, historyMenu_);
        action->setProperty("historyEntry", row);
        connect(action, &QAction::triggered, this, [this, entry] { RestoreConversion(entry); });
        historyMenu_->insertAction(before, action);
    }
    // The disabled placeholder carries the property too, so the next build removes it.
    if (shown == 0) {
        auto* none = new QAction(tr("No Finished Conversions"), historyMenu_);
        none->setProperty("historyEntry", -1);
        none->setEnabled(false);
        historyMenu_->insertAction(before, none);
    }
}

void Tfrm_Main::mnu_HistoryListClick() {
    // The list window is created once, on first use, and is filled at once by HistoryChanged.
    if (historyList_ == nullptr) {
        historyList_ = new Tfrm_History(this, [this](int row) {
            if (row >= 0 && row < static_cast<int>(history_.Entries().size())) {
                // A copy: showing it again may change the history it came from.
                const THistoryEntry entry = history_.Entries()[std::size_t(row)];
                RestoreConversion(entry);
            }
        });
        HistoryChanged();
    }
    historyList_->show();
    historyList_->raise();
    historyList_->activateWindow();
}

void Tfrm_Main::mnu_ClearHistoryClick() {
    history_.Clear();
    // The conversion shown was there before the history was cleared.
    stood_ = false;
    // Stopping the timer keeps the conversion already shown from being added to the freshly
    // cleared history.
    standingTimer_->stop();
    HistoryChanged();
}

}  // namespace quantora
