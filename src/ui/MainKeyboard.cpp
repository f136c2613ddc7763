// Keys: the input filter of txt_In, category navigation with Ctrl, the hidden dump shortcuts, and
// the focus events that tell the edit commands where they act.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "engine/Compound.h"
#include "ui/DumpFile.h"
#include "ui/InputFilter.h"
#include "ui/Main.h"
#include "ui/QtBridge.h"

namespace quantora {
namespace {

bool LeavesEditFocus(Qt::FocusReason reason) {
    // Menus, the menu bar and other windows take the focus only for a moment; the commands chosen
    // there act on the edit that had it.
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
           reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

bool Tfrm_Main::IsWindowShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    // Cut and Copy included: the edits' own shortcuts would copy nothing without a selection,
    // where the commands copy the whole text.
    for (const QAction* command :
         {mnu_InvertConversion, mnu_ClearText, mnu_LocateUnit, mnu_EditCut, mnu_EditCopy}) {
        if (command->shortcut() == pressed) {
            return true;
        }
    }
    return false;
}

bool Tfrm_Main::Key_Press(const QString& text) const {
    const int current = categories_.Current;
    const bool numbers = categories_.Traits(current).TakesLetters;
    const QString marks =
        current >= 1 ? ToQString(CompoundMarks(categories_.Item(current))) : QString();
    return AcceptTypedText(text, numbers, ToQString(format_.DecimalChar), marks);
}

bool Tfrm_Main::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers dumpKeys =
        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    if ((key == Qt::Key_F12 || key == Qt::Key_F11) &&
        (modifiers & ~Qt::KeypadModifier) == dumpKeys) {
        DumpCatalogue(key == Qt::Key_F11);
        return true;
    }
    return false;
}

bool Tfrm_Main::CategoryKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::ControlModifier)) {
        return false;
    }
    const int current = categories_.Tabs.TabIndex();
    const int last = categories_.Tabs.Count() - 1;
    int next = 0;
    switch (key) {
        case Qt::Key_Tab:
            next = (modifiers & Qt::ShiftModifier) ? current - 1 : current + 1;
            break;
        case Qt::Key_Backtab:
            next = current - 1;
            break;
        case Qt::Key_PageDown:
            next = current + 1;
            break;
        case Qt::Key_PageUp:
            next = current - 1;
            break;
        case Qt::Key_End:
            next = last;
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        default:
            return false;
    }
    if (last < 0) {
        return true;
    }
    if (next < 0) {
        next = last;
    } else if (next > last) {
        next = 0;
    }
    categories_.Tabs.SetTabIndex(next);
    return true;
}

bool Tfrm_Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tb_Toolbar) {
        ToolbarEvent(*event);
    }
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == pan) {
                On_Resize();
            }
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            // A category key acts when pressed and never reaches the focused control, whose own
            // use of it (a unit list or a pressure box moving its choice) would change the
            // category's memory; acting on the press also does not depend on whether Ctrl or
            // the key is released first.
            if (widget != nullptr && widget->window() == this &&
                CategoryKeyDown(key->key(), key->modifiers())) {
                return true;
            }
            if (watched == txt_In && !key->text().isEmpty() && !Key_Press(key->text())) {
                return true;
            }
            break;
        }
        case QEvent::ShortcutOverride: {
            // The edits claim some Ctrl keys for themselves (Ctrl+U erases the line on some
            // desktops); the window's own commands come first.
            auto* key = static_cast<QKeyEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() == this && IsWindowShortcut(*key)) {
                event->ignore();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            // The window sees released keys before its controls do.
            if (!key->isAutoRepeat() && widget != nullptr && widget->window() == this &&
                FormKeyUp(key->key(), key->modifiers())) {
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            FocusEntered(watched);
            break;
        case QEvent::FocusOut:
            if ((watched == txt_In || watched == txt_Out || watched == list_In ||
                 watched == list_Out) &&
                LeavesEditFocus(static_cast<QFocusEvent*>(event)->reason())) {
                SetEditFocus(nullptr);
            }
            break;
        default:
            break;
    }
    if (event->type() == QEvent::KeyRelease && watched == txt_In) {
        UpdateEditCommands();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quantora
