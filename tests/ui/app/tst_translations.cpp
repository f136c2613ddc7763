// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the user's language: German under a German UI language, English under any
// other. Every text of the window and of each dialog is German there, its accelerators stay
// unique, and the core's messages and the help pages follow.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <new>

#include "support/DialogTestHost.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/app/Translations.h"
#include "ui/common/ErrorGuard.h"

using namespace quantora;
using namespace quantora::testing;

namespace {

// The German translation, English text to German text, read from its source.
QHash<QString, QString> German() {
    // QUANTORA_TS_DE names the translation source file. If it cannot be opened, the map is empty,
    // and so are both sets built from it.
    QFile file(QStringLiteral(QUANTORA_TS_DE));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QHash<QString, QString> german;
    QXmlStreamReader xml(&file);
    QString source;
    // Each source text is kept until the next translation element, which is paired with it. The
    // reading relies on source coming before translation in each message.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            // insert replaces an existing key, so for a source listed twice the last translation
            // wins.
            german.insert(source, xml.readElementText());
        }
    }
    return german;
}

// The English texts the German translation gives another text.
const QSet<QString>& TranslatedEnglish() {
    // Built once on first use and kept for the run. Texts the translation leaves unchanged are
    // excluded, so a word that is the same in both languages is never reported as left in English.
    static const QSet<QString> english = [] {
        QSet<QString> texts;
        const QHash<QString, QString> german = German();
        for (auto text = german.cbegin(); text != german.cend(); ++text) {
            if (text.key() != text.value()) {
                texts << text.key();
            }
        }
        return texts;
    }();
    return english;
}

// The German texts of the translation.
const QSet<QString>& GermanTexts() {
    static const QSet<QString> texts = [] {
        // Only the German values are kept; texts that several sources share collapse into one.
        const QList<QString> values = German().values();
        return QSet<QString>(values.cbegin(), values.cend());
    }();
    return texts;
}

// Every text a user meets in `window`: captions, titles, tooltips, names for screen readers,
// list entries and the menus' items.
QStringList ShownTexts(QWidget& window) {
    QStringList texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // The window itself is added first, so its own title, tooltip and actions are included with
    // those of its children.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // Every widget gives its title, tooltip and both accessible texts. Then the first matching
        // type in the chain adds its own captions, and the widget's actions follow.
        texts << widget->windowTitle() << widget->toolTip() << widget->accessibleName()
              << widget->accessibleDescription();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            texts << Entries(list);
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column) {
                // A tree contributes only its column headers, not its items.
                texts << tree->headerItem()->text(column);
            }
        } else if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < pages->count(); ++i) {
                texts << pages->tabText(i);
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            texts << menu->title();
        }
        // A menu's items are its actions, so they enter here alongside any actions attached to
        // other widgets.
        for (QAction* action : widget->actions()) {
            texts << action->text() << action->toolTip();
        }
    }
    // Unset titles, tooltips and names are empty strings; removing them keeps them out of every
    // comparison.
    texts.removeAll(QString());
    return texts;
}

// The texts of `window` that are still the English of a text German translates.
QStringList LeftInEnglish(QWidget& window) {
    QStringList left;
    for (const QString& text : ShownTexts(window)) {
        if (TranslatedEnglish().contains(text)) {
            left << text;
        }
    }
    return left;
}

// The accelerator letters of the controls a user reaches at once (the buttons and labels of a
// dialog and those of its page in view) that more than one control claims.
QStringList SharedAccelerators(const QList<QString>& captions) {
    // The letter is lowercased, so "&A" and "&a" count as the same key. QMap returns the claims in
    // letter order.
    QMap<QChar, QStringList> claims;
    for (const QString& caption : captions) {
        // A doubled ampersand is a literal one and is removed first. For example, "Save && &Quit"
        // becomes "Save &Quit", whose letter is q. Only the first single ampersand counts.
        const QString plain = QString(caption).replace(QStringLiteral("&&"), QString());
        const qsizetype at = plain.indexOf(QLatin1Char('&'));
        // An ampersand at the very end has no letter after it and claims nothing.
        if (at >= 0 && at + 1 < plain.size()) {
            claims[plain.at(at + 1).toLower()] << caption;
        }
    }
    QStringList shared;
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        if (claim.value().size() > 1) {
            // Captions sharing a letter are joined with " / ", for example "&Abbrechen /
            // &Anwenden" for a.
            shared << claim.value().join(QStringLiteral(" / "));
        }
    }
    return shared;
}

// Only the first tab widget found is considered. Without one, the loop runs once over all
// controls. With one, it runs once per page over the controls outside the tab widget plus those on
// that page, so the same letter used on two different pages is not reported.
QStringList DialogSharedAccelerators(QWidget& dialog) {
    auto* pages = dialog.findChild<QTabWidget*>();
    QStringList shared;
    for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
        QStringList captions;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            // A control inside the tab widget but not under the current page is skipped for this
            // round.
            const bool onOtherPage = pages != nullptr && pages->isAncestorOf(widget) &&
                                     !pages->widget(page)->isAncestorOf(widget);
            if (onOtherPage) {
                continue;
            }
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                captions << button->text();
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                captions << label->text();
            }
        }
        shared << SharedAccelerators(captions);
    }
    return shared;
}

// The controls of `dialog` whose German caption does not fit: buttons and one-line labels
// narrower than their text, a row of page tabs that needs scrolling, and a list wider than its
// box.
QStringList Clipped(QWidget& dialog) {
    // Handles pending events first, so layouts are applied and the widths measured are current.
    QCoreApplication::processEvents();
    QStringList clipped;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // Only captions that are German texts of the translation are measured. Word-wrapping
        // labels are excluded because they can grow in height instead.
        const bool caption =
            (button != nullptr && GermanTexts().contains(button->text())) ||
            (label != nullptr && !label->wordWrap() && GermanTexts().contains(label->text()));
        // Controls not visible within the dialog are not measured, and a control counts as clipped
        // when it is narrower than its minimum size hint.
        if (caption && widget->isVisibleTo(&dialog) &&
            widget->width() < widget->minimumSizeHint().width()) {
            clipped << widget->objectName();
        }
    }
    for (const QListWidget* list : dialog.findChildren<QListWidget*>()) {
        // A horizontal scroll bar in view means some entry is wider than the list's box.
        if (list->isVisibleTo(&dialog) && list->horizontalScrollBar()->isVisible()) {
            clipped << list->objectName();
        }
    }
    for (const QTabWidget* pages : dialog.findChildren<QTabWidget*>()) {
        // A tab bar narrower than its size hint cannot show every tab at once.
        if (pages->tabBar()->width() < pages->tabBar()->sizeHint().width()) {
            clipped << pages->objectName();
        }
    }
    // The window manager writes the title in a bold caption font beside the caption's buttons
    // (the window icon, three or four buttons and the borders); a dialog narrower than that shows
    // it cut.
    QFont caption = dialog.font();
    caption.setBold(true);
    // The 112 pixels cover the caption's icon, buttons and borders. A title 300 pixels wide in
    // bold therefore needs a dialog at least 412 pixels wide.
    if (dialog.width() < QFontMetrics(caption).horizontalAdvance(dialog.windowTitle()) + 112) {
        clipped << QStringLiteral("window title");
    }
    return clipped;
}

QMenu* Menu(Tfrm_Main& window, const char* name) {
    // Searches only below the menu bar, by object name; it returns null when no menu has that
    // name.
    return window.menuBar()->findChild<QMenu*>(QLatin1String(name));
}

// Object names of the dialogs WithDialog opens. Each becomes one data row of germanDialogs.
const QStringList DialogNames{
    "frm_CustCats",    "frm_CustUnits",  "frm_AddCustCat",     "frm_RenameCustCat",
    "frm_AddCustUnit", "frm_LocateUnit", "frm_LocateCategory", "frm_Setup",
    "frm_About",       "frm_Help"};

}  // namespace

class TestTranslations : public TDialogTests {
    Q_OBJECT

  private slots:
    // Each test runs between StartWatch and EndWatch.
    void init() { StartWatch(); }
    void cleanup() { EndWatch(); }

    void germanLanguageShowsTheWindowInGerman() {
        // The translation holds only while this object lives, as
        // englishAgainAfterTheTranslationEnds shows. A German locale in Germany must report "de".
        const TTranslations translations{QLocale(QLocale::German, QLocale::Germany)};
        QCOMPARE(translations.Language(), QStringLiteral("de"));
        test::TWindowFixture window;
        QCOMPARE(Menu(*window, "mnu_Action")->title(), QStringLiteral("&Aktion"));
        QCOMPARE(Menu(*window, "mnu_Edit")->title(), QStringLiteral("&Bearbeiten"));
        QCOMPARE(test::Named<QAction>(*window, "mnu_Preferences")->text(),
                 QStringLiteral("&Einstellungen..."));
        QCOMPARE(test::Named<QAction>(*window, "mnu_Exit")->text(), QStringLiteral("&Beenden"));
        // Qt's own translation names the keys.
        QCOMPARE(test::Named<QAction>(*window, "mnu_ClearText")
                     ->shortcut()
                     .toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+F"));
        // The core's messages reach the window through the same translation.
        test::Convert(*window, "Length", "meter", "foot", QStringLiteral("2)"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(),
                 QStringLiteral("ungültiger oder unvollständiger Ausdruck"));
        // So does the box of an error the window caught.
        QCOMPARE(CaughtErrorText(std::make_exception_ptr(std::bad_alloc())),
                 QStringLiteral("Quantora konnte dies nicht zu Ende führen: es fehlt an "
                                "Arbeitsspeicher"));
        // Last, no text in the window may still be an English text that the translation
        // translates.
        const QStringList left = LeftInEnglish(*window);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }

    void germanMenusHaveUniqueAccelerators() {
        const TTranslations translations{QLocale(QLocale::German, QLocale::Germany)};
        test::TWindowFixture window;
        QStringList titles;
        // Letters must be unique within each menu and among the menu bar's titles. Items in
        // different menus may share a letter.
        for (QAction* entry : window->menuBar()->actions()) {
            titles << entry->text();
            // The lambda runs at once and returns the captions of this menu's items.
            const QStringList shared = SharedAccelerators([&] {
                QStringList captions;
                for (QAction* item : entry->menu()->actions()) {
                    captions << item->text();
                }
                return captions;
            }());
            QVERIFY2(shared.isEmpty(), qPrintable(entry->text() + ": " + shared.join(", ")));
        }
        const QStringList shared = SharedAccelerators(titles);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral(", "))));
    }

    void germanDialogs_data() {
        QTest::addColumn<QString>("dialog");
        for (const QString& name : DialogNames) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void germanDialogs() {
        QFETCH(QString, dialog);
        const TTranslations translations{QLocale(QLocale::German, QLocale::Germany)};
        // Each page is made current in turn and saved as a picture. The text, accelerator and
        // clipping checks then run on the dialog as it is left.
        WithDialog(dialog, [&dialog](QWidget& window) {
            auto* pages = window.findChild<QTabWidget*>();
            for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
                if (pages != nullptr) {
                    pages->setCurrentIndex(page);
                }
                SaveShot(window, QStringLiteral("de-%1-%2").arg(dialog).arg(page));
            }
            const QStringList left = LeftInEnglish(window);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
            const QStringList shared = DialogSharedAccelerators(window);
            QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral(", "))));
            const QStringList clipped = Clipped(window);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
        });
        // Runs deletions that were posted, so those objects are gone before the translation object
        // ends with this function.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void germanDialogTexts() {
        // An Austrian locale must also get German, so the choice depends on the language, not only
        // on Germany.
        const TTranslations translations{QLocale(QLocale::German, QLocale::Austria)};
        WithDialog(QStringLiteral("frm_Setup"), [](QWidget& dialog) {
            auto* pages = dialog.findChild<QTabWidget*>();
            QCOMPARE(pages->tabText(0), QStringLiteral("Allgemein"));
            QCOMPARE(dialog.findChild<QAbstractButton*>("cmd_Cancel")->text(),
                     QStringLiteral("Abbrechen"));
            SaveShot(dialog, QStringLiteral("setup-de"));
        });
        WithDialog(QStringLiteral("frm_LocateUnit"), [](QWidget& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Einheit suchen"));
        });
        WithDialog(QStringLiteral("frm_Help"), [](QWidget& help) {
            // The German help is served from the de folder of the help resources.
            QCOMPARE(ShownHelpPage(), QStringLiteral("qrc:/help/de/contents.html"));
            QCOMPARE(help.windowTitle(), QStringLiteral("Quantora-Hilfe"));
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void otherLanguagesShowEnglish_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        // French has no translation, so it falls back to English and reports an empty language.
        QTest::newRow("fr_FR, no translation") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("C") << QLocale::c();
    }

    void otherLanguagesShowEnglish() {
        QFETCH(QLocale, locale);
        const TTranslations translations{locale};
        QCOMPARE(translations.Language(), QString());
        test::TWindowFixture window;
        QCOMPARE(Menu(*window, "mnu_Action")->title(), QStringLiteral("&Action"));
        QCOMPARE(test::Named<QAction>(*window, "mnu_ClearText")
                     ->shortcut()
                     .toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+F"));
        test::Convert(*window, "Length", "meter", "foot", QStringLiteral("2)"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(),
                 QStringLiteral("invalid or incomplete expression"));
        // English help contents sit in the help folder itself, with no language folder.
        QCOMPARE(HelpPage(HelpContents), QStringLiteral("qrc:/help/contents.html"));
    }

    // Once the translation is gone, so are its texts, the core's included.
    void englishAgainAfterTheTranslationEnds() {
        {
            // The block ends the translation before the window is built, so the window must come
            // up wholly in English.
            const TTranslations translations{QLocale(QLocale::German, QLocale::Germany)};
            QCOMPARE(HelpPage(HelpContents), QStringLiteral("qrc:/help/de/contents.html"));
        }
        test::TWindowFixture window;
        test::Convert(*window, "Length", "meter", "foot", QStringLiteral("2)"));
        QCOMPARE(test::Named<QLineEdit>(*window, "txt_Out")->text(),
                 QStringLiteral("invalid or incomplete expression"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
