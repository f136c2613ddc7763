#include "ui/Glyphs.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library, so they are registered by hand.
static void RegisterResources() {
    Q_INIT_RESOURCE(resources);
}

namespace quantora {

void LoadResources() {
    static const bool done = [] {
        RegisterResources();
        return true;
    }();
    (void)done;
}

namespace {

// The glyphs draw their lines in "currentColor", which follows the palette, so they stay
// readable on dark and light window colours alike.
QByteArray GlyphSource(const QString& name, const QPalette& palette) {
    QFile file(":/glyphs/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray source = file.readAll();
    source.replace("currentColor", palette.color(QPalette::WindowText).name().toLatin1());
    return source;
}

QPixmap Render(QSvgRenderer& renderer, int size, qreal pixelRatio) {
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

}  // namespace

QIcon Glyph(const QString& name, const QPalette& palette) {
    QSvgRenderer renderer(GlyphSource(name, palette));
    QPalette disabled = palette;
    disabled.setCurrentColorGroup(QPalette::Disabled);
    QSvgRenderer dimmed(GlyphSource(name, disabled));
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        icon.addPixmap(Render(renderer, size, 1.0), QIcon::Normal);
        QPixmap grey = Render(dimmed, size, 1.0);
        QPixmap faded(grey.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.4);
        painter.drawPixmap(0, 0, grey);
        painter.end();
        icon.addPixmap(faded, QIcon::Disabled);
    }
    return icon;
}

QPixmap GlyphPixmap(const QString& name, const QPalette& palette, int size, qreal pixelRatio) {
    QSvgRenderer renderer(GlyphSource(name, palette));
    return Render(renderer, size, pixelRatio);
}

QIcon AppIcon() {
    return QIcon(":/quantora.svg");
}

}  // namespace quantora
