// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel sizes laid out for a 96-dpi screen, turned into those of the screen a widget is on.
#pragma once

#include <QSize>

class QWidget;

namespace quantora {

// `pixels` at 96 dpi in the logical dots per inch of `widget`'s screen (the primary one when it
// has none yet).
[[nodiscard]] int ScaledPixels(const QWidget* widget, int pixels);
QSize ScaledSize(const QWidget* widget, QSize size);

}  // namespace quantora
