#include <QApplication>

#include "ui/Main.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quantora");
    quantora::Tfrm_Main window;
    window.show();
    return QApplication::exec();
}
