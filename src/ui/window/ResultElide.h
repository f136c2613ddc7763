// SPDX-License-Identifier: GPL-3.0-or-later
// A result in a column too narrow for it, shortened so that it never reads as another number.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace quantora {

// The text as it fits `width` pixels: unchanged when it fits. A decimal number with a fraction
// or an exponent keeps its sign, its whole part and its exponent and loses the last digits of
// its fraction ("4.99584…E34", not "4.995844253458568…", which reads as about 5); any other text
// loses its middle, so what is left cannot pass for a shorter number either.
[[nodiscard]] QString ElideResult(const QString& text, int width, const QFontMetrics& metrics,
                                  const QString& decimalChar);

}  // namespace quantora
