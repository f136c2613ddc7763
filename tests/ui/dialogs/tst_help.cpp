// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages describe the program as it is: every control a page names in bold exists with
// that caption, and the example of Copy Conversion is what the command copies.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "catalogue/ValueSources.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/app/Translations.h"
#include "ui/common/Glyphs.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/AddCustCat.h"
#include "ui/dialogs/AddCustUnit.h"
#include "ui/dialogs/CustCats.h"
#include "ui/dialogs/CustUnits.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Help.h"
#include "ui/dialogs/Locate.h"
#include "ui/dialogs/Setup.h"

using namespace quantora;

namespace {

// A caption as a page writes it: no accelerator mark, no trailing "...", ":" or blanks.
QString Plain(QString caption) {
    // Removes every "&", trims, then chops trailing dots and colons one at a time and trims again,
    // so "&Setup..." becomes "Setup" and "Value :" becomes "Value".
    caption.remove('&');
    caption = caption.trimmed();
    while (caption.endsWith('.') || caption.endsWith(':')) {
        caption.chop(1);
    }
    return caption.trimmed();
}

// Gathers into one set the plain captions of every button, label, tab, action (text and tooltip)
// and menu below root, searched recursively by findChildren; repeated captions collapse into one
// entry.
void AddCaptions(const QWidget& root, QSet<QString>& captions) {
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        captions.insert(Plain(button->text()));
    }
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        captions.insert(Plain(label->text()));
    }
    for (const QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            captions.insert(Plain(tabs->tabText(tab)));
        }
    }
    for (const QAction* action : root.findChildren<QAction*>()) {
        captions.insert(Plain(action->text()));
        captions.insert(Plain(action->toolTip()));
    }
    for (const QMenu* menu : root.findChildren<QMenu*>()) {
        captions.insert(Plain(menu->title()));
    }
}

// Reads a help page from the ":/help/" resources as UTF-8; a page that cannot be opened gives an
// empty string.
QString PageText(const QString& page) {
    QFile file(":/help/" + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The help window shown, at its topic titled `title`.
QTextBrowser* OpenTopic(Tfrm_Main& window, const QString& title) {
    // Opens the help window at its contents first, then takes the first visible top-level widget
    // named frm_Help; the result is nullptr if no such window exists or if the title matches no
    // topic or more than one.
    ShowHelp(&window, HelpContents);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frm_Help" && top->isVisible()) {
            auto* topics = top->findChild<QListWidget*>("lst_Topics");
            const QList<QListWidgetItem*> found = topics->findItems(title, Qt::MatchExactly);
            if (found.size() != 1) {
                return nullptr;
            }
            // Selecting the topic is what the caller relies on to put that topic's page into
            // txt_Page.
            topics->setCurrentItem(found.front());
            return top->findChild<QTextBrowser*>("txt_Page");
        }
    }
    return nullptr;
}

QStringList Pages() {
    // Resources are loaded before listing; the "*.html" filter lists only top-level pages, so the
    // pages under the "de" subdirectory are not included.
    LoadResources();
    return QDir(":/help").entryList({"*.html"});
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

  private slots:
    // Fixes the locale to C before any window is built, so the captions gathered are the
    // untranslated ones that the English pages name.
    void initTestCase() { qputenv("LC_ALL", "C"); }

    void everyControlAPageNamesExists() {
        test::TWindowFixture window;
        // A conversion of 5 meter to foot is done before captions are gathered, and it leaves
        // Length as the current category used below.
        test::Convert(*window, "Length", "meter", "foot", "5");
        QSet<QString> captions;
        AddCaptions(*window, captions);
        TUnits& length = window->Categories().Item(window->Categories().Current);
        // The dialogs are built but never shown, only to read their captions; the unique_ptrs
        // destroy them when the test ends.
        const std::vector<std::unique_ptr<QWidget>> dialogs = [&] {
            std::vector<std::unique_ptr<QWidget>> all;
            all.push_back(std::make_unique<Tfrm_CustUnits>(*window, nullptr));
            all.push_back(std::make_unique<Tfrm_CustCats>(*window, nullptr));
            all.push_back(std::make_unique<Tfrm_Setup>(*window, nullptr));
            all.push_back(std::make_unique<Tfrm_Locate>(*window, TLocateMode::Unit, nullptr));
            all.push_back(std::make_unique<Tfrm_AddCustCat>(
                Tfrm_AddCustCat::TMode::Add, window->Categories().Names, "", nullptr));
            all.push_back(std::make_unique<Tfrm_AddCustUnit>(Tfrm_AddCustUnit::TMode::Add, length,
                                                             window->Parser(), ".", "", nullptr));
            return all;
        }();
        for (const auto& dialog : dialogs) {
            AddCaptions(*dialog, captions);
        }
        const QStringList pages = Pages();
        // A lower bound on the page count, so that a partial or empty resource listing fails here
        // instead of leaving the loop with nothing to check.
        QVERIFY(pages.size() >= 13);
        // The lazy "(.*?)" matches each bold run separately; each run is parsed as HTML and read
        // back as plain text, so entities and nested tags do not reach the comparison.
        const QRegularExpression bold("<b>(.*?)</b>");
        for (const QString& page : pages) {
            QTextDocument html;
            for (const QRegularExpressionMatch& match : bold.globalMatch(PageText(page))) {
                html.setHtml(match.captured(1));
                // "Action > Clear Conversion Memory": a menu and its item.
                for (const QString& part : html.toPlainText().split(" > ")) {
                    // Each part is normalised with Plain, so a page's "Setup..." matches a button
                    // captioned "&Setup".
                    QVERIFY2(captions.contains(Plain(part)), qPrintable(page + ": " + part));
                }
            }
        }
    }

    void copyConversionExampleIsWhatTheCommandCopies() {
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", "5");
        test::Named<QAction>(*window, "mnu_EditCopyConv")->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(!copied.isEmpty());
        // The copied text must appear verbatim in italics on the page, so changing what Copy
        // Conversion copies also means changing the page's example.
        QVERIFY2(PageText("main-window.html").contains("<i>" + copied + "</i>"),
                 qPrintable(copied));
    }

    void valueSourcesPageListsWhatTheTableOfAuthoritiesSays_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        // The English row uses the C locale and the top-level page; the German row uses the page
        // under the "de" subdirectory.
        QTest::newRow("English") << QLocale::c() << "Where the values come from"
                                 << "qrc:/help/value-sources.html";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << "Woher die Werte stammen"
                                << "qrc:/help/de/value-sources.html";
    }
    void valueSourcesPageListsWhatTheTableOfAuthoritiesSays() {
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        QFETCH(QString, page);
        // The translations object is made before the window and lives until the test ends, so the
        // window and its help use that locale.
        const TTranslations translations{locale};
        test::TWindowFixture window;
        QTextBrowser* browser = OpenTopic(*window, title);
        QVERIFY(browser != nullptr);
        QCOMPARE(browser->source().toString(), page);
        const QString text = browser->toPlainText();
        QVERIFY(text.startsWith(title));
        QVERIFY(text.contains("quantora-cli info"));
        QTextDocument list;
        // Every non-empty line of the value-sources list, as plain text, must appear in the page
        // as shown.
        list.setHtml(ToQString(ValueSourcesHtml()));
        for (const QString& line : list.toPlainText().split('\n', Qt::SkipEmptyParts)) {
            QVERIFY2(text.contains(line), qPrintable(line));
        }
        // The contents page links to it.
        browser->setSource(QUrl(HelpPage(HelpContents)));
        QVERIFY(browser->toHtml().contains(page));
        // Closing the help window keeps a later OpenTopic from finding this one still visible.
        browser->window()->close();
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
