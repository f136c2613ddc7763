// SPDX-License-Identifier: GPL-3.0-or-later
// The list of units to convert to, whose Value column shows the result in every unit. A refresh
// hands all results over at once and tells the list once; the list reads the results of the rows
// it paints, so a keystroke in a long category costs one change, not one per unit.
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

namespace quantora {

class TResultList : public QTreeWidget {
  public:
    explicit TResultList(QWidget* parent);

    // Replaces the rows by one per unit, in this order, with no results.
    void SetUnits(const QStringList& captions);
    // The results of the rows in their order (missing ones show nothing), written with this
    // decimal character.
    void ShowResults(std::vector<std::string> results, const QString& decimalChar);
    [[nodiscard]] QString Result(int row) const;
    [[nodiscard]] QString DecimalChar() const { return decimalChar_; }

  private:
    std::vector<std::string> results_;
    QString decimalChar_;
};

}  // namespace quantora
