// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard user meet: every control of the main window and of each
// dialog has an accessible name, the controls whose purpose their name does not tell have a
// description, and the Tab key reaches every control of a dialog in the order of its layout.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <functional>

#include "support/DialogTestHost.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/dialogs/Help.h"

using namespace quantora;
using namespace quantora::testing;

namespace {

// Roles a user operates or reads as a control (labels are their names, not controls).
bool IsControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::Table:
        case QAccessible::PageTab:
        case QAccessible::PageTabList:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::MenuItem:
        case QAccessible::ToolBar:
        case QAccessible::Graphic:
        case QAccessible::Link:
            return true;
        default:
            return false;
    }
}

// The items of a list or a combo box are named by their own text; the walk stops at them.
bool HoldsItems(QAccessible::Role role) {
    return role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
           role == QAccessible::ComboBox || role == QAccessible::SpinBox;
}

QString Describe(QAccessibleInterface* control) {
    QObject* object = control->object();
    const QString name = object != nullptr && !object->objectName().isEmpty()
                             ? object->objectName()
                             : QStringLiteral("(unnamed object)");
    return QStringLiteral("%1 (role 0x%2)").arg(name).arg(int(control->role()), 0, 16);
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    if (node == nullptr || node->state().invisible) {
        return;
    }
    visit(node);
    if (HoldsItems(node->role())) {
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Walk(node->child(i), visit);
    }
}

// The shown controls of `window` that have no accessible name.
QStringList Unnamed(QWidget* window) {
    QStringList missing;
    Walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* node) {
        if (IsControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
            missing << Describe(node);
        }
    });
    return missing;
}

// A description tells more than the name.
bool IsDescribed(QAccessibleInterface* control) {
    const QString description = control->text(QAccessible::Description).trimmed();
    return !description.isEmpty() && description != control->text(QAccessible::Name).trimmed();
}

// Of the controls named in `names`, those without an accessible description.
QStringList Undescribed(QWidget* window, const QStringList& names) {
    QStringList missing;
    for (const QString& name : names) {
        auto* widget = window->findChild<QWidget*>(name);
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        if (control == nullptr || !IsDescribed(control)) {
            missing << name;
        }
    }
    return missing;
}

// Shows `dialog` as the active window, and turns its pages with Ctrl+Tab `pages` times.
bool ShowActive(QWidget* dialog, int pages) {
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog)) {
        return false;
    }
    for (int page = 0; page < pages; ++page) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }
    return true;
}

// The objectNames of the controls the Tab key reaches, once round, from the one named `first`.
QStringList TabRound(const QString& first) {
    QStringList round;
    QWidget* start = QApplication::focusWidget();
    QWidget* current = start;
    for (int step = 0; step < 40 && current != nullptr; ++step) {
        round << current->objectName();
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == start) {
            break;
        }
    }
    const qsizetype at = round.indexOf(first);
    return at < 0 ? round : round.mid(at) + round.mid(0, at);
}

// The controls of `dialog` a user can work that are missing from the Tab key's `round`. Of a
// group of options only the chosen one is on the round; the arrow keys reach the others.
QStringList Unreached(QWidget* dialog, const QStringList& round) {
    QStringList missed;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        const auto* option = qobject_cast<QAbstractButton*>(control);
        const bool otherOption =
            option != nullptr && option->autoExclusive() && !option->isChecked();
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->focusProxy() == nullptr &&
            control->isVisible() && control->isEnabled() && !otherOption &&
            !round.contains(control->objectName())) {
            missed << control->objectName();
        }
    }
    return missed;
}

}  // namespace

class TestAccessibility : public TDialogTests {
    Q_OBJECT

  private slots:
    void init() { StartWatch(); }
    void cleanup() { EndWatch(); }

    void mainWindowControlsHaveNames() {
        test::TWindowFixture window;
        for (const char* category : {"Length", "Pressure", "Fractions"}) {
            window->SelectCategory(category);
            QCoreApplication::processEvents();
            const QStringList missing = Unnamed(window.Window.get());
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(
                                            category, missing.join(QStringLiteral(", ")))));
        }
        const QStringList undescribed =
            Undescribed(window.Window.get(), {"txt_In", "txt_Out", "list_In", "list_Out",
                                              "cmb_PressureIn", "cmb_PressureOut", "cmd_Category"});
        QVERIFY2(undescribed.isEmpty(), qPrintable(undescribed.join(QStringLiteral(", "))));
    }

    void unitListColumnsAreNamed() {
        test::TWindowFixture window;
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(test::Named<QTreeWidget>(*window, "list_Out"));
        QVERIFY(list != nullptr && list->tableInterface() != nullptr);
        QCOMPARE(list->tableInterface()->columnDescription(0), QStringLiteral("Unit"));
        QCOMPARE(list->tableInterface()->columnDescription(1), QStringLiteral("Value"));
    }

    void toolbarButtonsAreDescribed() {
        test::TWindowFixture window;
        QAccessibleInterface* toolbar =
            QAccessible::queryAccessibleInterface(test::Named<QToolBar>(*window, "tb_Toolbar"));
        QVERIFY(toolbar != nullptr);
        int buttons = 0;
        for (int i = 0; i < toolbar->childCount(); ++i) {
            QAccessibleInterface* button = toolbar->child(i);
            const QAccessible::Role role = button->role();
            if (button->state().invisible ||
                (role != QAccessible::PushButton && role != QAccessible::CheckBox)) {
                continue;
            }
            ++buttons;
            QVERIFY2(IsDescribed(button), qPrintable(button->text(QAccessible::Name)));
        }
        QVERIFY(buttons >= 10);
    }

    void dialogControlsHaveNames_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("described");
        QTest::newRow("frm_CustCats")
            << QStringLiteral("frm_CustCats") << QStringList{"lst_CustCats"};
        QTest::newRow("frm_CustUnits")
            << QStringLiteral("frm_CustUnits") << QStringList{"lst_CustUnits"};
        QTest::newRow("frm_AddCustCat") << QStringLiteral("frm_AddCustCat") << QStringList();
        QTest::newRow("frm_AddCustUnit")
            << QStringLiteral("frm_AddCustUnit") << QStringList{"cmb_Unit"};
        QTest::newRow("frm_LocateUnit")
            << QStringLiteral("frm_LocateUnit") << QStringList{"lst_Matches"};
        QTest::newRow("frm_LocateCategory")
            << QStringLiteral("frm_LocateCategory") << QStringList{"lst_Matches"};
        QTest::newRow("frm_Setup")
            << QStringLiteral("frm_Setup")
            << QStringList{"spin_Decimal", "lst_Categories", "txt_CalcOther", "cmd_Browse"};
        QTest::newRow("frm_About") << QStringLiteral("frm_About") << QStringList();
        QTest::newRow("frm_Help") << QStringLiteral("frm_Help") << QStringList{"lst_Topics"};
    }

    void dialogControlsHaveNames() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, described);
        WithDialog(dialog, [&](QWidget& window) {
            // A dialog with pages is checked on every page.
            auto* pages = window.findChild<QTabWidget*>();
            for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
                if (pages != nullptr) {
                    pages->setCurrentIndex(page);
                }
                const QStringList missing = Unnamed(&window);
                QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
            }
            const QStringList undescribed = Undescribed(&window, described);
            QVERIFY2(undescribed.isEmpty(), qPrintable(undescribed.join(QStringLiteral(", "))));
        });
    }

    // Each dialog as it opens, and again after Space in the list it opens with, which selects
    // the list's row and so enables the buttons that act on it.
    void dialogsTabInLayoutOrder_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("frm_CustCats")
            << QStringLiteral("frm_CustCats") << 0 << false
            << QStringList{"lst_CustCats", "cmd_Add", "cmd_Help", "cmd_Close"};
        QTest::newRow("frm_CustCats, a category selected")
            << QStringLiteral("frm_CustCats") << 0 << true
            << QStringList{"lst_CustCats", "cmd_Add",  "cmd_Modify", "cmd_Remove",
                           "cmd_Units",    "cmd_Help", "cmd_Close"};
        QTest::newRow("frm_CustUnits")
            << QStringLiteral("frm_CustUnits") << 0 << false
            << QStringList{"cmb_Categories", "lst_CustUnits", "cmd_Add", "cmd_Help", "cmd_Close"};
        QTest::newRow("frm_AddCustCat") << QStringLiteral("frm_AddCustCat") << 0 << false
                                        << QStringList{"txt_Name", "cmd_Cancel", "cmd_Help"};
        QTest::newRow("frm_AddCustUnit")
            << QStringLiteral("frm_AddCustUnit") << 0 << false
            << QStringList{"txt_Name", "txt_Val", "cmb_Unit", "cmd_Cancel", "cmd_Help"};
        QTest::newRow("frm_LocateUnit")
            << QStringLiteral("frm_LocateUnit") << 0 << false
            << QStringList{"txt_Search", "opt_MatchAll", "lst_Matches", "cmd_Cancel", "cmd_Help"};
        QTest::newRow("frm_About")
            << QStringLiteral("frm_About") << 0 << false
            << QStringList{"frm_About", "lab_Title", "lab_Email", "lab_Web", "lab_Settings"};
        QTest::newRow("frm_Setup general")
            << QStringLiteral("frm_Setup") << 0 << false
            << QStringList{
                   "qt_tabwidget_tabbar", "chk_ShowTB",   "chk_CatSelect",   "chk_AllResults",
                   "chk_SortUnits",       "chk_SortCats", "chk_KeepHistory", "chk_InchFractions",
                   "opt_CalcDefault",     "cmd_OK",       "cmd_Cancel",      "cmd_Help"};
        QTest::newRow("frm_Setup format") << QStringLiteral("frm_Setup") << 1 << false
                                          << QStringList{"qt_tabwidget_tabbar", "opt_Result0",
                                                         "cmd_OK", "cmd_Cancel", "cmd_Help"};
        QTest::newRow("frm_Setup fonts")
            << QStringLiteral("frm_Setup") << 2 << false
            << QStringList{"qt_tabwidget_tabbar", "cmd_Reset1", "cmd_Font1",  "cmd_Color1",
                           "cmd_Reset2",          "cmd_Font2",  "cmd_Color2", "cmd_OK",
                           "cmd_Cancel",          "cmd_Help"};
        QTest::newRow("frm_Setup order")
            << QStringLiteral("frm_Setup") << 3 << false
            << QStringList{
                   "qt_tabwidget_tabbar", "lst_Categories", "cmd_Sort", "cmd_Reset", "cmd_OK",
                   "cmd_Cancel",          "cmd_Help"};
    }

    void dialogsTabInLayoutOrder() {
        QFETCH(QString, dialog);
        QFETCH(int, page);
        QFETCH(bool, select);
        QFETCH(QStringList, order);
        WithDialog(dialog, [&](QWidget& window) {
            QVERIFY(ShowActive(&window, page));
            if (select) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            }
            const QStringList round = TabRound(order.first());
            QVERIFY2(round == order, qPrintable(round.join(QStringLiteral(" "))));
            const QStringList missed = Unreached(&window, round);
            QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY2(!window.isVisible(), "Escape leaves the dialog open");
        });
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
