// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of the program goes through here, so tests can answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quantora {

enum class TMessageKind { Information, Error, Question };

// Shows an information box titled "Quantora".
void ShowInformation(QWidget* parent, const QString& text);
// Shows an error box titled "Quantora".
void ShowError(QWidget* parent, const QString& text);
// Asks a Yes/No question whose default is No; true for Yes.
[[nodiscard]] bool AskYesNo(QWidget* parent, const QString& text);

// Tests install a handler that answers instead of a real box: it gets the kind and the text and
// returns true for Yes (ignored for information and error boxes). An empty handler restores the
// real boxes.
using TMessageBoxHandler = std::function<bool(TMessageKind kind, const QString& text)>;
void SetMessageBoxHandler(TMessageBoxHandler handler);

}  // namespace quantora
