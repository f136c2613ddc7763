// SPDX-License-Identifier: GPL-3.0-or-later
// Keys: the input filter of txt_In, category navigation with Ctrl, the hidden dump shortcuts, and
// the focus events that tell the edit commands where they act.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

#include "engine/Compound.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/DumpFile.h"
#include "ui/window/InputFilter.h"
#include "ui/window/Main.h"
#include "ui/window/MainCommandTable.h"

namespace quantora {
namespace {

bool LeavesEditFocus(Qt::FocusReason reason) {
    // Menus, the menu bar and other windows take the focus only for a moment; the commands chosen
    // there act on the edit that had it.
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
           reason != Qt::ActiveWindowFocusReason;
}

// A line edit drops its selection when the focus leaves it for anything but a popup or another
// window; the menu bar opened by Alt+E or a Tab to a unit list would so take away the part the
// Edit commands (and their shortcuts in the lists) act on. The edit is told of a popup instead.
bool KeptSelection(QObject* edit, const QFocusEvent& focus) {
    if (focus.reason() == Qt::PopupFocusReason || focus.reason() == Qt::ActiveWindowFocusReason) {
        return false;
    }
    QFocusEvent kept(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(edit, &kept);
    return true;
}

}  // namespace

bool Tfrm_Main::IsWindowShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(Commands().begin(), Commands().end(), [&](const TCommand& command) {
        return command.BeforeEdits && Action(command.Id)->shortcut() == pressed;
    });
}

bool Tfrm_Main::Key_Press(const QString& text) const {
    const int current = categories_.Current;
    const bool numbers = categories_.Traits(current).TakesLetters;
    const QString marks =
        current >= 1 ? ToQString(CompoundMarks(categories_.Item(current))) : QString();
    return AcceptTypedText(text, numbers, ToQString(format_.DecimalChar), marks);
}

bool Tfrm_Main::TypedIntoList(const QKeyEvent& key) {
    const bool numbers = categories_.Traits(categories_.Current).TakesLetters;
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0 ||
        !IsNumberText(key.text(), numbers, ToQString(format_.DecimalChar))) {
        return false;
    }
    // The number goes where it is typed after a click on a unit: into the input, which keeps
    // the focus for the rest of it.
    txt_In->setFocus(Qt::OtherFocusReason);
    const std::unique_ptr<QKeyEvent> typed(key.clone());
    QCoreApplication::sendEvent(txt_In, typed.get());
    return true;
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
            if ((watched == list_In || watched == list_Out) && TypedIntoList(*key)) {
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
            if (watched == list_In || watched == list_Out) {
                ShowListFocus(static_cast<QTreeWidget*>(watched));
            }
            break;
        case QEvent::FocusOut: {
            const auto* focus = static_cast<QFocusEvent*>(event);
            if ((watched == txt_In || watched == txt_Out || watched == list_In ||
                 watched == list_Out) &&
                LeavesEditFocus(focus->reason())) {
                SetEditFocus(nullptr);
            }
            if (watched == list_In || watched == list_Out) {
                ShowListFocus(static_cast<QTreeWidget*>(watched));
            }
            if ((watched == txt_In || watched == txt_Out) && KeptSelection(watched, *focus)) {
                return true;
            }
            break;
        }
        default:
            break;
    }
    if (event->type() == QEvent::KeyRelease && watched == txt_In) {
        UpdateEditCommands();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quantora
