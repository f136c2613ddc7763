// SPDX-License-Identifier: GPL-3.0-or-later
// A result too wide for the Value column is shortened so that it never reads as another number:
// a decimal number keeps its sign, whole part and exponent; anything else loses its middle.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "ui/window/ResultElide.h"

using namespace quantora;

// Each case hands ElideResult a width taken from the font metrics of the application font, so the
// two tests compare elided text against widths the same font produces.
class TestResultElide : public QObject {
    Q_OBJECT

  private slots:
    // The column width is the advance of the expected string, so a row picks how much survives:
    // the same input yields "-4.9…E-34" or, narrower, "-4…E-34", which drops the fraction digits
    // and the decimal character.
    void shortenedToTheWidthOfTheExpected_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the exponent stays") << "4.9958442534585689E34"
                                            << "."
                                            << "4.99584…E34";
        QTest::newRow("the sign and a negative exponent stay") << "-4.9958442534585689E-34"
                                                               << "."
                                                               << "-4.9…E-34";
        QTest::newRow("no fraction digit left") << "-4.9958442534585689E-34"
                                                << "."
                                                << "-4…E-34";
        QTest::newRow("the whole part with its separators stays") << "123,456.789125"
                                                                  << "."
                                                                  << "123,456.78…";
        // With "," as the decimal character, the dots are group separators and stay with the whole
        // part.
        QTest::newRow("a comma as the decimal character") << "1.234.567,891"
                                                          << ","
                                                          << "1.234.567,8…";
        // Here the width is the text's own advance, so the text is returned unchanged.
        QTest::newRow("a text that fits is left alone") << "12.5"
                                                        << "."
                                                        << "12.5";
    }
    void shortenedToTheWidthOfTheExpected() {
        QFETCH(QString, text);
        QFETCH(QString, decimal);
        QFETCH(QString, expected);
        const QFontMetrics metrics(QApplication::font());
        QCOMPARE(ElideResult(text, metrics.horizontalAdvance(expected), metrics, decimal),
                 expected);
    }

    // Every row is either a number whose whole part does not fit in eight characters' width, or
    // text that is not a plain decimal number, so only middle elision can apply.
    void aWholePartTooWideLosesItsMiddle_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("an integer") << "1234567890123456";
        QTest::newRow("a whole part wider than the column") << "1234567890123456.25";
        QTest::newRow("a fraction of Fractions") << "1234567 1234/4096";
        QTest::newRow("a message") << "invalid or incomplete expression";
    }
    void aWholePartTooWideLosesItsMiddle() {
        QFETCH(QString, text);
        const QFontMetrics metrics(QApplication::font());
        // Each row is longer than eight characters, so this width always forces shortening.
        const int width = metrics.horizontalAdvance(text.left(8));
        const QString shown = ElideResult(text, width, metrics, ".");
        // U+2026 is the ellipsis character that also appears in the expected strings above.
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
        // Its first and last characters stay, so it cannot pass for the number's start.
        QCOMPARE(shown.front(), text.front());
        QCOMPARE(shown.back(), text.back());
    }
};

// QTEST_MAIN creates the QApplication that QApplication::font() needs.
QTEST_MAIN(TestResultElide)
#include "tst_result_elide.moc"
