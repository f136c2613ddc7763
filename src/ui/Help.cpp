#include "ui/Help.h"

namespace quantora {

// Placeholder until the help window lands.
void ShowHelp(QWidget* /*parent*/, int /*context*/) {}

}  // namespace quantora
