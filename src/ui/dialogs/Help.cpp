// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/Help.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QWindow>
#include <algorithm>
#include <array>

#include "catalogue/ValueSources.h"
#include "ui/common/Glyphs.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/HelpPage.h"

namespace quantora {
namespace {

// The page whose list of units comes from the table of authorities when it is shown.
constexpr const char* ValueSourcesPage = "value-sources";
constexpr const char* ValueSourcesMark = "<!-- values -->";

struct THelpTopic {
    int Context;
    const char* Title;
    const char* Page;
};

constexpr std::array<THelpTopic, 14> Topics{{
    {HelpContents, QT_TRANSLATE_NOOP("Help", "Contents"), "contents"},
    {-1, QT_TRANSLATE_NOOP("Help", "The converter window"), "main-window"},
    {HelpMetricPrefixes, QT_TRANSLATE_NOOP("Help", "Metric Prefixes"), "metric-prefixes"},
    {HelpLocateUnit, QT_TRANSLATE_NOOP("Help", "Locate Unit"), "locate-unit"},
    {HelpLocateCategory, QT_TRANSLATE_NOOP("Help", "Locate Category"), "locate-category"},
    {HelpPreferencesGeneral, QT_TRANSLATE_NOOP("Help", "Preferences: General"),
     "preferences-general"},
    {HelpPreferencesFormat, QT_TRANSLATE_NOOP("Help", "Preferences: Result Format"),
     "preferences-format"},
    {HelpPreferencesFonts, QT_TRANSLATE_NOOP("Help", "Preferences: Fonts"), "preferences-fonts"},
    {HelpPreferencesOrder, QT_TRANSLATE_NOOP("Help", "Preferences: Category Order"),
     "preferences-order"},
    {HelpCustomUnits, QT_TRANSLATE_NOOP("Help", "Custom Units"), "custom-units"},
    {HelpAddUnit, QT_TRANSLATE_NOOP("Help", "Adding a custom unit"), "add-unit"},
    {HelpCustomCategories, QT_TRANSLATE_NOOP("Help", "Custom Categories"), "custom-categories"},
    {HelpAddCategory, QT_TRANSLATE_NOOP("Help", "Adding a custom category"), "add-category"},
    {-1, QT_TRANSLATE_NOOP("Help", "Where the values come from"), ValueSourcesPage},
}};

// The folder of the help pages in the user's language: each translation names its own.
QString PageFolder() {
    //: The resource folder of the help pages in this language, such as "help/de".
    return QCoreApplication::translate("Help", "help");
}

QString PageUrl(const char* page) {
    return QString("qrc:/%1/%2.html").arg(PageFolder(), page);
}

int TopicRow(int context) {
    for (std::size_t row = 0; row < Topics.size(); ++row) {
        if (Topics[row].Context == context) {
            return static_cast<int>(row);
        }
    }
    return 0;
}

// Pages as compiled in, with the list of the values that are not exact filled in.
class THelpBrowser final : public THelpPage {
  public:
    using THelpPage::THelpPage;

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = THelpPage::loadResource(type, name);
        if (type == QTextDocument::HtmlResource &&
            name.path().endsWith(QString("/%1.html").arg(ValueSourcesPage))) {
            QString page = resource.typeId() == QMetaType::QByteArray
                               ? QString::fromUtf8(resource.toByteArray())
                               : resource.toString();
            page.replace(ValueSourcesMark, ToQString(ValueSourcesHtml()));
            resource = page;
        }
        return resource;
    }
};

// A main window of its own, so assistive technology meets it as a frame, as it meets every other
// window of the desktop.
class THelpWindow : public QMainWindow {
  public:
    explicit THelpWindow(QWidget* parent) : QMainWindow(parent) {
        setObjectName("frm_Help");
        setWindowTitle(QCoreApplication::translate("Help", "Quantora Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_QuitOnClose, false);
        auto* split = new QSplitter(this);
        topics_ = new QListWidget(split);
        topics_->setObjectName("lst_Topics");
        topics_->setAccessibleName(QCoreApplication::translate("Help", "Help topics"));
        topics_->setAccessibleDescription(
            QCoreApplication::translate("Help", "Choose a topic to read it beside the list"));
        for (const THelpTopic& topic : Topics) {
            topics_->addItem(QCoreApplication::translate("Help", topic.Title));
        }
        page_ = new THelpBrowser(split);
        page_->setObjectName("txt_Page");
        page_->setAccessibleName(QCoreApplication::translate("Help", "Help page"));
        page_->setOpenLinks(true);
        split->setStretchFactor(1, 1);
        // The list as wide as its longest title, in whatever language the titles are.
        const int listWidth = topics_->sizeHintForColumn(0) + 2 * topics_->frameWidth() +
                              topics_->verticalScrollBar()->sizeHint().width();
        split->setSizes({std::max(180, listWidth), 460});
        setCentralWidget(split);
        // Closed as a reader window closes: by Escape or Ctrl+W.
        auto* closing = new QAction(this);
        closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
        closing->setShortcutContext(Qt::WindowShortcut);
        connect(closing, &QAction::triggered, this, &QWidget::close);
        addAction(closing);
        connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0) {
                page_->setSource(QUrl(PageUrl(Topics[static_cast<std::size_t>(row)].Page)));
            }
        });
        connect(page_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
            for (std::size_t row = 0; row < Topics.size(); ++row) {
                if (url.toString() == PageUrl(Topics[row].Page)) {
                    const QSignalBlocker blocker(topics_);
                    topics_->setCurrentRow(static_cast<int>(row));
                }
            }
        });
    }

    void Open(int context) {
        topics_->setCurrentRow(-1);
        topics_->setCurrentRow(TopicRow(context));
    }

  private:
    QListWidget* topics_ = nullptr;
    THelpPage* page_ = nullptr;
};

// The top of the asking window's parents (the main window): the help belongs to it, so it
// outlives the dialog that asked for it.
QWidget* OwnerOf(QWidget* asking) {
    QWidget* owner = asking != nullptr ? asking->window() : nullptr;
    while (owner != nullptr && owner->parentWidget() != nullptr) {
        owner = owner->parentWidget()->window();
    }
    return owner;
}

// While a modal dialog is open the help window belongs to it, so it stays above the dialog and
// takes clicks; otherwise to its owner.
void KeepAboveTheModalDialog(QWidget& help) {
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* above = modal != nullptr ? modal : help.parentWidget();
    QWindow* parent = above != nullptr ? above->windowHandle() : nullptr;
    help.winId();
    QWindow* own = help.windowHandle();
    if (own->transientParent() != parent) {
        // The window manager reads the new owner when the window is shown again.
        help.hide();
        own->setTransientParent(parent);
    }
}

}  // namespace

QSize HelpWindowSize(const QSize& available) {
    return QSize(680, 480).boundedTo(available * 0.9);
}

QString HelpPage(int context) {
    return PageUrl(Topics[static_cast<std::size_t>(TopicRow(context))].Page);
}

void ShowHelp(QWidget* asking, int context) {
    LoadResources();
    static QPointer<THelpWindow> shown;
    THelpWindow* window = shown;
    if (window == nullptr) {
        window = new THelpWindow(OwnerOf(asking));
        shown = window;
        const QScreen* screen =
            asking != nullptr ? asking->screen() : QGuiApplication::primaryScreen();
        window->resize(HelpWindowSize(screen->availableGeometry().size()));
    }
    KeepAboveTheModalDialog(*window);
    window->Open(context);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace quantora
