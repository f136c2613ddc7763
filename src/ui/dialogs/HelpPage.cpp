// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextCursor>
#include <algorithm>

namespace quantora {
namespace {

// The page's text interface over its plain text, in which every layout mark of the document
// stands as a line break at the same position, so offsets are the document's positions.
class TPageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // The role is EditableText, but state() marks it read-only, so readers offer text navigation
    // without editing.
    explicit TPageAccessible(THelpPage* page)
        : QAccessibleWidget(page, QAccessible::EditableText), page_(page) {}

    // The widget's texts (its name, its description) beside the text interface's own.
    using QAccessibleWidget::text;

    // Queries for the text interface get this object; every other interface type comes from the
    // widget base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Adds read-only, multi-line and selectable text to the widget's own state flags.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // A text cursor holds at most one selection, so only index 0 can have one; any other index, or
    // no selection, reports 0..0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = page_->textCursor();
        const bool has = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = has ? cursor.selectionStart() : 0;
        *endOffset = has ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return page_->textCursor().hasSelection() ? 1 : 0; }
    // The page keeps a single selection, so adding one replaces the current one.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor cursor = page_->textCursor();
        cursor.clearSelection();
        page_->setTextCursor(cursor);
    }
    // The anchor goes to the start and the position moves to the end keeping the anchor, so end
    // before start gives a backward selection; with 50 characters, (-3, 80) selects 0..50.
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = page_->textCursor();
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        page_->setTextCursor(cursor);
    }

    int cursorPosition() const override { return page_->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = page_->textCursor();
        cursor.setPosition(Clamped(position));
        page_->setTextCursor(cursor);
    }

    // The max(0, …) keeps the length from going negative: text(10, 5) is empty, and an end past
    // the text gives a shorter result.
    QString text(int startOffset, int endOffset) const override {
        return page_->toPlainText().mid(startOffset, std::max(0, endOffset - startOffset));
    }
    int characterCount() const override { return static_cast<int>(page_->toPlainText().size()); }

    // The cursor rectangle is only a caret, so the box is widened to the advance of the character
    // at the offset (at least 1 pixel, using the widget's font) and moved to screen coordinates.
    QRect characterRect(int offset) const override {
        QTextCursor cursor(page_->document());
        cursor.setPosition(Clamped(offset));
        QRect box = page_->cursorRect(cursor);
        const QString shown = text(offset, offset + 1);
        box.setWidth(std::max(1, page_->fontMetrics().horizontalAdvance(shown)));
        return QRect(page_->viewport()->mapToGlobal(box.topLeft()), box.size());
    }
    // Points outside the visible viewport report -1, meaning no character.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = page_->viewport()->mapFromGlobal(point);
        return page_->viewport()->rect().contains(inside)
                   ? page_->cursorForPosition(inside).position()
                   : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        page_->ensureCursorVisible();
    }
    // No formatting is reported: one empty run covers the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    // With 120 characters, -5 becomes 0 and 200 becomes 120, the position after the last
    // character.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    THelpPage* page_;
};

// Qt asks the factory for every object; this answers only for widgets whose class name is
// quantora::THelpPage and returns null otherwise, so those objects keep their usual interfaces.
QAccessibleInterface* PageAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("quantora::THelpPage") && object != nullptr &&
        object->isWidgetType()) {
        return new TPageAccessible(static_cast<THelpPage*>(object));
    }
    return nullptr;
}

}  // namespace

THelpPage::THelpPage(QWidget* parent) : QTextBrowser(parent) {
    // The static's initializer runs once per process, on the first page built, so the factory is
    // installed once however many pages are made.
    static const bool installed = [] {
        QAccessible::installFactory(PageAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace quantora
