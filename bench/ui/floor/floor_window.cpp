// The floor window as a program: start it, show it and, with QUANTORA_QUIT_AFTER_SHOW set, tell
// when it is shown and end, as the quantora program does for its start-up measurement.
#include <QApplication>

#include "FloorWindow.h"
#include "ui/QuitAfterShow.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TFloorWindow window(43);  // the units of the first category, Length
    window.resize(640, 640);  // the converter window's first size
    window.show();
    quantora::QuitAfterShowWhenAsked(application);
    return QApplication::exec();
}
