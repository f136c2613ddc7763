// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/ResultElide.h"

#include <QRegularExpression>

namespace quantora {
namespace {

const QString Ellipsis = QString(QChar(0x2026));

bool Fits(const QString& text, int width, const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(text) <= width;
}

}  // namespace

QString ElideResult(const QString& text, int width, const QFontMetrics& metrics,
                    const QString& decimalChar) {
    if (Fits(text, width, metrics)) {
        return text;
    }
    // A number: a sign, digits with their separators, the decimal character, an exponent.
    static const QRegularExpression number(QStringLiteral("^-?[0-9][^A-Za-z]*(E[-+]?[0-9]+)?$"));
    const QRegularExpressionMatch parts = number.match(text);
    const QString exponent = parts.hasMatch() ? parts.captured(1) : QString();
    const QString mantissa = text.left(text.size() - exponent.size());
    const qsizetype decimal = decimalChar.isEmpty() ? -1 : mantissa.indexOf(decimalChar);
    if (parts.hasMatch() && (decimal >= 0 || !exponent.isEmpty())) {
        const QString whole = decimal >= 0 ? mantissa.left(decimal) : mantissa;
        const QString fraction = decimal >= 0 ? mantissa.mid(decimal) : QString();
        const auto shown = [&](qsizetype kept) {
            return whole + fraction.left(kept) + Ellipsis + exponent;
        };
        // From all but the last fraction digit down to one; the decimal character alone before
        // the ellipsis would say nothing, so then the whole part stands alone.
        for (qsizetype kept = fraction.size() - 1; kept >= 2; --kept) {
            if (Fits(shown(kept), width, metrics)) {
                return shown(kept);
            }
        }
        if (Fits(shown(0), width, metrics)) {
            return shown(0);
        }
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

}  // namespace quantora
