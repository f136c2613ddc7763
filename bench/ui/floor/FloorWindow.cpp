// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloorWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* NewList(QWidget* parent, int columns, int units) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(columns);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(false);
    QList<QTreeWidgetItem*> items;
    for (int u = 1; u <= units; ++u) {
        items.append(new QTreeWidgetItem(QStringList{
            QString("unit %1").arg(u), QString::number(1234.5 / (1 + u / 7.0), 'g', 10)}));
    }
    list->addTopLevelItems(items);
    list->setCurrentItem(items.isEmpty() ? nullptr : items.front());
    return list;
}

// Places the controls as the converter window does at any size: the two edits side by side on
// top with the arrow between them, each list below its edit and 30 pixels narrower, the lists'
// columns filling them.
class TPane : public QWidget {
  public:
    using QWidget::QWidget;
    QLineEdit* Input = nullptr;
    QLabel* Arrow = nullptr;
    QLineEdit* Output = nullptr;
    QTreeWidget* Units = nullptr;
    QTreeWidget* Results = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        constexpr int Margin = 8;
        constexpr int ArrowWidth = 48;
        constexpr int ListIndent = 30;
        const int editWidth = (width() - 2 * Margin - ArrowWidth) / 2;
        const int editHeight = Input->sizeHint().height();
        const int listWidth = editWidth - ListIndent;
        const int listTop = Margin + editHeight + 6;
        const int listHeight = height() - listTop - Margin;
        const int outX = width() - Margin - editWidth;
        Input->setGeometry(Margin, Margin, editWidth, editHeight);
        Arrow->setGeometry(Margin + editWidth, Margin, ArrowWidth, editHeight);
        Output->setGeometry(outX, Margin, editWidth, editHeight);
        Units->setGeometry(Margin + ListIndent, listTop, listWidth, listHeight);
        Results->setGeometry(outX + ListIndent, listTop, listWidth, listHeight);
        const int columns = listWidth - Units->verticalScrollBar()->sizeHint().width();
        Units->setColumnWidth(0, columns);
        Results->setColumnWidth(0, columns / 2);
        Results->setColumnWidth(1, columns - columns / 2);
    }
};

}  // namespace

TFloorWindow::TFloorWindow(int units) {
    setWindowTitle("Floor");
    for (const char* menu : {"&Action", "&Edit", "&Customize", "&Reference", "&Help"}) {
        QMenu* entries = menuBar()->addMenu(menu);
        for (int entry = 1; entry <= 4; ++entry) {
            entries->addAction(QString("Entry &%1").arg(entry));
        }
    }
    QToolBar* toolbar = toolbar_ = addToolBar("Toolbar");
    toolbar->setIconSize(QSize(16, 16));
    auto* category = new QToolButton(toolbar);
    category->setText("Length");
    toolbar->addWidget(category);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (int button = 1; button <= 15; ++button) {
        toolbar->addAction(icon, QString("Button %1").arg(button));
    }

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    auto* pane = new TPane(client);
    column->addWidget(pane, 1);
    auto* tabs = tabs_ = new QTabBar(client);
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->hide();
    column->addWidget(tabs);
    setCentralWidget(client);

    Input = pane->Input = new QLineEdit(pane);
    pane->Arrow = new QLabel("=>", pane);
    Output = pane->Output = new QLineEdit(pane);
    Output->setReadOnly(true);
    Units = pane->Units = NewList(pane, 1, units);
    Results = pane->Results = NewList(pane, 2, units);
    for (auto* combo : {new QComboBox(pane), new QComboBox(pane)}) {
        combo->addItems({"Absolute Pressure", "Gauge Pressure"});
        combo->hide();
    }
    connect(Input, &QLineEdit::textChanged, this, [this](const QString& text) {
        Output->setText(text);
        // The Value column: the only part of the list a new input changes.
        Results->viewport()->update(QRect(Results->columnViewportPosition(1), 0,
                                          Results->columnWidth(1), Results->viewport()->height()));
    });
    Input->setFocus();
}

void TFloorWindow::ShowTabsAndFonts(int tabs) {
    QFont main = font();
    main.setFamily("Verdana");
    main.setPointSize(9);
    for (QWidget* control : {static_cast<QWidget*>(Input), static_cast<QWidget*>(Output),
                             static_cast<QWidget*>(Units), static_cast<QWidget*>(Results)}) {
        control->setFont(main);
    }
    QFont small = font();
    small.setFamily("Tahoma");
    small.setPointSize(8);
    tabs_->setFont(small);
    small.setPixelSize(11);
    toolbar_->setFont(small);
    for (int tab = 1; tab <= tabs; ++tab) {
        tabs_->addTab(QString("Category %1").arg(tab));
    }
    tabs_->show();
}
