// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QtTest>

#include "engine/Regional.h"
#include "engine/Version.h"
#include "support/DialogTestHost.h"
#include "support/Named.h"
#include "ui/common/Dpi.h"
#include "ui/dialogs/About.h"

using namespace quantora;
using namespace quantora::testing;
using quantora::test::Named;

// Takes the addresses the box opens instead of a mail program or a browser.
class TUrlCatcher : public QObject {
    Q_OBJECT

  public:
    // Filled in the order the handler is called. Cases clear it before clicking, because one
    // catcher serves the whole run.
    QList<QUrl> urls;

  public slots:
    // Registered by the name "open" through QDesktopServices::setUrlHandler, so it must stay a
    // slot taking a const QUrl&.
    void open(const QUrl& url) { urls << url; }
};

class TestAbout : public TDialogTests {
    Q_OBJECT

  private slots:
    void init() { StartWatch(); }
    void cleanup() { EndWatch(); }

    void initTestCase() {
        // Sends mailto, http and https to catcher_ for the whole run, so clicks are recorded
        // instead of launching programs. cleanupTestCase removes the same three schemes.
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "open");
        }
    }

    void cleanupTestCase() {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    // A release of 0 or 1 both show as just "3.1", and 2 adds " R2". A pre-release appends " beta"
    // and the build number (7). The release it shows is then one higher, so release 1 as a beta
    // reads "3.1 R2 beta 7".
    void versionLine_data() {
        QTest::addColumn<int>("release");
        QTest::addColumn<bool>("preRelease");
        QTest::addColumn<QString>("version");
        QTest::newRow("3.1.0.7") << 0 << false << "3.1";
        QTest::newRow("3.1.1.7") << 1 << false << "3.1";
        QTest::newRow("3.1.2.7") << 2 << false << "3.1 R2";
        QTest::newRow("3.1.0.7 beta") << 0 << true << "3.1 beta 7";
        QTest::newRow("3.1.1.7 beta") << 1 << true << "3.1 R2 beta 7";
    }

    void versionLine() {
        QFETCH(int, release);
        QFETCH(bool, preRelease);
        QFETCH(QString, version);
        // Index 2 of the locale's short month names is taken for the "03" month of the date passed
        // below. For the first row the expected line is "Version 3.1 - " followed by that name and
        // " 07 2004".
        const QString march = QString::fromStdString(ReadRegionalSettings().ShortMonthNames[2]);
        QCOMPARE(AboutVersionLine(TFileVersion{3, 1, release, 7, preRelease}, "2004-03-07"),
                 QStringLiteral("Version ") + version + QStringLiteral(" - ") + march +
                     QStringLiteral(" 07 2004"));
    }

    void logoByColourDepth() {
        // Depths 4 and 8 share one logo and 16 and 32 share another, so the resource switches
        // between 8 and 16 bits.
        QCOMPARE(LogoResource(8), LogoResource(4));
        QVERIFY(LogoResource(8) != LogoResource(16));
        QCOMPARE(LogoResource(16), LogoResource(32));
        const QImage palette(LogoResource(8));
        const QImage deep(LogoResource(24));
        QCOMPARE(palette.size(), QSize(225, 175));
        QCOMPARE(deep.size(), QSize(225, 175));
        // The 8-bit logo carries a colour table of 1 to 256 entries. The deep one has none, which
        // QImage reports as colorCount 0.
        QVERIFY(palette.colorCount() > 0 && palette.colorCount() <= 256);
        QCOMPARE(deep.colorCount(), 0);
    }

    void showsItsTextsAndTheSettingsFile() {
        Tfrm_About box(QStringLiteral("/home/someone/.config/Quantora/Quantora.ini"), nullptr);
        box.show();
        SaveShot(box, QStringLiteral("about"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        const auto label = [&box](const char* name) { return Named<QLabel>(box, name); };
        QCOMPARE(label("lab_Title")->text(), QStringLiteral("Quantora"));
        QCOMPARE(label("lab_Title")->toolTip(), QStringLiteral("Visit the Quantora web page."));
        QVERIFY(label("lab_Version")->text().startsWith(QStringLiteral("Version ")));
        QCOMPARE(label("lab_Version")->text(), AboutVersionLine());
        QVERIFY(label("lab_Copyright")->text().startsWith(QStringLiteral("Copyright")));
        QCOMPARE(label("lab_Email")->text(), QStringLiteral(QUANTORA_EMAIL));
        QCOMPARE(label("lab_Web")->text(), QStringLiteral(QUANTORA_WEBSITE));
        // Only the end is compared, so the prefix the line puts before the path may change without
        // breaking this case.
        QVERIFY(Named<QLineEdit>(box, "lab_Settings")
                    ->toolTip()
                    .endsWith(QStringLiteral("Quantora/Quantora.ini")));
        QCOMPARE(label("lab_License")->text(),
                 QStringLiteral("License: GNU General Public License, version 3 or later"));
        QCOMPARE(label("lab_License")->toolTip(), QStringLiteral("GPL-3.0-or-later"));
        QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(!label("img_Logo")->pixmap().isNull());
        // Laid out in 96-dpi pixels and grown with the screen's logical dpi.
        QCOMPARE(box.size(), ScaledSize(&box, QSize(473, 233)));
        QCOMPARE(label("img_Logo")->pixmap().size(), ScaledSize(&box, QSize(225, 175)));
        QCOMPARE(label("lab_Title")->font().pixelSize(), ScaledPixels(&box, 29));
    }

    void linksOpenAndStayOpen() {
        Tfrm_About box(QString(), nullptr);
        box.show();
        catcher_.urls.clear();
        // The click order fixes the expected list below: email gives mailto, web and logo give
        // QUANTORA_WEBSITE, and the title gives QUANTORA_WEBSITE2.
        for (const char* link : {"lab_Email", "lab_Web", "lab_Title", "img_Logo"}) {
            QTest::mouseClick(Named<QLabel>(box, link), Qt::LeftButton);
            // A link click leaves the box open, unlike the plain parts tested in plainPartsClose.
            QVERIFY(box.isVisible());
        }
        QCOMPARE(catcher_.urls, QList<QUrl>({QUrl(QStringLiteral("mailto:" QUANTORA_EMAIL)),
                                             QUrl(QStringLiteral(QUANTORA_WEBSITE)),
                                             QUrl(QStringLiteral(QUANTORA_WEBSITE2)),
                                             QUrl(QStringLiteral(QUANTORA_WEBSITE))}));
    }

    void aLongSettingsPathCanBeReadAndSelectedWhole() {
        // Forty x's make the path long, to show that the whole of it stays in the line's text and
        // tooltip.
        const QString path = QStringLiteral("/home/someone/") + QString(40, 'x') +
                             QStringLiteral("/a/rather/deep/folder/of/settings/Quantora.ini");
        Tfrm_About box(path, nullptr);
        box.show();
        SaveShot(box, QStringLiteral("about-long-path"));
        QLineEdit* line = Named<QLineEdit>(box, "lab_Settings");
        // The line holds the "Settings: " prefix and then the path unshortened; the tooltip
        // repeats exactly that text.
        QCOMPARE(line->text(), QStringLiteral("Settings: ") + path);
        QVERIFY(line->isReadOnly());
        QCOMPARE(line->toolTip(), line->text());
        // A click there stays in the line instead of closing the box; the keys select.
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(4, line->height() / 2));
        QVERIFY(box.isVisible());
        QTest::keyClick(line, Qt::Key_Home);
        QTest::keyClick(line, Qt::Key_End, Qt::ShiftModifier);
        // Home followed by Shift+End selects from the first character to the last, so the whole
        // text, prefix included, can be copied.
        QCOMPARE(line->selectedText(), QStringLiteral("Settings: ") + path);
    }

    void linksOpenFromTheKeyboard() {
        Tfrm_About box(QString(), nullptr);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), &box);  // no link looks chosen at first
        catcher_.urls.clear();
        // Each Tab moves focus to the next link, and the key activates it. The expected order
        // shows that focus reaches the title first, then email, then web. Return, Space and Enter
        // all open a link.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY(box.isVisible());
        }
        SaveShot(box, QStringLiteral("about-keyboard"));
        QCOMPARE(catcher_.urls, QList<QUrl>({QUrl(QStringLiteral(QUANTORA_WEBSITE2)),
                                             QUrl(QStringLiteral("mailto:" QUANTORA_EMAIL)),
                                             QUrl(QStringLiteral(QUANTORA_WEBSITE))}));
    }

    void plainPartsClose_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("version") << "lab_Version";
        QTest::newRow("copyright") << "lab_Copyright";
        QTest::newRow("licence") << "lab_License";
        // An empty part name means the background is clicked instead of a label.
        QTest::newRow("background") << "";
    }

    void plainPartsClose() {
        QFETCH(QString, part);
        Tfrm_About box(QString(), nullptr);
        box.show();
        // Four pixels inside the bottom-right corner, used for the background row.
        QPoint at(box.width() - 4, box.height() - 4);
        if (!part.isEmpty()) {
            const auto* label = box.findChild<QLabel*>(part);
            // geometry() is in the parent's coordinates, which match the box's own only when the
            // label is a direct child of the box.
            at = label->geometry().center();
        }
        QTest::mouseClick(&box, Qt::LeftButton, {}, at);
        // Unlike links, a click on a plain label or the background closes the box.
        QVERIFY(!box.isVisible());
    }

  private:
    // A member, so the catcher lives from initTestCase to cleanupTestCase, as long as the URL
    // handlers point at it.
    TUrlCatcher catcher_;
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
