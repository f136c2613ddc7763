// SPDX-License-Identifier: GPL-3.0-or-later
// The small list of finished conversions, newest first: choosing one (double-click, Enter)
// shows it in the main window again. It stays open beside the window and follows the history.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QListWidget;

namespace quantora {

class Tfrm_History : public QDialog {
    Q_OBJECT

  public:
    // `choose` is called with the row of the entry chosen.
    Tfrm_History(QWidget* parent, std::function<void(int row)> choose);

    void SetEntries(const QStringList& captions);
    QStringList Entries() const;

  private:
    QListWidget* list_History = nullptr;
};

}  // namespace quantora
