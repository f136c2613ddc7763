#include "ui/Help.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QWindow>
#include <array>

#include "ui/Glyphs.h"

namespace quantora {
namespace {

struct THelpTopic {
    int Context;
    const char* Title;
    const char* Page;
};

constexpr std::array<THelpTopic, 13> Topics{{
    {HelpContents, "Contents", "contents"},
    {-1, "The converter window", "main-window"},
    {HelpMetricPrefixes, "Metric Prefixes", "metric-prefixes"},
    {HelpLocateUnit, "Locate Unit", "locate-unit"},
    {HelpLocateCategory, "Locate Category", "locate-category"},
    {HelpPreferencesGeneral, "Preferences: General", "preferences-general"},
    {HelpPreferencesFormat, "Preferences: Result Format", "preferences-format"},
    {HelpPreferencesFonts, "Preferences: Fonts", "preferences-fonts"},
    {HelpPreferencesOrder, "Preferences: Category Order", "preferences-order"},
    {HelpCustomUnits, "Custom Units", "custom-units"},
    {HelpAddUnit, "Adding a custom unit", "add-unit"},
    {HelpCustomCategories, "Custom Categories", "custom-categories"},
    {HelpAddCategory, "Adding a custom category", "add-category"},
}};

QString PageUrl(const char* page) {
    return QString("qrc:/help/%1.html").arg(page);
}

int TopicRow(int context) {
    for (std::size_t row = 0; row < Topics.size(); ++row) {
        if (Topics[row].Context == context) {
            return static_cast<int>(row);
        }
    }
    return 0;
}

class THelpWindow : public QWidget {
  public:
    explicit THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
        setObjectName("frm_Help");
        setWindowTitle("Quantora Help");
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_QuitOnClose, false);
        auto* split = new QSplitter(this);
        topics_ = new QListWidget(split);
        topics_->setObjectName("lst_Topics");
        topics_->setAccessibleName("Help topics");
        topics_->setAccessibleDescription("Choose a topic to read it beside the list");
        for (const THelpTopic& topic : Topics) {
            topics_->addItem(topic.Title);
        }
        page_ = new QTextBrowser(split);
        page_->setObjectName("txt_Page");
        page_->setAccessibleName("Help page");
        page_->setOpenLinks(true);
        split->setStretchFactor(1, 1);
        split->setSizes({180, 460});
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(split);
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
    QTextBrowser* page_ = nullptr;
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
