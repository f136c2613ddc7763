// SPDX-License-Identifier: GPL-3.0-or-later
// The Category button's menu: every category in tab order, in columns, the shown one checked.
#pragma once

#include <QMenu>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

namespace quantora {

// 3 columns on screens wider than 640 pixels, else 2.
[[nodiscard]] int CategoryMenuColumnCount(int screenWidth);
// Items per column: the count divided by the columns, rounded up.
[[nodiscard]] int CategoryMenuRows(int count, int columns);

class TCategoryMenu : public QMenu {
    Q_OBJECT

  public:
    using TChoose = std::function<void(const QString& caption)>;
    TCategoryMenu(QWidget* parent, TChoose choose);

    // Refills the menu: one item per text, a new column every `rows` items, `checked` marked.
    void Fill(const std::vector<std::string>& texts, int checked, int columns);

    // The items column by column (for the keyboard-free check of the arrangement).
    const std::vector<std::vector<QAction*>>& Columns() const { return columns_; }

  protected:
    void showEvent(QShowEvent* event) override;
    // Arrow keys move between the rows and columns, Enter chooses.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TChoose choose_;
    std::vector<std::vector<QAction*>> columns_;
    std::vector<QPushButton*> buttons_;
    int rows_ = 1;
    int checked_ = -1;
};

}  // namespace quantora
