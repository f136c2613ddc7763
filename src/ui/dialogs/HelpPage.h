// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the help window: a text browser that assistive technology reads as the text a
// reader sees, without the marks its layout keeps inside tables (U+FDD0, U+FDD1).
#pragma once

#include <QTextBrowser>

namespace quantora {

class THelpPage : public QTextBrowser {
    Q_OBJECT

  public:
    explicit THelpPage(QWidget* parent);
};

}  // namespace quantora
