#include "ui/Dialogs.h"

// Placeholders until the dialogs land.
namespace quantora {

void ShowCustomCategories(TMainWindowHost&, QWidget*) {}
void ShowCustomUnits(TMainWindowHost&, QWidget*) {}
void ShowPreferences(TMainWindowHost&, QWidget*) {}
void ShowLocate(TMainWindowHost&, QWidget*, TLocateMode) {}
void ShowAbout(QWidget*, const QString&) {}

}  // namespace quantora
