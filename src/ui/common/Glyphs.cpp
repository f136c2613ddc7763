// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Glyphs.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <utility>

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

QString GlyphPath(const QString& name) {
    return ":/glyphs/" + name + ".svg";
}

// The glyphs draw their lines in "currentColor", which follows the palette, so they stay
// readable on dark and light window colours alike.
QByteArray GlyphSource(const QString& path, const QPalette& palette) {
    QFile file(path);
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

// A glyph is drawn at the size it is shown at, when it is first shown there: a toolbar shows one
// size of fifteen glyphs, and drawing each at every size in advance slowed the start. The window
// icon is drawn the same way, without loading Qt's SVG icon plugin for it.
class TGlyphEngine final : public QIconEngine {
  public:
    // `path`: the SVG resource.
    TGlyphEngine(QString path, QPalette palette)
        : path_(std::move(path)), palette_(std::move(palette)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // `size` in device pixels; QIcon asks for the pixels a pixel ratio needs.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) {
            return {};
        }
        if (!sizes_.contains(side)) {
            sizes_.append(side);
            AddSize(side);
        }
        return drawn_.pixmap(QSize(side, side), 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new TGlyphEngine(*this); }
    QString key() const override { return QStringLiteral("QuantoraGlyph"); }

  private:
    // The glyph at `side` pixels, and its disabled form: the disabled palette's ink, faded.
    void AddSize(int side) {
        QSvgRenderer renderer(GlyphSource(path_, palette_));
        drawn_.addPixmap(Render(renderer, side, 1.0), QIcon::Normal);
        QPalette disabled = palette_;
        disabled.setCurrentColorGroup(QPalette::Disabled);
        QSvgRenderer dimmed(GlyphSource(path_, disabled));
        const QPixmap grey = Render(dimmed, side, 1.0);
        QPixmap faded(grey.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.4);
        painter.drawPixmap(0, 0, grey);
        painter.end();
        drawn_.addPixmap(faded, QIcon::Disabled);
    }

    QString path_;
    QPalette palette_;
    QIcon drawn_;  // the sizes drawn so far; other modes derive from them as for any icon
    QList<int> sizes_;
};

}  // namespace

QIcon Glyph(const QString& name, const QPalette& palette) {
    return QIcon(new TGlyphEngine(GlyphPath(name), palette));
}

QPixmap GlyphPixmap(const QString& name, const QPalette& palette, int size, qreal pixelRatio) {
    QSvgRenderer renderer(GlyphSource(GlyphPath(name), palette));
    return Render(renderer, size, pixelRatio);
}

QIcon AppIcon() {
    return QIcon(new TGlyphEngine(":/quantora.svg", QPalette()));
}

}  // namespace quantora
