// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window in several categories and palettes, of its menu, help and icon: each
// checked for what it must show (controls painted where the layout puts them, text in the fields
// and lists, glyphs that are not blank). They also go to QUANTORA_SHOTS_DIR when it is set, for
// a person to look at.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "support/Named.h"
#include "support/TestSupport.h"
#include "ui/common/Glyphs.h"
#include "ui/window/Main.h"
#include "ui/window/MainLayout.h"

using namespace quantora;
using quantora::test::Named;

namespace {

// What an area of a picture shows: its commonest colour, taken as its background, and how many
// of its pixels clearly differ from that (text, a glyph, a frame drawn on it).
struct TArea {
    QColor Background;
    int Ink = 0;
    int InkLightness = 0;  // the ink's mean lightness (0 to 255)
};

// How far a pixel's colour must be from the background (the sum over its channels) to count as
// drawn: text and glyphs clear the first; the greyed glyph of a disabled command only the second.
constexpr int InkDifference = 60;
constexpr int FaintInk = 24;

int Distance(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) +
           qAbs(qAlpha(a) - qAlpha(b));
}

// `area` in device-independent pixels of `picture`.
TArea AreaOf(const QImage& picture, const QRect& area, int difference = InkDifference) {
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels =
        QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect() &
        picture.rect();
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    TArea result;
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    result.Background = QColor::fromRgba(background);
    qint64 lightness = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (Distance(it.key(), background) > difference) {
            result.Ink += it.value();
            lightness += qint64(QColor(it.key()).lightness()) * it.value();
        }
    }
    result.InkLightness = result.Ink > 0 ? int(lightness / result.Ink) : 0;
    return result;
}

QImage PictureOf(QWidget& widget) {
    QApplication::processEvents();
    return widget.grab().toImage();
}

// Where `widget` lies in the picture of `top`.
QRect PlaceIn(const QWidget& top, const QWidget& widget) {
    return {widget.mapTo(&top, QPoint(0, 0)), widget.size()};
}

// A field without its frame.
QRect Inside(const QRect& field) {
    return field.adjusted(3, 3, -3, -3);
}

void Save(const QImage& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("QUANTORA_SHOTS_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        picture.save(folder + "/" + name + ".png");
    }
}

// The layout the window's panel must have, from the same inputs the window gives it.
TLayout ExpectedLayout(Tfrm_Main& window) {
    TLayoutInput in;
    in.Width = Named<QWidget>(window, "pan")->width();
    in.Height = Named<QWidget>(window, "pan")->height();
    in.EditHeight = Named<QLineEdit>(window, "txt_In")->sizeHint().height();
    in.ComboHeight = Named<QComboBox>(window, "cmb_PressureIn")->sizeHint().height();
    in.ComboVisible = !Named<QComboBox>(window, "cmb_PressureIn")->isHidden();
    in.ShowAllResults = window.Config().ShowAllResults;
    in.ScrollBarWidth = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                    Named<QTreeWidget>(window, "list_In"));
    in.Scale = window.Scaled(960) / 960.0;
    return ComputeLayout(in);
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 127, 212));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

}  // namespace

class TestScreenshots : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qputenv("LC_ALL", "C"); }

    // At the size a first start opens with, each control is painted in the place the layout
    // gives it, and the margins between them stay empty.
    void defaultSizeShowsTheControlsWhereTheLayoutPutsThem() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        // A category without the row of pressure types or of a compound reading.
        window.SelectCategory("Area");
        Named<QLineEdit>(window, "txt_In")->setText("12.5");
        const QImage picture = PictureOf(window);
        Save(picture, "default-size");
        const TLayout layout = ExpectedLayout(window);
        const QPoint panel = Named<QWidget>(window, "pan")->mapTo(&window, QPoint(0, 0));
        const QColor margin = Named<QWidget>(window, "pan")->palette().color(QPalette::Window);
        const auto at = [&](const QRect& area) { return AreaOf(picture, area.translated(panel)); };

        const TArea in = at(Inside(layout.In));
        QCOMPARE(in.Background,
                 Named<QLineEdit>(window, "txt_In")->palette().color(QPalette::Base));
        QVERIFY2(in.Ink > 20, "the input field shows what was typed");
        const TArea out = at(Inside(layout.Out));
        QCOMPARE(out.Background,
                 Named<QLineEdit>(window, "txt_Out")->palette().color(QPalette::Base));
        QVERIFY2(out.Ink > 20, "the result field shows the result");
        QVERIFY2(at(layout.Arrow).Ink > 40, "the arrow between the fields is drawn");
        for (const QRect& list : {layout.ListIn, layout.ListOut}) {
            const TArea rows = at(Inside(list));
            QCOMPARE(rows.Background,
                     Named<QTreeWidget>(window, "list_In")->palette().color(QPalette::Base));
            QVERIFY2(rows.Ink > 500, "the list shows its units");
        }
        // The gaps the layout leaves: beside the arrow, below the fields, left of each list.
        const QRect gaps[] = {
            QRect(QPoint(layout.In.right() + 1, layout.In.top()),
                  QPoint(layout.Arrow.left() - 1, layout.In.bottom())),
            QRect(QPoint(layout.Arrow.right() + 1, layout.Out.top()),
                  QPoint(layout.Out.left() - 1, layout.Out.bottom())),
            QRect(QPoint(layout.In.left(), layout.In.bottom() + 1),
                  QPoint(layout.Out.right(), layout.ListIn.top() - 1)),
            QRect(QPoint(layout.In.left(), layout.ListIn.top()),
                  QPoint(layout.ListIn.left() - 1, layout.ListIn.bottom())),
            QRect(QPoint(layout.Out.left(), layout.ListOut.top()),
                  QPoint(layout.ListOut.left() - 1, layout.ListOut.bottom())),
        };
        for (const QRect& gap : gaps) {
            const TArea empty = at(gap);
            QVERIFY2(!gap.isEmpty(), "the layout leaves a margin");
            QCOMPARE(empty.Background, margin);
            QCOMPARE(empty.Ink, 0);
        }
    }

    void categoriesShowTheirConversion_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("fractions");  // a hint in place of the list of units
        QTest::addColumn<bool>("pressure");   // the pressure types above the lists
        QTest::newRow("Length") << "Length" << false << false;
        QTest::newRow("Pressure") << "Pressure" << false << true;
        QTest::newRow("Fractions") << "Fractions" << true << false;
        QTest::newRow("Numbers") << "Numbers" << false << false;
        QTest::newRow("Temperature") << "Temperature" << false << false;
        QTest::newRow("Radiation - Absorbed Dose") << "Radiation - Absorbed Dose" << false << false;
    }

    // The result field and the list of results show text once there is something to convert,
    // and the result field is blank without it.
    void categoriesShowTheirConversion() {
        QFETCH(QString, category);
        QFETCH(bool, fractions);
        QFETCH(bool, pressure);
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.resize(640, 480);
        window.SelectCategory(category.toUtf8().constData());
        const QRect result = Inside(PlaceIn(window, *Named<QLineEdit>(window, "txt_Out")));
        const QRect results = PlaceIn(window, *Named<QTreeWidget>(window, "list_Out")->viewport());
        const int emptyResults = AreaOf(PictureOf(window), results).Ink;
        QCOMPARE(AreaOf(PictureOf(window), result).Ink, 0);

        Named<QLineEdit>(window, "txt_In")->setText("12.5");
        const QImage picture = PictureOf(window);
        Save(picture, category);
        QVERIFY2(AreaOf(picture, result).Ink > 20, "the result field shows the result");
        QVERIFY2(AreaOf(picture, results).Ink > emptyResults, "the results are written");
        QVERIFY2(!Named<QTreeWidget>(window, "list_Out")->isColumnHidden(1),
                 "a first start shows all results");
        const QHeaderView* header = Named<QTreeWidget>(window, "list_Out")->header();
        const QRect values(results.left() + header->sectionViewportPosition(1), results.top(),
                           header->sectionSize(1), results.height());
        QVERIFY2(AreaOf(picture, values).Ink > 20, "the value column shows the values");
        QCOMPARE(Named<QLabel>(window, "lab_Fractions")->isVisible(), fractions);
        QCOMPARE(Named<QTreeWidget>(window, "list_In")->isVisible(), !fractions);
        const QWidget* units = fractions ? Named<QWidget>(window, "lab_Fractions")
                                         : Named<QTreeWidget>(window, "list_In")->viewport();
        QVERIFY2(AreaOf(picture, PlaceIn(window, *units)).Ink > 200,
                 "the list of units, or the hint about fractions, is written");
        for (const QComboBox* selector : {Named<QComboBox>(window, "cmb_PressureIn"),
                                          Named<QComboBox>(window, "cmb_PressureOut")}) {
            QCOMPARE(selector->isVisible(), pressure);
            if (pressure) {
                QVERIFY2(AreaOf(picture, Inside(PlaceIn(window, *selector))).Ink > 20,
                         "the pressure type is written");
            }
        }
    }

    // Every command's glyph on the toolbar is drawn, enabled or not, and no two are alike.
    void toolbarGlyphsAreDrawnAndDistinct() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.resize(640, 480);
        const QImage picture = PictureOf(window);
        QList<QImage> glyphs;
        for (const QToolButton* button :
             Named<QToolBar>(window, "tb_Toolbar")->findChildren<QToolButton*>()) {
            if (!button->isVisible() || button->icon().isNull()) {
                continue;
            }
            QRect glyph(QPoint(0, 0), button->iconSize());
            glyph.moveCenter(PlaceIn(window, *button).center());
            const QString name = button->objectName() + " " + button->toolTip();
            QVERIFY2(AreaOf(picture, glyph, FaintInk).Ink > 20, qPrintable(name));
            // Compared as drawn for an enabled command: a greyed glyph differs from its own.
            const QImage own = button->icon().pixmap(button->iconSize()).toImage();
            QVERIFY2(!glyphs.contains(own), qPrintable(name));
            glyphs.append(own);
        }
        QVERIFY(glyphs.size() >= 10);
    }

    // The category menu writes every category's name; help shows its contents and its page.
    void categoryMenuAndHelp() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.SelectCategory("Mass");
        window.BuildCategoryMenu();
        QMenu* menu = window.CategoryMenu();
        menu->popup(window.mapToGlobal(QPoint(10, 40)));
        const QImage shot = PictureOf(*menu);
        Save(shot, "category-menu");
        // One row per category, its name written; only the shown one has the check beside it.
        const QList<QPushButton*> rows = menu->findChildren<QPushButton*>();
        QCOMPARE(rows.size(), window.Categories().Count());
        for (const QPushButton* row : rows) {
            const QRect place = PlaceIn(*menu, *row);
            QVERIFY2(AreaOf(shot, place).Ink > 20, qPrintable(row->text()));
            QRect check(QPoint(0, 0), row->iconSize());
            check.moveCenter(QPoint(place.left() + 4 + check.width() / 2, place.center().y()));
            QCOMPARE(AreaOf(shot, check).Ink > 0, row->text() == "Mass");
        }
        menu->close();

        Named<QAction>(window, "mnu_MetricPrefixes")->trigger();
        QWidget* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "frm_Help") {
                help = top;
            }
        }
        QVERIFY(help != nullptr);
        const QImage page = PictureOf(*help);
        Save(page, "help");
        const QList<QTextBrowser*> browsers = help->findChildren<QTextBrowser*>();
        QCOMPARE(browsers.size(), 1);
        const TArea text = AreaOf(page, PlaceIn(*help, *browsers.front()->viewport()));
        QCOMPARE(text.Background, browsers.front()->palette().color(QPalette::Base));
        QVERIFY2(text.Ink > 2000, "the page is written");
        for (const QTreeWidget* contents : help->findChildren<QTreeWidget*>()) {
            QVERIFY2(AreaOf(page, PlaceIn(*help, *contents->viewport())).Ink > 500,
                     "the contents are written");
        }
        help->close();
    }

    // The icon is a picture with a transparent surround at both sizes the desktop asks for.
    void applicationIcon() {
        LoadResources();
        for (const int size : {128, 32}) {
            const QImage icon = AppIcon().pixmap(size, size).toImage();
            QCOMPARE(icon.size(), QSize(size, size));
            Save(icon, size == 128 ? "icon" : "icon32");
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            const QRect middle(size / 4, size / 4, size / 2, size / 2);
            const TArea drawn = AreaOf(icon, middle);
            QCOMPARE(drawn.Background.alpha(), 255);
            QVERIFY2(drawn.Ink > size * size / 32, "the icon shows more than one colour");
        }
    }

    // Switching to a dark palette while the window is open: its fields and their text follow.
    void darkPalette() {
        test::TTempSettings settings;
        const QPalette light = QApplication::palette();
        {
            Tfrm_Main window(settings.Files());
            window.resize(640, 480);
            QApplication::setPalette(DarkPalette());
            QApplication::processEvents();
            QCOMPARE(Named<QLineEdit>(window, "txt_Out")->palette().color(QPalette::Base),
                     QColor(60, 60, 64));
            QCOMPARE(Named<QLineEdit>(window, "txt_In")->palette().color(QPalette::Base),
                     QColor(30, 30, 30));
            Named<QLineEdit>(window, "txt_In")->setText("42");
            const QImage picture = PictureOf(window);
            Save(picture, "dark");
            const TArea in =
                AreaOf(picture, Inside(PlaceIn(window, *Named<QLineEdit>(window, "txt_In"))));
            QCOMPARE(in.Background, QColor(30, 30, 30));
            QVERIFY2(in.InkLightness > in.Background.lightness() + 60,
                     "light text on the dark field");
            const TArea out =
                AreaOf(picture, Inside(PlaceIn(window, *Named<QLineEdit>(window, "txt_Out"))));
            QCOMPARE(out.Background, QColor(60, 60, 64));
            QVERIFY2(out.InkLightness > out.Background.lightness() + 60,
                     "light text on the dark field");
            const TArea rows = AreaOf(
                picture, PlaceIn(window, *Named<QTreeWidget>(window, "list_Out")->viewport()));
            QCOMPARE(rows.Background, QColor(30, 30, 30));
            QVERIFY2(rows.InkLightness > rows.Background.lightness() + 60,
                     "light text in the dark list");
            // The margin left of the list of units shows the window's own colour.
            const QRect list = PlaceIn(window, *Named<QTreeWidget>(window, "list_In"));
            const QRect margin(
                QPoint(PlaceIn(window, *Named<QLineEdit>(window, "txt_In")).left(), list.top()),
                QPoint(list.left() - 1, list.bottom()));
            QCOMPARE(AreaOf(picture, margin).Background, QColor(45, 45, 48));
        }
        QApplication::setPalette(light);
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
