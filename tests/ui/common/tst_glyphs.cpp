// SPDX-License-Identifier: GPL-3.0-or-later
// Toolbar glyphs drawn when asked for: at exactly the size and pixel ratio asked, in the
// palette's ink, and faded when disabled.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include "ui/common/Glyphs.h"

using namespace quantora;

namespace {

// The strongest opacity in `pixmap`, and whether some well covered pixel has about the colour
// `ink` (edges blend it with the transparent background).
struct TInk {
    // Highest alpha over every pixel, from 0 to 255; it stays 0 only when the pixmap is fully
    // transparent.
    int MaxAlpha = 0;
    // Set once any pixel with alpha of at least 128 lies within 40 of the ink in each of red,
    // green and blue.
    bool HasInk = false;
};

// Visits each pixel once and folds it into both fields. Converting to Format_ARGB32 first gives
// one non-premultiplied format, whatever format the pixmap holds natively.
TInk InkOf(const QPixmap& pixmap, const QColor& ink) {
    TInk result;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            result.MaxAlpha = std::max(result.MaxAlpha, colour.alpha());
            // Each channel is checked on its own, with a strict limit. With ink (200, 0, 0), a
            // pixel (170, 30, 10) counts as near, while (160, 0, 0) does not, since 40 is not
            // below 40.
            const bool near = std::abs(colour.red() - ink.red()) < 40 &&
                              std::abs(colour.green() - ink.green()) < 40 &&
                              std::abs(colour.blue() - ink.blue()) < 40;
            // Faint pixels below alpha 128 never count, so the colour test only sees the well
            // covered body of a stroke.
            result.HasInk = result.HasInk || (colour.alpha() >= 128 && near);
        }
    }
    return result;
}

}  // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before any row is built, and the data function below lists :/glyphs.
    void initTestCase() { LoadResources(); }

    void everyGlyphIsDrawnAtTheSizeAsked_data() {
        QTest::addColumn<QString>("name");
        // Each SVG becomes one row. The lower bound of 15 makes an empty or absent directory fail,
        // where it would otherwise pass with no rows at all.
        const QStringList files = QDir(":/glyphs").entryList({"*.svg"});
        QVERIFY(files.size() >= 15);
        for (const QString& file : files) {
            // chopped(4) drops the ".svg" suffix, so "cut.svg" gives the row and glyph name "cut".
            const QString name = file.chopped(4);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyGlyphIsDrawnAtTheSizeAsked() {
        QFETCH(QString, name);
        QPalette palette = QApplication::palette();
        // A pure red ink, which only shows up in the pixmap if the glyph is drawn with the
        // palette's WindowText.
        const QColor ink(200, 0, 0);
        palette.setColor(QPalette::WindowText, ink);
        const QIcon icon = Glyph(name, palette);
        QVERIFY(!icon.isNull());
        // 37 is deliberately not a multiple of 8, so scaling to an odd size is checked too.
        for (const int side : {16, 24, 37}) {
            QCOMPARE(icon.actualSize(QSize(side, side)), QSize(side, side));
            for (const qreal ratio : {1.0, 2.0}) {
                const QPixmap normal = icon.pixmap(QSize(side, side), ratio);
                // The size is in device pixels. At ratio 2 a 37 side gives a 74 by 74 pixmap,
                // while devicePixelRatio keeps the logical size at 37.
                QCOMPARE(normal.size(), QSize(side, side) * ratio);
                QCOMPARE(normal.devicePixelRatio(), ratio);
                const TInk drawn = InkOf(normal, ink);
                QCOMPARE(drawn.MaxAlpha, 255);
                QVERIFY2(drawn.HasInk, qPrintable(name));
                const QPixmap disabled = icon.pixmap(QSize(side, side), ratio, QIcon::Disabled);
                QCOMPARE(disabled.size(), normal.size());
                const TInk faded = InkOf(disabled, ink);
                QVERIFY(faded.MaxAlpha > 0);
                // Disabled glyphs must be at most 40% opaque, plus 1 for rounding: 0.4 * 255 + 1 =
                // 103. MaxAlpha above 0 shows they are still drawn.
                QVERIFY2(faded.MaxAlpha <= 0.4 * 255 + 1,
                         qPrintable(QString::number(faded.MaxAlpha)));
            }
        }
    }

    void aPainterGetsTheGlyphAtItsOwnSize() {
        const QIcon icon = Glyph("cut", QApplication::palette());
        QPixmap canvas(40, 40);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        // The glyph gets a 32 by 32 rectangle inset by 4 pixels on every side of the 40 by 40
        // transparent canvas, so the corner pixel read next lies in that border.
        icon.paint(&painter, QRect(4, 4, 32, 32));
        painter.end();
        const QImage image = canvas.toImage();
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);  // nothing outside the rectangle
        // Only checks that something was drawn; the colour test is not used here.
        QVERIFY(InkOf(canvas, QApplication::palette().color(QPalette::WindowText)).MaxAlpha > 0);
    }
};

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
