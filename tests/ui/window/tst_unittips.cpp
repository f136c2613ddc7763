// SPDX-License-Identifier: GPL-3.0-or-later
// The unit lists' tooltips: the definition of the unit under the mouse, or of the selected unit
// below the last row, in the user's language.
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "catalogue/UnitDefinition.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/app/Translations.h"

using namespace quantora;

namespace {

// The tooltip `list` shows for the mouse resting at `position` of its viewport.
QString TipAt(QTreeWidget* list, QPoint position) {
    // Hidden first, so a tip left by an earlier call cannot be mistaken for this one.
    QToolTip::hideText();
    // The event carries both the viewport position and its global twin, as a real mouse rest
    // would.
    QHelpEvent event(QEvent::ToolTip, position, list->viewport()->mapToGlobal(position));
    QApplication::sendEvent(list->viewport(), &event);
    // An empty string means the list showed no tip at that spot.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString TipOfRow(QTreeWidget* list, const QString& caption) {
    const QList<QTreeWidgetItem*> found = list->findItems(caption, Qt::MatchExactly, 0);
    // Empty if no row in the first column has exactly this caption; otherwise the mouse rests at
    // the centre of that row.
    return found.isEmpty() ? QString() : TipAt(list, list->visualItemRect(found.front()).center());
}

QString CoreText(Tfrm_Main& window, const char* category, const char* unit) {
    // Builds the expected text straight from the catalogue, independent of the list's tooltip
    // code.
    const TUnits& units = window.Categories().Item(window.Categories().FindCategory(category));
    return QString::fromStdString(UnitDefinitionText(units, units.FindUnit(unit)));
}

}  // namespace

class TestUnitTips : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qputenv("LC_ALL", "C"); }

    void bothListsTellTheUnitUnderTheMouse() {
        test::TWindowFixture window;
        window->SelectCategory("Temperature");
        const QString fahrenheit =
            QStringLiteral("Fahrenheit: °F = °C × 9/5 + 32 (NIST SP 811 (2008) B.8)");
        QCOMPARE(TipOfRow(test::Named<QTreeWidget>(*window, "list_In"), "Fahrenheit"), fahrenheit);
        QCOMPARE(TipOfRow(test::Named<QTreeWidget>(*window, "list_Out"), "Fahrenheit"), fahrenheit);
        QCOMPARE(TipOfRow(test::Named<QTreeWidget>(*window, "list_Out"), "Kelvin"),
                 CoreText(*window, "Temperature", "Kelvin"));
    }

    void belowTheRowsTheSelectedUnitIsTold() {
        test::TWindowFixture window;
        window->SelectCategory("Fuel Efficiency");
        QTreeWidget* list = test::Named<QTreeWidget>(*window, "list_Out");
        QVERIFY(test::SelectUnit(list, "miles/liter"));
        // Two pixels inside the viewport's lower left corner, which the next check requires to lie
        // below every row.
        const QPoint below(2, list->viewport()->height() - 2);
        QVERIFY(list->itemAt(below) == nullptr);
        QCOMPARE(TipAt(list, below), CoreText(*window, "Fuel Efficiency", "miles/liter"));
    }

    void theWordsAreGerman() {
        // Kept alive for the whole test so the window below is built with German texts.
        const TTranslations translations{QLocale(QLocale::German, QLocale::Germany)};
        test::TWindowFixture window;
        window->SelectCategory("Length");
        QTreeWidget* list = test::Named<QTreeWidget>(*window, "list_In");
        for (const char* unit : {"meter", "mile", "foot"}) {
            const QString tip = TipOfRow(list, unit);
            QCOMPARE(tip, CoreText(*window, "Length", unit));
            QVERIFY2(tip.contains(unit), qPrintable(tip));
            // None of these English phrases of a definition may survive in the German tip.
            for (const char* english : {"exact (", "measured (", "kept variant:", "no authority (",
                                        "base unit of", "no definition known"}) {
                QVERIFY2(!tip.contains(english), qPrintable(tip));
            }
        }
    }
};

QTEST_MAIN(TestUnitTips)
#include "tst_unittips.moc"
