// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/Main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSessionManager>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalogue/UnitDefinition.h"
#include "engine/Dump.h"
#include "engine/Regional.h"
#include "ui/common/Dpi.h"
#include "ui/common/Glyphs.h"
#include "ui/common/QtBridge.h"
#include "ui/dialogs/DumpFile.h"
#include "ui/window/InputFilter.h"
#include "ui/window/UnitTips.h"

namespace quantora {
namespace {

template <typename List>
List* NewUnitList(QWidget* parent, const char* name, int columns) {
    auto* list = new List(parent);
    list->setObjectName(name);
    list->setColumnCount(columns);
    // The headers stay hidden; screen readers announce the columns by these names.
    list->setHeaderLabels(QStringList{QCoreApplication::translate("Tfrm_Main", "Unit"),
                                      QCoreApplication::translate("Tfrm_Main", "Value")}
                              .mid(0, columns));
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    return list;
}

QComboBox* NewPressureCombo(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems({QCoreApplication::translate("Tfrm_Main", "Absolute Pressure"),
                     QCoreApplication::translate("Tfrm_Main", "Gauge Pressure")});
    combo->setAccessibleName(accessibleName);
    // A screen reader on Linux names a combo box by its choice ("Absolute Pressure", the same on
    // both sides) and by the label it is labelled by: an unseen label tells the sides apart.
    auto* label = new QLabel(accessibleName, parent);
    label->setBuddy(combo);
    label->hide();
    combo->setAccessibleDescription(QCoreApplication::translate(
        "Tfrm_Main", "Absolute pressure or gauge pressure, above the atmosphere's"));
    combo->hide();
    return combo;
}

}  // namespace

Tfrm_Main::Tfrm_Main(const TSettingsFiles& files, QWidget* parent)
    : QMainWindow(parent), settingsFiles_(files) {
    LoadResources();
    setObjectName("frm_Main");
    setWindowTitle("Quantora");
    setWindowIcon(AppIcon());
    const TRegionalSettings regional = ReadRegionalSettings();
    format_.DecimalChar = regional.DecimalChar;
    format_.ThousandsChar = regional.ThousandsChar;
    parser_.SetDecimalChar(regional.DecimalChar);
    mainFont_ = defaultFonts_.DefaultFont1;
    tabsFont_ = defaultFonts_.DefaultFont2;

    CreateControls();
    CreateActions();
    CreateMenu();
    CreateHistory();
    CreateToolbar();
    RefreshGlyphs();
    categories_.Tabs.SetObserver(this);
    TabsChanged();  // fits the Category button too
    qApp->installEventFilter(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // Whatever the window copied, by command or by key, finished the conversion shown.
        if (QGuiApplication::clipboard()->ownsClipboard()) {
            RecordConversion();
        }
        UpdateEditCommands();
    });

    LoadSettings();
    UpdateEditCommands();
    SaveAtTheEnd();
    txt_In->setFocus();
}

void Tfrm_Main::SaveAtTheEnd() {
    // The application ending saves once; the window going away saves only when it did not.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (settingsLoaded_) {
            SaveSettings();
            settingsLoaded_ = false;
        }
    });
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session is ending: the display may be gone before the window can close. A
    // message may hold the log-out up only when the session manager lets it.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (settingsLoaded_) {
            SaveSettings(manager.allowsInteraction());
            manager.release();
        }
    });
#endif
}

Tfrm_Main::~Tfrm_Main() {
    qApp->removeEventFilter(this);
    if (settingsLoaded_) {
        SaveSettings();
    }
    categories_.Tabs.SetObserver(nullptr);
}

void Tfrm_Main::CreateControls() {
    setMinimumSize(Scaled(350), Scaled(250));
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pan = new QWidget(client);
    pan->setObjectName("pan");
    column->addWidget(pan, 1);

    cat_Select = new TIndexTabs(client);
    cat_Select->setObjectName("cat_Select");
    cat_Select->setAccessibleName(tr("Categories"));
    cat_Select->setShape(QTabBar::RoundedSouth);
    cat_Select->setExpanding(false);
    cat_Select->setUsesScrollButtons(true);
    cat_Select->setDocumentMode(true);
    cat_Select->setFocusPolicy(Qt::NoFocus);
    // The tabs' scroll arrows are buttons of their own, and would take the focus at start and
    // through Tab.
    for (QToolButton* arrow : cat_Select->findChildren<QToolButton*>()) {
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    cat_Select->hide();
    column->addWidget(cat_Select);
    connect(cat_Select, &QTabBar::currentChanged, this,
            [this](int index) { categories_.Tabs.SetTabIndex(index); });
    setCentralWidget(client);

    txt_In = new QLineEdit(pan);
    txt_In->setObjectName("txt_In");
    txt_In->setAccessibleName(tr("Value to convert"));
    txt_In->setMaxLength(1024);
    txt_In->setValidator(new TInputText(txt_In));
    txt_In->setToolTip(tr("Type a number or an expression"));
    txt_In->setAccessibleDescription(
        tr("Type a number or an expression; it is converted as you type"));
    ico_Arrow = new QLabel(pan);
    ico_Arrow->setObjectName("ico_Arrow");
    ico_Arrow->setAccessibleName(tr("converts to"));
    txt_Out = new QLineEdit(pan);
    txt_Out->setObjectName("txt_Out");
    txt_Out->setAccessibleName(tr("Result"));
    txt_Out->setAccessibleDescription(tr("The value converted to the unit chosen to convert to"));
    txt_Out->setReadOnly(true);
    txt_Out->setBackgroundRole(QPalette::Button);

    list_In = NewUnitList<QTreeWidget>(pan, "list_In", 1);
    list_In->setAccessibleName(tr("Convert from unit"));
    list_In->setAccessibleDescription(tr("The unit of the value to convert"));
    list_Out = NewUnitList<TResultList>(pan, "list_Out", 2);
    list_Out->setAccessibleName(tr("Convert to unit"));
    list_Out->setAccessibleDescription(
        tr("The unit to convert to; with All Results on, its Value column holds the result in "
           "every unit of the category"));
    cmb_PressureIn = NewPressureCombo(pan, "cmb_PressureIn", tr("Pressure type to convert from"));
    cmb_PressureOut = NewPressureCombo(pan, "cmb_PressureOut", tr("Pressure type to convert to"));
    lab_Fractions = new QLabel(tr("Enter a decimal number or a fraction"), pan);
    lab_Fractions->setObjectName("lab_Fractions");
    lab_Fractions->setWordWrap(true);
    lab_Fractions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lab_Fractions->hide();
    lab_Compound = new QLabel(pan);
    lab_Compound->setObjectName("lab_Compound");
    lab_Compound->setAccessibleName(tr("Compound reading"));
    lab_Compound->setAccessibleDescription(
        tr("The result in feet and inches, pounds and ounces, stone and pounds, hours, minutes "
           "and seconds, or degrees, minutes and seconds"));
    lab_Compound->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lab_Compound->hide();

    // Down each half as it is laid out: the pressure-type box (when shown) sits above its list.
    setTabOrder(txt_In, cmb_PressureIn);
    setTabOrder(cmb_PressureIn, list_In);
    setTabOrder(list_In, txt_Out);
    setTabOrder(txt_Out, cmb_PressureOut);
    setTabOrder(cmb_PressureOut, list_Out);

    connect(txt_In, &QLineEdit::textChanged, this, [this] { MainChange(); });
    connect(txt_In, &QLineEdit::selectionChanged, this, [this] { UpdateEditCommands(); });
    connect(txt_Out, &QLineEdit::selectionChanged, this, [this] { UpdateEditCommands(); });
    connect(cmb_PressureIn, &QComboBox::currentIndexChanged, this, [this] { MainChange(); });
    connect(cmb_PressureOut, &QComboBox::currentIndexChanged, this, [this] { MainChange(); });
    connect(list_In, &QTreeWidget::itemSelectionChanged, this,
            [this] { list_SelectItem(list_In); });
    connect(list_Out, &QTreeWidget::itemSelectionChanged, this,
            [this] { list_SelectItem(list_Out); });
    // Both lists tell what a unit is and where its value comes from.
    const auto definition = [this](int row) {
        if (categories_.Current < 1 || row < 0 ||
            row >= categories_.Item(categories_.Current).Count()) {
            return QString();
        }
        return ToQString(UnitDefinitionText(categories_.Item(categories_.Current), row + 1));
    };
    new TUnitTips(list_In, definition);
    new TUnitTips(list_Out, definition);
    RefreshGlyphs();
}

int Tfrm_Main::Scaled(int pixels) const {
    return ScaledPixels(this, pixels);
}

void Tfrm_Main::BringToFront() {
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    QApplication::processEvents();
    raise();
    activateWindow();
}

void Tfrm_Main::DumpCatalogue(bool withValues) {
    SaveDumpFile(this, [this, withValues](std::ostream& out) {
        quantora::DumpCatalogue(categories_, withValues, format_.DecimalChar, out);
    });
}

void Tfrm_Main::moveEvent(QMoveEvent* event) {
    RememberNormalBounds();
    QMainWindow::moveEvent(event);
}

void Tfrm_Main::resizeEvent(QResizeEvent* event) {
    RememberNormalBounds();
    QMainWindow::resizeEvent(event);
}

void Tfrm_Main::changeEvent(QEvent* event) {
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) &&
        txt_Out != nullptr) {
        RefreshGlyphs();
        ApplyFonts();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace quantora
