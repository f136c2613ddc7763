// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the window in several categories, palettes and scales, for a person to look at.
// They go to QUANTORA_SHOTS_DIR when it is set; otherwise the test only checks that the window
// paints.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>

#include "support/Named.h"
#include "support/TestSupport.h"
#include "ui/common/Glyphs.h"
#include "ui/window/Main.h"

using namespace quantora;

class TestScreenshots : public QObject {
    Q_OBJECT

  private slots:
    void categories() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.resize(640, 480);
        const QString folder = qEnvironmentVariable("QUANTORA_SHOTS_DIR");
        for (const char* name : {"Length", "Pressure", "Fractions", "Numbers", "Temperature",
                                 "Radiation - Absorbed Dose"}) {
            window.SelectCategory(name);
            test::Named<QLineEdit>(window, "txt_In")->setText("12.5");
            QApplication::processEvents();
            const QPixmap shot = window.grab();
            QVERIFY(!shot.isNull());
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                shot.save(folder + "/" + name + ".png");
            }
        }
    }

    void categoryMenuAndHelp() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.SelectCategory("Mass");
        window.BuildCategoryMenu();
        QMenu* menu = window.CategoryMenu();
        menu->popup(window.mapToGlobal(QPoint(10, 40)));
        QApplication::processEvents();
        const QPixmap shot = menu->grab();
        QVERIFY(!shot.isNull());
        menu->close();
        test::Named<QAction>(window, "mnu_MetricPrefixes")->trigger();
        QApplication::processEvents();
        QWidget* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "frm_Help") {
                help = top;
            }
        }
        QVERIFY(help != nullptr);
        const QPixmap page = help->grab();
        const QString folder = qEnvironmentVariable("QUANTORA_SHOTS_DIR");
        if (!folder.isEmpty()) {
            shot.save(folder + "/category-menu.png");
            page.save(folder + "/help.png");
        }
        help->close();
    }

    void applicationIcon() {
        LoadResources();
        const QPixmap icon = AppIcon().pixmap(128, 128);
        QVERIFY(!icon.isNull());
        const QString folder = qEnvironmentVariable("QUANTORA_SHOTS_DIR");
        if (!folder.isEmpty()) {
            icon.save(folder + "/icon.png");
            AppIcon().pixmap(32, 32).save(folder + "/icon32.png");
        }
    }

    void darkPalette() {
        test::TTempSettings settings;
        const QPalette light = QApplication::palette();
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
        {
            Tfrm_Main window(settings.Files());
            window.resize(640, 480);
            // Switching while the window is open: its fields follow.
            QApplication::setPalette(dark);
            QApplication::processEvents();
            QCOMPARE(test::Named<QLineEdit>(window, "txt_Out")->palette().color(QPalette::Base),
                     QColor(60, 60, 64));
            QCOMPARE(test::Named<QLineEdit>(window, "txt_In")->palette().color(QPalette::Base),
                     QColor(30, 30, 30));
            test::Named<QLineEdit>(window, "txt_In")->setText("42");
            QApplication::processEvents();
            const QPixmap shot = window.grab();
            QVERIFY(!shot.isNull());
            const QString folder = qEnvironmentVariable("QUANTORA_SHOTS_DIR");
            if (!folder.isEmpty()) {
                shot.save(folder + "/dark.png");
            }
        }
        QApplication::setPalette(light);
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
