#include "ui/Setup.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/Format.h"
#include "registry/Registry.h"
#include "ui/DialogSupport.h"
#include "ui/Help.h"
#include "ui/MainWindowHost.h"
#include "ui/MessageBoxes.h"
#include "ui/QtBridge.h"

namespace quantora {
namespace {

// The preview's sample shows every format's effect: many digits on both sides of the point.
constexpr long double SampleValue = 1234567.8987654321L;
// Help topics of the four pages, in page order.
constexpr int HelpPages[] = {HelpPreferencesGeneral, HelpPreferencesFormat, HelpPreferencesFonts,
                             HelpPreferencesOrder};

QLabel* MakeHeading(QWidget* parent, const char* objectName, const QString& text) {
    QLabel* label = MakeLabel(parent, objectName, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const char* objectName, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

QRadioButton* MakeOption(QWidget* parent, const char* objectName, const QString& text) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(QString::fromLatin1(objectName));
    return option;
}

}  // namespace

Tfrm_Setup::Tfrm_Setup(TMainWindowHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frm_Setup"));
    setWindowTitle(QStringLiteral("Preferences"));
    tab_Tabs = new QTabWidget(this);
    tab_Tabs->setObjectName(QStringLiteral("tab_Tabs"));
    tab_Tabs->addTab(BuildGeneralPage(), QStringLiteral("General"));
    tab_Tabs->addTab(BuildResultPage(), QStringLiteral("Result Format"));
    tab_Tabs->addTab(BuildFontsPage(), QStringLiteral("Fonts"));
    tab_Tabs->addTab(BuildOrderPage(), QStringLiteral("Category Order"));
    cmd_OK = MakeButton(this, "cmd_OK", QStringLiteral("OK"));
    cmd_OK->setDefault(true);
    cmd_Cancel = MakeButton(this, "cmd_Cancel", QStringLiteral("Cancel"));
    cmd_Help = MakeButton(this, "cmd_Help", QStringLiteral("&Help"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmd_OK);
    buttons->addWidget(cmd_Cancel);
    buttons->addWidget(cmd_Help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tab_Tabs);
    layout->addLayout(buttons);

    connect(cmd_OK, &QPushButton::clicked, this, &Tfrm_Setup::cmd_OKClick);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_Help, &QPushButton::clicked, this, &Tfrm_Setup::cmd_HelpClick);

    // Filling from the settings; setting a box runs its handler as a click would.
    const TQXConfig& config = host_.Config();
    const int viewType = config.ViewType;
    for (int f = 0; f < 4; ++f) {
        opt_Result[f]->setChecked(viewType == f + 1);
    }
    spin_Decimal->setValue(std::clamp(config.Precision, 0, 9));
    ApplyFontToLabel(lab_Font1, host_.MainFont());
    lst_Categories->setFont(lab_Font1->font());
    ApplyFontToLabel(lab_Font2, host_.TabsFont());
    chk_ShowTB->setChecked(config.ShowToolbar);
    chk_CatSelect->setChecked(config.ShowIndexTabs);
    for (const std::string& text : host_.Categories().Tabs.Texts()) {
        lst_Categories->addItem(ToQString(text));
    }
    chk_SortUnits->setChecked(config.SortUnits);
    chk_SortCats->setChecked(config.SortCategories);
    chk_AllResults->setChecked(config.ShowAllResults);
    chk_SortCatsClick();
    orderTouched_ = false;
    if (!config.CalcProgram.empty()) {
        opt_CalcOther->setChecked(true);
        txt_CalcOther->setText(ToQString(config.CalcProgram));
    }
    opt_CalcOtherClick();
    opt_ResultClick();
    tab_Tabs->setCurrentIndex(0);
    setFixedSize(sizeHint().expandedTo(QSize(409, 329)));
}

QWidget* Tfrm_Setup::BuildGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_General"));
    chk_ShowTB = MakeCheck(page, "chk_ShowTB", QStringLiteral("Show &Toolbar"));
    chk_CatSelect =
        MakeCheck(page, "chk_CatSelect", QStringLiteral("Show &Category Selection Index Tabs"));
    chk_AllResults = MakeCheck(page, "chk_AllResults", QStringLiteral("Show All &Results"));
    chk_SortUnits = MakeCheck(page, "chk_SortUnits", QStringLiteral("Sort &Units Alphabetically"));
    chk_SortCats =
        MakeCheck(page, "chk_SortCats", QStringLiteral("Sort C&ategories Alphabetically"));
    opt_CalcDefault =
        MakeOption(page, "opt_CalcDefault", QStringLiteral("&Default Windows Calculator"));
    opt_CalcDefault->setChecked(true);
    opt_CalcOther = MakeOption(page, "opt_CalcOther", QStringLiteral("&Other Program:"));
    txt_CalcOther = new QLineEdit(page);
    txt_CalcOther->setObjectName(QStringLiteral("txt_CalcOther"));
    cmd_Browse = MakeButton(page, "cmd_Browse", QStringLiteral("..."));
    cmd_Browse->setMaximumWidth(32);

    auto* layout = new QGridLayout(page);
    layout->addWidget(MakeHeading(page, "lab_Display", QStringLiteral("Display   ")), 0, 0, 1, 3);
    layout->addWidget(chk_ShowTB, 1, 1, 1, 2);
    layout->addWidget(chk_CatSelect, 2, 1, 1, 2);
    layout->addWidget(chk_AllResults, 3, 1, 1, 2);
    layout->addWidget(MakeHeading(page, "lab_Sorting", QStringLiteral("Sorting   ")), 4, 0, 1, 3);
    layout->addWidget(chk_SortUnits, 5, 1, 1, 2);
    layout->addWidget(chk_SortCats, 6, 1, 1, 2);
    layout->addWidget(MakeHeading(page, "lab_Calc", QStringLiteral("Calculator Program   ")), 7, 0,
                      1, 3);
    layout->addWidget(opt_CalcDefault, 8, 1, 1, 2);
    layout->addWidget(opt_CalcOther, 9, 1, 1, 2);
    layout->addWidget(txt_CalcOther, 10, 1);
    layout->addWidget(cmd_Browse, 10, 2);
    layout->setColumnMinimumWidth(0, 12);
    layout->setRowStretch(11, 1);

    connect(chk_SortCats, &QCheckBox::clicked, this, &Tfrm_Setup::chk_SortCatsClick);
    connect(opt_CalcDefault, &QRadioButton::toggled, this, &Tfrm_Setup::opt_CalcOtherClick);
    connect(cmd_Browse, &QPushButton::clicked, this, &Tfrm_Setup::cmd_BrowseClick);
    return page;
}

QWidget* Tfrm_Setup::BuildResultPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_ResultFormat"));
    const QString texts[4] = {QStringLiteral("&AutoFormat"), QStringLiteral("&Scientific"),
                              QStringLiteral("&Fixed"),
                              QStringLiteral("Fixed with &Thousands Separators")};
    auto* layout = new QGridLayout(page);
    layout->addWidget(MakeHeading(page, "lab_Result", QStringLiteral("Result Number Format   ")), 0,
                      0, 1, 3);
    for (int f = 0; f < 4; ++f) {
        const QByteArray name = "opt_Result" + QByteArray::number(f);
        opt_Result[f] = MakeOption(page, name.constData(), texts[f]);
        layout->addWidget(opt_Result[f], 1 + f, 1, 1, 2);
        connect(opt_Result[f], &QRadioButton::clicked, this, &Tfrm_Setup::opt_ResultClick);
    }
    layout->addWidget(MakeHeading(page, "lab_Precision", QStringLiteral("Display Precision   ")), 5,
                      0, 1, 3);
    QLabel* places = MakeLabel(page, "Label6", QStringLiteral("&Decimal Places to Display:"));
    spin_Decimal = new QSpinBox(page);
    spin_Decimal->setObjectName(QStringLiteral("spin_Decimal"));
    spin_Decimal->setRange(0, 9);
    spin_Decimal->setMaximumWidth(64);
    // Arrows only: the number cannot be typed.
    if (auto* edit = spin_Decimal->findChild<QLineEdit*>()) {
        edit->setReadOnly(true);
    }
    places->setBuddy(spin_Decimal);
    layout->addWidget(places, 6, 1);
    layout->addWidget(spin_Decimal, 6, 2, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);
    layout->addWidget(MakeHeading(page, "lab_Preview", QStringLiteral("Preview   ")), 7, 0, 1, 3);
    lab_Sample = MakeLabel(page, "lab_Sample", QString());
    QFont sample(QStringLiteral("Verdana"));
    sample.setPixelSize(21);
    sample.setBold(true);
    lab_Sample->setFont(sample);
    lab_Sample->setAlignment(Qt::AlignCenter);
    layout->addWidget(lab_Sample, 8, 0, 1, 3);
    layout->setColumnMinimumWidth(0, 12);
    layout->setRowStretch(9, 1);
    connect(spin_Decimal, &QSpinBox::valueChanged, this, &Tfrm_Setup::UpdatePreview);
    return page;
}

QWidget* Tfrm_Setup::BuildFontsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_Fonts"));
    const auto sample = [page](const char* name) {
        QLabel* label = MakeLabel(page, name, QStringLiteral("Sample 123.456"));
        label->setFrameShape(QFrame::StyledPanel);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumHeight(48);
        return label;
    };
    lab_Font1 = sample("lab_Font1");
    lab_Font2 = sample("lab_Font2");
    cmd_Reset1 = MakeButton(page, "cmd_Reset1", QStringLiteral("&Reset"));
    cmd_Font1 = MakeButton(page, "cmd_Font1", QStringLiteral("&Change..."));
    cmd_Reset2 = MakeButton(page, "cmd_Reset2", QStringLiteral("R&eset"));
    cmd_Font2 = MakeButton(page, "cmd_Font2", QStringLiteral("C&hange..."));
    auto* layout = new QGridLayout(page);
    layout->addWidget(MakeHeading(page, "lab_Text", QStringLiteral("Text Fields and Lists   ")), 0,
                      0, 1, 3);
    layout->addWidget(lab_Font1, 1, 0, 2, 1);
    layout->addWidget(cmd_Reset1, 1, 1);
    layout->addWidget(cmd_Font1, 2, 1);
    layout->addWidget(
        MakeHeading(page, "Label1", QStringLiteral("Category Selection Index Tabs   ")), 3, 0, 1,
        3);
    layout->addWidget(lab_Font2, 4, 0, 2, 1);
    layout->addWidget(cmd_Reset2, 4, 1);
    layout->addWidget(cmd_Font2, 5, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(6, 1);
    connect(cmd_Font1, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Font1Click);
    connect(cmd_Font2, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Font2Click);
    connect(cmd_Reset1, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Reset1Click);
    connect(cmd_Reset2, &QPushButton::clicked, this, &Tfrm_Setup::cmd_Reset2Click);
    return page;
}

QWidget* Tfrm_Setup::BuildOrderPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_CategoryOrder"));
    lst_Categories = new QListWidget(page);
    lst_Categories->setObjectName(QStringLiteral("lst_Categories"));
    cmd_Up = MakeButton(page, "cmd_Up", QStringLiteral("&Up"));
    cmd_Down = MakeButton(page, "cmd_Down", QStringLiteral("&Down"));
    cmd_Sort = MakeButton(page, "cmd_Sort", QStringLiteral("&Sort"));
    cmd_Reset = MakeButton(page, "cmd_Reset", QStringLiteral("&Reset"));
    cmd_Up->setEnabled(false);
    cmd_Down->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmd_Up, cmd_Down, cmd_Sort, cmd_Reset}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(lst_Categories, 1);
    layout->addLayout(buttons);
    connect(lst_Categories, &QListWidget::itemSelectionChanged, this,
            &Tfrm_Setup::lst_CategoriesClick);
    connect(cmd_Up, &QPushButton::clicked, this, &Tfrm_Setup::cmd_UpClick);
    connect(cmd_Down, &QPushButton::clicked, this, &Tfrm_Setup::cmd_DownClick);
    connect(cmd_Sort, &QPushButton::clicked, this, &Tfrm_Setup::cmd_SortClick);
    connect(cmd_Reset, &QPushButton::clicked, this, &Tfrm_Setup::cmd_ResetClick);
    return page;
}

int Tfrm_Setup::CheckedFormat() const {
    for (int f = 0; f < 4; ++f) {
        if (opt_Result[f]->isChecked()) {
            return f;
        }
    }
    return -1;
}

void Tfrm_Setup::UpdatePreview() {
    TNumberFormat format = host_.ResultFormat();
    format.ViewType = std::max(CheckedFormat(), 0) + 1;
    format.Precision = spin_Decimal->value();
    lab_Sample->setText(ToQString(FormatResult(SampleValue, format)));
}

void Tfrm_Setup::opt_ResultClick() {
    SetGreyed(spin_Decimal, CheckedFormat() <= 0);
    UpdatePreview();
}

void Tfrm_Setup::ChooseFont(QLabel* label) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, label->font(), this);
    if (ok) {
        SetChosenFont(label, font);
    }
}

void Tfrm_Setup::SetChosenFont(QLabel* label, QFont font) {
    // The settings keep neither underline nor strike-out.
    font.setUnderline(false);
    font.setStrikeOut(false);
    label->setFont(font);
}

void Tfrm_Setup::cmd_Font1Click() {
    ChooseFont(lab_Font1);
    lst_Categories->setFont(lab_Font1->font());
}

void Tfrm_Setup::cmd_Font2Click() {
    ChooseFont(lab_Font2);
}

void Tfrm_Setup::cmd_Reset1Click() {
    ApplyFontToLabel(lab_Font1, host_.DefaultFonts().DefaultFont1);
}

void Tfrm_Setup::cmd_Reset2Click() {
    ApplyFontToLabel(lab_Font2, host_.DefaultFonts().DefaultFont2);
}

void Tfrm_Setup::lst_CategoriesClick() {
    const QListWidgetItem* item = lst_Categories->currentItem();
    const int row = item != nullptr && item->isSelected() ? lst_Categories->currentRow() : -1;
    cmd_Up->setEnabled(row > 0);
    cmd_Down->setEnabled(row >= 0 && row < lst_Categories->count() - 1);
}

void Tfrm_Setup::MoveCategory(int step) {
    const int row = lst_Categories->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lst_Categories->count()) {
        return;
    }
    {
        const QSignalBlocker blocker(lst_Categories);
        lst_Categories->insertItem(target, lst_Categories->takeItem(row));
        lst_Categories->setCurrentRow(target);
    }
    lst_CategoriesClick();
    orderTouched_ = true;
}

void Tfrm_Setup::cmd_UpClick() {
    MoveCategory(-1);
}

void Tfrm_Setup::cmd_DownClick() {
    MoveCategory(1);
}

void Tfrm_Setup::cmd_SortClick() {
    {
        const QSignalBlocker blocker(lst_Categories);
        QStringList texts;
        for (int row = 0; row < lst_Categories->count(); ++row) {
            texts << lst_Categories->item(row)->text();
        }
        // Sorted once: the list does not stay sorted, later moves are free.
        std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        lst_Categories->clear();
        lst_Categories->addItems(texts);
        lst_Categories->setCurrentRow(-1);
    }
    lst_CategoriesClick();
    orderTouched_ = true;
}

void Tfrm_Setup::cmd_ResetClick() {
    {
        const QSignalBlocker blocker(lst_Categories);
        lst_Categories->clear();
        for (const std::string& name : host_.Categories().Names) {
            lst_Categories->addItem(ToQString(name));
        }
        lst_Categories->setCurrentRow(-1);
    }
    lst_CategoriesClick();
    orderTouched_ = true;
}

void Tfrm_Setup::chk_SortCatsClick() {
    const bool free = !chk_SortCats->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{lst_Categories, cmd_Sort, cmd_Reset}) {
        widget->setEnabled(free);
    }
    lst_CategoriesClick();
    if (!free) {
        orderTouched_ = true;
    }
}

void Tfrm_Setup::opt_CalcOtherClick() {
    const bool other = opt_CalcOther->isChecked();
    SetGreyed(txt_CalcOther, !other);
    cmd_Browse->setEnabled(other);
}

void Tfrm_Setup::cmd_BrowseClick() {
#ifdef Q_OS_WIN
    const QString filter = QStringLiteral("All Program Files (*.exe);;All Files (*.*)");
#else
    // Programs carry no extension here.
    const QString filter = QStringLiteral("All Files (*)");
#endif
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Select Calculator Program"), txt_CalcOther->text(), filter);
    if (!path.isEmpty()) {
        SetCalcProgram(path);
    }
}

void Tfrm_Setup::SetCalcProgram(const QString& path) {
    // Lower case only where file names ignore case; elsewhere it would name another file.
#ifdef Q_OS_WIN
    txt_CalcOther->setText(path.toLower());
#else
    txt_CalcOther->setText(path);
#endif
}

void Tfrm_Setup::cmd_OKClick() {
    if (opt_CalcOther->isChecked() && txt_CalcOther->text().isEmpty()) {
        tab_Tabs->setCurrentIndex(0);
        if (AskYesNo(this, QStringLiteral("You must select an executable to use as your "
                                          "calculator program.  Do you want to browse for a "
                                          "program file now?"))) {
            cmd_BrowseClick();
        }
        return;
    }
    accept();
}

void Tfrm_Setup::cmd_HelpClick() {
    ShowHelp(this, HelpPages[std::clamp(tab_Tabs->currentIndex(), 0, 3)]);
}

void Tfrm_Setup::Apply() {
    TQXConfig& config = host_.Config();
    config.ViewType = std::max(CheckedFormat(), 0) + 1;
    config.Precision = spin_Decimal->value();
    config.ShowToolbar = chk_ShowTB->isChecked();
    config.ShowIndexTabs = chk_CatSelect->isChecked();
    config.SortUnits = chk_SortUnits->isChecked();
    config.SortCategories = chk_SortCats->isChecked();
    config.ShowAllResults = chk_AllResults->isChecked();
    const auto colorOf = [](const QLabel* label) {
        return static_cast<std::int32_t>(label->property("fontColor").toInt());
    };
    host_.SetMainFont(FromQFont(lab_Font1->font(), colorOf(lab_Font1)));
    host_.SetTabsFont(FromQFont(lab_Font2->font(), colorOf(lab_Font2)));
    config.CalcProgram = opt_CalcOther->isChecked() ? ToStdString(txt_CalcOther->text()) : "";
    TCategories& categories = host_.Categories();
    if (orderTouched_) {
        if (config.SortCategories) {
            categories.SortCategoryTabs();
        } else {
            std::vector<std::string> order;
            for (int row = 0; row < lst_Categories->count(); ++row) {
                order.push_back(ToStdString(lst_Categories->item(row)->text()));
            }
            categories.Tabs.SetOrder(order);
        }
        if (categories.Tabs.Count() > 0) {
            host_.SelectCategory(categories.Tabs.Text(0));
        }
    }
    host_.ApplySettings();
    host_.MainChange();
}

}  // namespace quantora
