// SPDX-License-Identifier: GPL-3.0-or-later
// The definition of a unit as the tooltip of a unit list: of the row under the mouse, or of the
// selected unit when the mouse is below the last row. Made when asked for, so loading a category
// costs nothing more.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QTreeWidget;

namespace quantora {

class TUnitTips : public QObject {
  public:
    // `definition` gives the text for a row of `list` (0-based); the tips live as long as it.
    TUnitTips(QTreeWidget* list, std::function<QString(int row)> definition);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTreeWidget* list_;
    std::function<QString(int row)> definition_;
};

}  // namespace quantora
