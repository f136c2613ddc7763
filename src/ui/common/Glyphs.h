// SPDX-License-Identifier: GPL-3.0-or-later
// Toolbar glyphs and the window icon, drawn as SVG and coloured for the palette in use.
#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace quantora {

// Registers the compiled-in icons, glyphs and help pages (once).
void LoadResources();

// The glyph ":/glyphs/<name>.svg" with its ink in the palette's text colour and its accent kept.
QIcon Glyph(const QString& name, const QPalette& palette);
QPixmap GlyphPixmap(const QString& name, const QPalette& palette, int size, qreal pixelRatio);
QIcon AppIcon();

}  // namespace quantora
