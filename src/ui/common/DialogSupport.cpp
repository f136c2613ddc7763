// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/DialogSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

#include "registry/Names.h"
#include "ui/common/Dpi.h"
#include "ui/common/QtBridge.h"

namespace quantora {
namespace {

// A control of kind `TControl` with its text and its name.
template <class TControl>
TControl* MakeNamed(QWidget* parent, const char* objectName, const QString& text) {
    auto* control = new TControl(text, parent);
    control->setObjectName(QString::fromLatin1(objectName));
    return control;
}

// Sees the double-clicks of a list's viewport, where the list reports only those on an entry.
class TDoubleClickFilter : public QObject {
  public:
    TDoubleClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

// A list that gets the focus with nothing selected shows its first entry as the current one; the
// first Down or Up then selects that entry instead of moving past it, as the user expects.
class TFirstKeySelects : public QObject {
  public:
    explicit TFirstKeySelects(QListWidget* list) : QObject(list), list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && list_->selectedItems().isEmpty() &&
            list_->count() > 0) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                list_->setCurrentRow(std::max(list_->currentRow(), 0),
                                     QItemSelectionModel::ClearAndSelect);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QListWidget* list_;
};

// Where the character that ends at `end` of `text` starts (a surrogate pair is one character).
qsizetype CharacterStart(const QString& text, qsizetype end) {
    const bool pair = end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate();
    return end - (pair ? 2 : 1);
}

// Holds an edit to a number of characters (not UTF-16 units, which would let a cut fall inside
// a character). What goes past the limit is dropped from the text just typed or pasted, which
// ends at the cursor, as an edit's own length limit does.
class TCharacterLimit : public QValidator {
  public:
    TCharacterLimit(QObject* parent, qsizetype maxCharacters)
        : QValidator(parent), maxCharacters_(maxCharacters) {}

    State validate(QString& text, int& position) const override {
        qsizetype excess = text.toUcs4().size() - maxCharacters_;
        const qsizetype end = std::clamp<qsizetype>(position, 0, text.size());
        qsizetype start = end;
        for (; excess > 0 && start > 0; --excess) {
            start = CharacterStart(text, start);
        }
        text.remove(start, end - start);
        position = static_cast<int>(start);
        qsizetype cut = text.size();
        for (; excess > 0; --excess) {
            cut = CharacterStart(text, cut);
        }
        text.truncate(cut);
        return Acceptable;
    }

  private:
    qsizetype maxCharacters_;
};

}  // namespace

void OnDoubleClick(QListWidget* list, std::function<void()> action) {
    list->viewport()->installEventFilter(new TDoubleClickFilter(list, std::move(action)));
}

int InsertSorted(QListWidget* list, const QString& text) {
    const std::string name = ToStdString(text);
    int row = 0;
    while (row < list->count() && !NameLess(name, ToStdString(list->item(row)->text()))) {
        ++row;
    }
    list->insertItem(row, text);
    return row;
}

int SelectedRow(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item != nullptr && item->isSelected() ? list->currentRow() : -1;
}

QString SelectedText(const QListWidget* list) {
    const int row = SelectedRow(list);
    return row >= 0 ? list->item(row)->text() : QString();
}

void RemoveSelected(QListWidget* list) {
    const QSignalBlocker blocker(list);
    const int row = list->currentRow();
    delete list->takeItem(row);
    list->setCurrentRow(list->count() == 0 ? -1 : std::min(row, list->count() - 1));
}

void RenameSelected(QListWidget* list, const QString& text) {
    const QSignalBlocker blocker(list);
    delete list->takeItem(list->currentRow());
    list->setCurrentRow(InsertSorted(list, text));
}

void SetGreyed(QWidget* widget, bool greyed) {
    widget->setEnabled(!greyed);
    QPalette palette = widget->palette();
    const QColor colour = widget->palette().color(greyed ? QPalette::Button : QPalette::Window);
    palette.setColor(QPalette::Base, greyed ? colour : QPalette().color(QPalette::Base));
    widget->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text) {
    // Qt's dialog buttons are auto-default: Enter presses the button that has the focus, and
    // the dialog's default button only while the focus is elsewhere.
    return MakeNamed<QPushButton>(parent, objectName, text);
}

void FixDialogSize(QDialog* dialog, QSize designed) {
    QFont caption = dialog->font();
    caption.setBold(true);
    // The window icon, the caption's buttons (three or four) and its borders stand beside the
    // title.
    const int title =
        QFontMetrics(caption).horizontalAdvance(dialog->windowTitle()) + ScaledPixels(dialog, 128);
    dialog->setFixedSize(
        dialog->sizeHint().expandedTo(ScaledSize(dialog, designed)).expandedTo(QSize(title, 0)));
}

std::tuple<QPushButton*, QPushButton*, QPushButton*> MakeDialogButtons(QDialog* dialog) {
    QPushButton* ok =
        MakeButton(dialog, "cmd_OK", QCoreApplication::translate("DialogButtons", "OK"));
    ok->setDefault(true);
    QPushButton* cancel =
        MakeButton(dialog, "cmd_Cancel", QCoreApplication::translate("DialogButtons", "Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel,
            MakeButton(dialog, "cmd_Help", QCoreApplication::translate("DialogButtons", "&Help"))};
}

QListWidget* MakeListBox(QWidget* parent, const char* objectName, const QString& accessibleName,
                         const QString& description) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setAccessibleName(accessibleName);
    list->setAccessibleDescription(description);
    list->installEventFilter(new TFirstKeySelects(list));
    return list;
}

QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text) {
    // The captions are written with blanks after them (room for the frame line they head); a
    // screen reader would read them with the blanks, in the label and in the control it names.
    return MakeNamed<QLabel>(parent, objectName, text.trimmed());
}

QLineEdit* MakeNameEdit(QWidget* parent, const char* objectName, QLabel* buddy) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setValidator(new TCharacterLimit(edit, static_cast<qsizetype>(MaxNameLength)));
    buddy->setBuddy(edit);
    return edit;
}

QFont ToQFont(const TFontData& font, const QFont& base) {
    QFont result = base;
    result.setFamily(ToQString(font.Name));
    if (font.Size > 0) {
        result.setPointSize(font.Size);
    }
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QFont ToQFont(const TFontData& font) {
    return ToQFont(font, QFont(ToQString(font.Name)));
}

TFontData FromQFont(const QFont& font, std::int32_t color) {
    TFontData data;
    data.Name = ToStdString(font.family());
    data.Size = font.pointSize() > 0 ? font.pointSize() : 9;
    data.Bold = font.bold();
    data.Italic = font.italic();
    data.Color = color;
    return data;
}

std::optional<QColor> FontColour(std::int32_t code) {
    if (code < 0) {
        return std::nullopt;
    }
    return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

std::int32_t FontColourCode(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void SetFontColour(QPalette& colours, std::int32_t code,
                   std::initializer_list<QPalette::ColorRole> roles) {
    if (const std::optional<QColor> ink = FontColour(code)) {
        for (const QPalette::ColorRole role : roles) {
            colours.setColor(role, *ink);
        }
    }
}

void ApplyFont(QWidget* control, const TFontData& font) {
    control->setFont(ToQFont(font));
    control->setProperty("fontColor", font.Color);
    QPalette palette = control->palette();
    const QPalette desktop;
    const std::optional<QColor> ink = FontColour(font.Color);
    for (const auto role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, ink.value_or(desktop.color(role)));
    }
    control->setPalette(palette);
}

QLabel* MakeHeading(QWidget* parent, const char* objectName, const QString& text) {
    QLabel* label = MakeLabel(parent, objectName, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const char* objectName, const QString& text) {
    return MakeNamed<QCheckBox>(parent, objectName, text);
}

QRadioButton* MakeOption(QWidget* parent, const char* objectName, const QString& text) {
    return MakeNamed<QRadioButton>(parent, objectName, text);
}

}  // namespace quantora
