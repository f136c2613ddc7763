// The converter window.
#pragma once

#include <QMainWindow>

#include "registry/Registry.h"
#include "settings/Config.h"

class QListWidget;

namespace quantora {

class Tfrm_Main : public QMainWindow {
    Q_OBJECT

  public:
    explicit Tfrm_Main(QWidget* parent = nullptr);

  private:
    TQXConfig Config;
    TCategories Categories{Config};
    QListWidget* list_Categories = nullptr;
};

}  // namespace quantora
