// SPDX-License-Identifier: GPL-3.0-or-later
// The floor window as a program: start it, show it and, with QUANTORA_QUIT_AFTER_SHOW set, tell
// when it is shown and end, as the quantora program does for its start-up measurement.
//   floor_window [--tabs-and-fonts]: with the converter's category tabs and default fonts too
#include <QApplication>

#include "FloorWindow.h"
#include "ui/app/QuitAfterShow.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TFloorWindow window(43);  // the units of the first category, Length
    if (argc > 1 && QString(argv[1]) == "--tabs-and-fonts") {
        window.ShowTabsAndFonts(39);  // the built-in categories
    }
    window.resize(640, 640);  // the converter window's first size
    window.show();
    quantora::QuitAfterShowWhenAsked(application);
    return QApplication::exec();
}
