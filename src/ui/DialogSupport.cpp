#include "ui/DialogSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "registry/Names.h"
#include "ui/QtBridge.h"

namespace quantora {
namespace {

// A control of kind `TControl` with its text and its name.
template <class TControl>
TControl* MakeNamed(QWidget* parent, const char* objectName, const QString& text) {
    auto* control = new TControl(text, parent);
    control->setObjectName(QString::fromLatin1(objectName));
    return control;
}

}  // namespace

int InsertSorted(QListWidget* list, const QString& text) {
    const std::string name = ToStdString(text);
    int row = 0;
    while (row < list->count() && !NameLess(name, ToStdString(list->item(row)->text()))) {
        ++row;
    }
    list->insertItem(row, text);
    return row;
}

void SelectAfterRemoval(QListWidget* list, int removedRow) {
    if (list->count() == 0) {
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(std::min(removedRow, list->count() - 1));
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

QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text) {
    return MakeNamed<QLabel>(parent, objectName, text);
}

QLineEdit* MakeNameEdit(QWidget* parent, const char* objectName, QLabel* buddy) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setMaxLength(static_cast<int>(MaxNameLength));
    buddy->setBuddy(edit);
    return edit;
}

QFont ToQFont(const TFontData& font) {
    QFont result(ToQString(font.Name));
    if (font.Size > 0) {
        result.setPointSize(font.Size);
    }
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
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

void ApplyFontToLabel(QLabel* label, const TFontData& font) {
    label->setFont(ToQFont(font));
    label->setProperty("fontColor", font.Color);
    QPalette palette = label->palette();
    if (font.Color >= 0) {
        palette.setColor(QPalette::WindowText, QColor(font.Color & 0xff, (font.Color >> 8) & 0xff,
                                                      (font.Color >> 16) & 0xff));
    } else {
        palette.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
    }
    label->setPalette(palette);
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
