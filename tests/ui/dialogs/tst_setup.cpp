// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "support/DialogTestHost.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Help.h"
#include "ui/dialogs/Setup.h"

using namespace quantora;
using namespace quantora::testing;
using quantora::test::Named;

namespace {

QStringList Tabs(TTestHost& host) {
    QStringList texts;
    for (const std::string& text : host.Categories().Tabs.Texts()) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

// The controls most cases look at.
QRadioButton* Format(const QWidget& dialog, int format) {
    return Named<QRadioButton>(dialog, ("opt_Result" + QByteArray::number(format)).constData());
}
QSpinBox* Decimals(const QWidget& dialog) {
    return Named<QSpinBox>(dialog, "spin_Decimal");
}
QLabel* Sample(const QWidget& dialog) {
    return Named<QLabel>(dialog, "lab_Sample");
}
QListWidget* Order(const QWidget& dialog) {
    return Named<QListWidget>(dialog, "lst_Categories");
}
QTabWidget* Pages(const QWidget& dialog) {
    return Named<QTabWidget>(dialog, "tab_Tabs");
}

// Clicks a check box or radio button on its box, where a user clicks.
void ClickBox(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A registry with a few more categories, so the order has something to show.
void AddCategories(TTestHost& host) {
    for (const char* name : {"Zebra", "apple", "Mango"}) {
        host.AddCustomCategory(name);
    }
}

}  // namespace

class TestSetup : public TDialogTests {
    Q_OBJECT

  private slots:
    void init() { StartWatch(); }
    void cleanup() { EndWatch(); }

    void fillsFromTheSettings() {
        TTestHost host;
        host.Config().ViewType = TViewType::Fixed;
        host.Config().Precision = 15;
        host.Config().SortCategories = true;
        host.Config().ShowAllResults = true;
        host.Config().CalcProgram = "/usr/bin/xcalc";
        Tfrm_Setup dialog(host, nullptr);
        dialog.show();
        SaveShot(dialog, QStringLiteral("setup-general"));
        QCOMPARE(Pages(dialog)->currentIndex(), 0);
        QVERIFY(Format(dialog, 2)->isChecked());
        QCOMPARE(Decimals(dialog)->value(), 9);
        QVERIFY(Decimals(dialog)->isEnabled());
        QVERIFY(Named<QCheckBox>(dialog, "chk_AllResults")->isChecked());
        QVERIFY(!Order(dialog)->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Sort")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Reset")->isEnabled());
        QVERIFY(!dialog.OrderTouched());
        QVERIFY(Named<QRadioButton>(dialog, "opt_CalcOther")->isChecked());
        QVERIFY(Named<QLineEdit>(dialog, "txt_CalcOther")->isEnabled());
        QCOMPARE(Named<QLineEdit>(dialog, "txt_CalcOther")->text(),
                 QStringLiteral("/usr/bin/xcalc"));
        for (int page = 1; page < 4; ++page) {
            Pages(dialog)->setCurrentIndex(page);
            SaveShot(dialog, QStringLiteral("setup-page%1").arg(page));
        }
    }

    void previewFollowsFormatAndDecimals() {
        TTestHost host;
        Tfrm_Setup dialog(host, nullptr);
        dialog.show();
        QVERIFY(Format(dialog, 0)->isChecked());
        QVERIFY(!Decimals(dialog)->isEnabled());
        QCOMPARE(Sample(dialog)->text(), QStringLiteral("1234567.899"));
        Decimals(dialog)->setValue(2);
        QCOMPARE(Sample(dialog)->text(), QStringLiteral("1234567.899"));
        ClickBox(Format(dialog, 2));
        QVERIFY(Decimals(dialog)->isEnabled());
        QCOMPARE(Sample(dialog)->text(), QStringLiteral("1234567.90"));
        ClickBox(Format(dialog, 3));
        QCOMPARE(Sample(dialog)->text(), QStringLiteral("1,234,567.90"));
        Decimals(dialog)->setValue(0);
        QCOMPARE(Sample(dialog)->text(), QStringLiteral("1,234,568"));
    }

    void unknownViewTypeChecksNothingAndStoresAutoFormat() {
        TTestHost host;
        host.Config().ViewType = static_cast<TViewType>(7);
        Tfrm_Setup dialog(host, nullptr);
        for (int f = 0; f < static_cast<int>(ResultFormats.size()); ++f) {
            QVERIFY(!Format(dialog, f)->isChecked());
        }
        QCOMPARE(Sample(dialog)->text(), QStringLiteral("1234567.899"));
        dialog.Apply();
        QCOMPARE(host.Config().ViewType, TViewType::AutoFormat);
    }

    void fontsLoseUnderlineAndStrikeOutAndReset() {
        TTestHost host;
        Tfrm_Setup dialog(host, nullptr);
        QFont chosen(QStringLiteral("Courier New"));
        chosen.setPointSize(14);
        chosen.setBold(true);
        chosen.setUnderline(true);
        chosen.setStrikeOut(true);
        dialog.SetChosenFont(Named<QLabel>(dialog, "lab_Font1"), chosen);
        QVERIFY(!Named<QLabel>(dialog, "lab_Font1")->font().underline());
        QVERIFY(!Named<QLabel>(dialog, "lab_Font1")->font().strikeOut());
        QVERIFY(Named<QLabel>(dialog, "lab_Font1")->font().bold());
        dialog.SetChosenFont(Named<QLabel>(dialog, "lab_Font2"), chosen);
        Named<QPushButton>(dialog, "cmd_Reset2")->click();
        dialog.Apply();
        const TFontData main = host.MainFont();
        QCOMPARE(main.Size, 14);
        QVERIFY(main.Bold);
        QCOMPARE(main.Color, host.DefaultFonts().DefaultFont1.Color);
        QCOMPARE(host.TabsFont().Size, host.DefaultFonts().DefaultFont2.Size);
        QCOMPARE(host.TabsFont().Bold, false);
    }

    void upDownThenOkGivesTheTabsTheListOrder() {
        TTestHost host;
        AddCategories(host);
        QStringList expected = Tabs(host);
        Tfrm_Setup dialog(host, nullptr);
        dialog.show();
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Up")->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Down")->isEnabled());
        Order(dialog)->setCurrentRow(0);
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Up")->isEnabled());
        QVERIFY(Named<QPushButton>(dialog, "cmd_Down")->isEnabled());
        QTest::mouseClick(Named<QPushButton>(dialog, "cmd_Down"), Qt::LeftButton);
        expected.swapItemsAt(0, 1);
        QCOMPARE(Order(dialog)->currentRow(), 1);
        QVERIFY(Named<QPushButton>(dialog, "cmd_Up")->isEnabled());
        Order(dialog)->setCurrentRow(Order(dialog)->count() - 1);
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Down")->isEnabled());
        QTest::mouseClick(Named<QPushButton>(dialog, "cmd_Up"), Qt::LeftButton);
        expected.swapItemsAt(expected.size() - 1, expected.size() - 2);
        QCOMPARE(Entries(Order(dialog)), expected);
        QVERIFY(dialog.OrderTouched());
        dialog.Apply();
        QCOMPARE(Tabs(host), expected);
        QCOMPARE(host.Categories().Tabs.TabIndex(), 0);
        QCOMPARE(host.Categories().Item(host.Categories().Current).Name,
                 host.Categories().Tabs.Text(0));
        QCOMPARE(host.applied, 1);
        QCOMPARE(host.mainChanges, 1);
    }

    void sortAndResetOfTheList() {
        TTestHost host;
        AddCategories(host);
        Tfrm_Setup dialog(host, nullptr);
        Order(dialog)->setCurrentRow(1);
        Named<QPushButton>(dialog, "cmd_Sort")->click();
        QStringList sorted = Entries(Order(dialog));
        QStringList expected = sorted;
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(sorted, expected);
        QCOMPARE(Order(dialog)->selectedItems().size(), 0);
        QVERIFY(!Named<QPushButton>(dialog, "cmd_Up")->isEnabled());
        // Later moves are free: the list does not stay sorted.
        Order(dialog)->setCurrentRow(0);
        Named<QPushButton>(dialog, "cmd_Down")->click();
        QCOMPARE(Order(dialog)->item(1)->text(), sorted.at(0));

        Named<QPushButton>(dialog, "cmd_Reset")->click();
        QStringList creation;
        for (const std::string& name : host.Categories().Names) {
            creation << QString::fromStdString(name);
        }
        QCOMPARE(Entries(Order(dialog)), creation);
        QCOMPARE(creation.mid(creation.size() - 3), QStringList({"Zebra", "apple", "Mango"}));
    }

    void sortButtonGivesTheOrderOfSortedTabs() {
        TTestHost host;
        for (const char* name :
             {"Heat_Old", "Heating", "Zucker", "\xC3\x84rger", "\xC3\x89nergie"}) {
            host.AddCustomCategory(name);
        }
        Tfrm_Setup dialog(host, nullptr);
        Named<QPushButton>(dialog, "cmd_Sort")->click();
        host.Categories().SortCategoryTabs();
        QStringList tabs;
        for (const std::string& text : host.Categories().Tabs.Texts()) {
            tabs << QString::fromStdString(text);
        }
        QCOMPARE(Entries(Order(dialog)), tabs);
        QVERIFY(tabs.indexOf("Heating") < tabs.indexOf("Heat_Old"));
        QVERIFY(tabs.indexOf(QString::fromUtf8("\xC3\x84rger")) < tabs.indexOf("Zucker"));
        QVERIFY(tabs.indexOf(QString::fromUtf8("\xC3\x89nergie")) < tabs.indexOf("Flow"));
    }

    void sortBoxDecidesTheOrderOnOk() {
        TTestHost host;
        AddCategories(host);
        const QStringList before = Tabs(host);
        {
            Tfrm_Setup dialog(host, nullptr);
            dialog.show();
            ClickBox(Named<QCheckBox>(dialog, "chk_SortCats"));
            QVERIFY(!Order(dialog)->isEnabled());
            QVERIFY(dialog.OrderTouched());
            dialog.Apply();
        }
        QStringList sorted = before;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(Tabs(host), sorted);
        QVERIFY(host.Config().SortCategories);
        {
            // Unchecking alone keeps the present order.
            Tfrm_Setup dialog(host, nullptr);
            dialog.show();
            ClickBox(Named<QCheckBox>(dialog, "chk_SortCats"));
            QVERIFY(Order(dialog)->isEnabled());
            QVERIFY(!dialog.OrderTouched());
            dialog.Apply();
        }
        QCOMPARE(Tabs(host), sorted);
        QVERIFY(!host.Config().SortCategories);
    }

    void okAppliesEverythingAndCancelNothing() {
        TTestHost host;
        AddCategories(host);
        const TQXConfig before = host.Config();
        const QStringList tabs = Tabs(host);
        WhenModal(QStringLiteral("frm_Setup"), [](QDialog& dialog) {
            auto& form = dynamic_cast<Tfrm_Setup&>(dialog);
            Named<QCheckBox>(form, "chk_ShowTB")
                ->setChecked(!Named<QCheckBox>(form, "chk_ShowTB")->isChecked());
            Order(form)->setCurrentRow(0);
            Named<QPushButton>(form, "cmd_Down")->click();
            ClickBox(Format(form, 1));
            QTest::mouseClick(Named<QPushButton>(form, "cmd_Cancel"), Qt::LeftButton);
        });
        ShowPreferences(host, nullptr);
        QVERIFY(host.Config() == before);
        QCOMPARE(Tabs(host), tabs);
        QCOMPARE(host.applied, 0);

        WhenModal(QStringLiteral("frm_Setup"), [](QDialog& dialog) {
            auto& form = dynamic_cast<Tfrm_Setup&>(dialog);
            Named<QCheckBox>(form, "chk_ShowTB")
                ->setChecked(!Named<QCheckBox>(form, "chk_ShowTB")->isChecked());
            Named<QCheckBox>(form, "chk_CatSelect")
                ->setChecked(!Named<QCheckBox>(form, "chk_CatSelect")->isChecked());
            Named<QCheckBox>(form, "chk_AllResults")
                ->setChecked(!Named<QCheckBox>(form, "chk_AllResults")->isChecked());
            Named<QCheckBox>(form, "chk_SortUnits")
                ->setChecked(!Named<QCheckBox>(form, "chk_SortUnits")->isChecked());
            ClickBox(Format(form, 1));
            Decimals(form)->setValue(7);
            QTest::mouseClick(Named<QPushButton>(form, "cmd_OK"), Qt::LeftButton);
        });
        ShowPreferences(host, nullptr);
        const TQXConfig& after = host.Config();
        QCOMPARE(after.ShowToolbar, !before.ShowToolbar);
        QCOMPARE(after.ShowIndexTabs, !before.ShowIndexTabs);
        QCOMPARE(after.ShowAllResults, !before.ShowAllResults);
        QCOMPARE(after.SortUnits, !before.SortUnits);
        QCOMPARE(after.ViewType, TViewType::Scientific);
        QCOMPARE(after.Precision, 7);
        QCOMPARE(Tabs(host), tabs);  // the order was not touched
        QCOMPARE(host.applied, 1);
        QCOMPARE(host.mainChanges, 1);
    }

    void theRealWindowTakesTheNewOrderAndFormat() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.show();
        test::Convert(window, "Length", QStringLiteral("meter"), QStringLiteral("foot"),
                      QStringLiteral("1"));
        window.Config().SortCategories = false;
        QStringList expected;
        for (int tab = 0; tab < test::Named<QTabBar>(window, "cat_Select")->count(); ++tab) {
            expected << test::Named<QTabBar>(window, "cat_Select")->tabText(tab);
        }
        expected.move(2, 0);
        WhenModal(QStringLiteral("frm_Setup"), [](QDialog& dialog) {
            auto& form = dynamic_cast<Tfrm_Setup&>(dialog);
            if (Named<QCheckBox>(form, "chk_SortCats")->isChecked()) {
                Named<QCheckBox>(form, "chk_SortCats")->click();
            }
            Order(form)->setCurrentRow(2);
            Named<QPushButton>(form, "cmd_Up")->click();
            Named<QPushButton>(form, "cmd_Up")->click();
            Format(form, 2)->click();
            Decimals(form)->setValue(2);
            Named<QCheckBox>(form, "chk_ShowTB")->setChecked(false);
            QTest::mouseClick(Named<QPushButton>(form, "cmd_OK"), Qt::LeftButton);
        });
        ShowPreferences(window, &window);
        QStringList tabs;
        for (int tab = 0; tab < test::Named<QTabBar>(window, "cat_Select")->count(); ++tab) {
            tabs << test::Named<QTabBar>(window, "cat_Select")->tabText(tab);
        }
        QCOMPARE(tabs, expected);
        QCOMPARE(test::Named<QTabBar>(window, "cat_Select")->currentIndex(), 0);
        QCOMPARE(test::Named<QToolButton>(window, "cmd_Category")->text(), expected.front());
        QVERIFY(test::Named<QToolBar>(window, "tb_Toolbar")->isHidden());
        QCOMPARE(window.Config().ViewType, TViewType::Fixed);
        QCOMPARE(window.Config().Precision, 2);
    }

    void colourBesideEachFontReachesEveryPlaceItsFontIsUsed() {
        test::TTempSettings settings;
        Tfrm_Main window(settings.Files());
        window.show();
        const QColor red(Qt::red);
        const QColor blue(Qt::blue);
        const auto pickColour = [this](const QColor& colour) {
            WhenModal(QStringLiteral("dlg_Color"), [colour](QDialog& dialog) {
                dynamic_cast<QColorDialog&>(dialog).setCurrentColor(colour);
                dialog.accept();
            });
        };
        WhenModal(QStringLiteral("frm_Setup"), [&](QDialog& dialog) {
            auto& form = dynamic_cast<Tfrm_Setup&>(dialog);
            pickColour(red);
            QTest::mouseClick(Named<QPushButton>(form, "cmd_Color1"), Qt::LeftButton);
            QCOMPARE(Named<QLabel>(form, "lab_Font1")->palette().color(QPalette::WindowText), red);
            QCOMPARE(Order(form)->palette().color(QPalette::Text), red);
            pickColour(blue);
            QTest::mouseClick(Named<QPushButton>(form, "cmd_Color2"), Qt::LeftButton);
            QCOMPARE(Named<QLabel>(form, "lab_Font2")->palette().color(QPalette::WindowText), blue);
            Pages(form)->setCurrentIndex(2);
            SaveShot(form, QStringLiteral("setup-fonts-coloured"));
            QTest::mouseClick(Named<QPushButton>(form, "cmd_OK"), Qt::LeftButton);
        });
        ShowPreferences(window, &window);
        QCOMPARE(window.MainFont().Color, 0x0000FF);
        QCOMPARE(window.TabsFont().Color, 0xFF0000);
        QCOMPARE(test::Named<QLineEdit>(window, "txt_In")->palette().color(QPalette::Text), red);
        QCOMPARE(test::Named<QTreeWidget>(window, "list_In")->palette().color(QPalette::Text), red);
        // The tab captions are painted in the tabs' colour.
        const QImage tabs = test::Named<QTabBar>(window, "cat_Select")->grab().toImage();
        bool bluePainted = false;
        for (int y = 0; y < tabs.height() && !bluePainted; ++y) {
            for (int x = 0; x < tabs.width() && !bluePainted; ++x) {
                bluePainted = tabs.pixelColor(x, y) == blue;
            }
        }
        QVERIFY(bluePainted);
        WhenModal(QStringLiteral("frm_Locate"), [&](QDialog& dialog) {
            auto* matches = dialog.findChild<QListWidget*>(QStringLiteral("lst_Matches"));
            QCOMPARE(matches->palette().color(QPalette::Text), red);
            dialog.reject();
        });
        ShowLocate(window, &window, TLocateMode::Unit);
    }

    void helpFollowsThePageInFront() {
        TTestHost host;
        Tfrm_Setup dialog(host, nullptr);
        dialog.show();
        const int topics[] = {HelpPreferencesGeneral, HelpPreferencesFormat, HelpPreferencesFonts,
                              HelpPreferencesOrder};
        for (int page = 0; page < 4; ++page) {
            Pages(dialog)->setCurrentIndex(page);
            QTest::mouseClick(Named<QPushButton>(dialog, "cmd_Help"), Qt::LeftButton);
            QCOMPARE(ShownHelpPage(), HelpPage(topics[page]));
        }
    }

    void anEmptyCalculatorPathCannotBeConfirmed() {
        TTestHost host;
        test::TMessageBoxAnswerer boxes;
        Tfrm_Setup dialog(host, nullptr);
        dialog.show();
        ClickBox(Named<QRadioButton>(dialog, "opt_CalcOther"));
        QVERIFY(Named<QRadioButton>(dialog, "opt_CalcOther")->isChecked());
        QVERIFY(Named<QLineEdit>(dialog, "txt_CalcOther")->isEnabled());
        QVERIFY(Named<QPushButton>(dialog, "cmd_Browse")->isEnabled());
        Pages(dialog)->setCurrentIndex(3);
        Named<QPushButton>(dialog, "cmd_OK")->click();
        QCOMPARE(boxes.Shown().back().first, TMessageKind::Question);
        QCOMPARE(boxes.Last(), QStringLiteral("You must select an executable to use as your "
                                              "calculator program.  Do you want to browse for "
                                              "a program file now?"));
        QCOMPARE(Pages(dialog)->currentIndex(), 0);
        QVERIFY(dialog.isVisible());
        dialog.SetCalcProgram(QStringLiteral("/Opt/Tools/MyCalc"));
        const QString stored = QStringLiteral("/Opt/Tools/MyCalc");  // case matters here
        QCOMPARE(Named<QLineEdit>(dialog, "txt_CalcOther")->text(), stored);
        Named<QPushButton>(dialog, "cmd_OK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.Apply();
        QCOMPARE(QString::fromStdString(host.Config().CalcProgram), stored);
        Named<QRadioButton>(dialog, "opt_CalcDefault")->click();
        QVERIFY(!Named<QLineEdit>(dialog, "txt_CalcOther")->isEnabled());
        dialog.Apply();
        QVERIFY(host.Config().CalcProgram.empty());
    }
};

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
