// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Dpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quantora {

// Scales against the 96-dpi design. At 144 dpi, 10 pixels become qRound(10 * 144 / 96) = 15. With
// no widget screen and no primary screen, 96 dpi is assumed, so pixels come back unchanged.
int ScaledPixels(const QWidget* widget, int pixels) {
    const QScreen* shown = widget != nullptr && widget->screen() != nullptr
                               ? widget->screen()
                               : QGuiApplication::primaryScreen();
    const double dpi = shown != nullptr ? shown->logicalDotsPerInchX() : 96.0;
    return qRound(pixels * dpi / 96.0);
}

QSize ScaledSize(const QWidget* widget, QSize size) {
    return {ScaledPixels(widget, size.width()), ScaledPixels(widget, size.height())};
}

}  // namespace quantora
