#include "ui/Main.h"

#include <QListWidget>

#include "catalogue/Catalogue.h"
#include "ui/QtBridge.h"

namespace quantora {

Tfrm_Main::Tfrm_Main(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frm_Main");
    setWindowTitle("Quantora");
    BuildCatalogue(Categories);
    InitConfig(Config);

    list_Categories = new QListWidget(this);
    list_Categories->setObjectName("list_Categories");
    for (const std::string& name : Categories.Tabs.Texts()) {
        list_Categories->addItem(ToQString(name));
    }
    setCentralWidget(list_Categories);
    resize(640, 480);
}

}  // namespace quantora
