// SPDX-License-Identifier: GPL-3.0-or-later
// Entry points of the dialogs the main window opens; each runs its dialog modally.
#pragma once

#include <QString>

class QWidget;

namespace quantora {

class TCustCatsHost;
class TCustUnitsHost;
class TLocateHost;
class TSetupHost;

enum class TLocateMode { Unit, Category };

void ShowCustomCategories(TCustCatsHost& host, QWidget* parent);
void ShowCustomUnits(TCustUnitsHost& host, QWidget* parent);
void ShowPreferences(TSetupHost& host, QWidget* parent);
void ShowLocate(TLocateHost& host, QWidget* parent, TLocateMode mode);
// `settingsFilePath` is shown so the user knows where the settings live.
void ShowAbout(QWidget* parent, const QString& settingsFilePath);

}  // namespace quantora
