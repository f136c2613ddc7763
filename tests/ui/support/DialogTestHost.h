// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tests share: a main window stand-in over a real registry and a watchdog that
// works the expected modal dialogs while their exec() runs and fails on any other.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Parser.h"
#include "registry/Registry.h"
#include "settings/Session.h"
#include "support/TestSupport.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/AddCustCat.h"
#include "ui/dialogs/AddCustUnit.h"
#include "ui/dialogs/CustCats.h"
#include "ui/dialogs/CustCatsHost.h"
#include "ui/dialogs/CustUnits.h"
#include "ui/dialogs/Help.h"
#include "ui/dialogs/Locate.h"
#include "ui/dialogs/LocateHost.h"
#include "ui/dialogs/Setup.h"
#include "ui/dialogs/SetupHost.h"

namespace quantora::testing {

// The core's session started as the window starts it, with the main window's selection rules:
// a name selects its tab (the first tab when there is none) and makes that category current.
class TTestHost : public TCustCatsHost, public TLocateHost, public TSetupHost {
  public:
    TTestHost() {
        session_.ApplyPreferences();
        mainFont_ = fonts_.DefaultFont1;
        tabsFont_ = fonts_.DefaultFont2;
        SelectCategory("");
    }

    TCategories& Categories() override { return categories_; }
    TQXConfig& Config() override { return config_; }
    TFindStyle FindStyle() const override { return config_.FindStyle; }
    void SetFindStyle(TFindStyle style) override { config_.FindStyle = style; }
    bool SortUnits() const override { return config_.SortUnits; }
    void LoadCategory(int categoryIndex) override { loaded.push_back(categoryIndex); }
    void SelectCategory(const std::string& name) override {
        int tab = categories_.Tabs.IndexOf(name);
        if (tab < 0) {
            tab = 0;
        }
        if (tab < categories_.Tabs.Count()) {
            categories_.Tabs.SetTabIndex(tab);
            categories_.Current = categories_.FindCategory(categories_.Tabs.Text(tab));
        }
        selected.push_back(name);
    }
    void ApplySettings() override {
        ++applied;
        session_.ApplyPreferences();
    }
    void MainChange() override { ++mainChanges; }
    void FitCategoryButton() override {}
    void SelectSourceUnit(const std::string& unitName) override { sourceUnit = unitName; }
    TFontData MainFont() const override { return mainFont_; }
    void SetMainFont(const TFontData& font) override { mainFont_ = font; }
    TFontData TabsFont() const override { return tabsFont_; }
    void SetTabsFont(const TFontData& font) override { tabsFont_ = font; }
    const TDefaultFonts& DefaultFonts() const override { return fonts_; }
    TParser& Parser() override { return parser_; }
    TNumberFormat ResultFormat() const override {
        return {config_.ViewType, config_.Precision, ".", ","};
    }

    // Adds a custom category with custom units of the given factors (the first is the base).
    int AddCustomCategory(const std::string& name,
                          const std::vector<std::pair<std::string, long double>>& units = {}) {
        const int index = categories_.AddCategory(name);
        TUnits& category = categories_.Item(index);
        category.Custom = true;
        for (const auto& [unit, factor] : units) {
            const int u = category.AddUnit(unit, "", factor);
            category.Unit(u).Custom = true;
        }
        return index;
    }

    TUnits& Current() { return categories_.Item(categories_.Current); }

    std::vector<int> loaded;
    std::vector<std::string> selected;
    int applied = 0;
    int mainChanges = 0;
    std::string sourceUnit;

  private:
    TSession session_;
    TQXConfig& config_ = session_.Config;
    TCategories& categories_ = session_.Categories;
    const TDefaultFonts& fonts_ = session_.Fonts;
    TFontData mainFont_;
    TFontData tabsFont_;
    TParser parser_;
};

// The base of the dialog tests: a watchdog runs through every test, so a dialog the test does
// not expect fails it at once and is closed instead of hanging it, and an expected dialog that
// never came fails it as well. Test classes call StartWatch() in init() and EndWatch() in
// cleanup().
class TDialogTests : public QObject {
  protected:
    void StartWatch() {
        watchdog_ = std::make_unique<test::TModalWatchdog>();
        expected_ = 0;
    }
    void EndWatch() {
        const int handled = watchdog_->Handled();
        watchdog_.reset();
        QCOMPARE(handled, expected_);
    }
    // The next dialog named `objectName` goes to `work` once its exec() runs; a dialog `work`
    // leaves open fails the test and is closed.
    void WhenModal(const QString& objectName, std::function<void(QDialog&)> work) {
        ++expected_;
        watchdog_->Expect(objectName, [work = std::move(work)](QWidget* dialog) {
            work(*qobject_cast<QDialog*>(dialog));
        });
    }
    // How many expected dialogs have been handled so far.
    int Handled() const { return watchdog_->Handled(); }

  private:
    std::unique_ptr<test::TModalWatchdog> watchdog_;
    int expected_ = 0;
};

// The page the help window shows, or an empty text when it is not open.
inline QString ShownHelpPage() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("frm_Help") && widget->isVisible()) {
            return widget->findChild<QTextBrowser*>(QStringLiteral("txt_Page"))
                ->source()
                .toString();
        }
    }
    return {};
}

// Saves a picture of `widget` when QUANTORA_SHOT_DIR names a folder, for looking at the dialogs.
inline void SaveShot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("QUANTORA_SHOT_DIR");
    if (!folder.isEmpty()) {
        widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

// The texts of a list box, top to bottom.
inline QStringList Entries(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// Builds the dialog named `name` over a registry with a custom category of two units, the
// current one, and hands it to `check`.
inline void WithDialog(const QString& name, const std::function<void(QWidget&)>& check) {
    TTestHost host;
    host.AddCustomCategory("Widgets", {{"widget", 1}, {"gross", 144}});
    host.SelectCategory("Widgets");
    const TUnits& category = host.Current();
    std::unique_ptr<QWidget> dialog;
    if (name == QStringLiteral("frm_CustCats")) {
        dialog = std::make_unique<Tfrm_CustCats>(host, nullptr);
    } else if (name == QStringLiteral("frm_CustUnits")) {
        dialog = std::make_unique<Tfrm_CustUnits>(host, nullptr);
    } else if (name == QStringLiteral("frm_AddCustCat")) {
        dialog = std::make_unique<Tfrm_AddCustCat>(
            Tfrm_AddCustCat::TMode::Add, std::vector<std::string>{"Widgets"}, "", nullptr);
    } else if (name == QStringLiteral("frm_RenameCustCat")) {
        dialog = std::make_unique<Tfrm_AddCustCat>(Tfrm_AddCustCat::TMode::Rename,
                                                   std::vector<std::string>{"Widgets"}, "Widgets",
                                                   nullptr);
    } else if (name == QStringLiteral("frm_AddCustUnit")) {
        dialog = std::make_unique<Tfrm_AddCustUnit>(Tfrm_AddCustUnit::TMode::Add, category,
                                                    host.Parser(), ".", "", nullptr);
    } else if (name == QStringLiteral("frm_LocateUnit")) {
        dialog = std::make_unique<Tfrm_Locate>(host, TLocateMode::Unit, nullptr);
    } else if (name == QStringLiteral("frm_LocateCategory")) {
        dialog = std::make_unique<Tfrm_Locate>(host, TLocateMode::Category, nullptr);
    } else if (name == QStringLiteral("frm_Setup")) {
        dialog = std::make_unique<Tfrm_Setup>(host, nullptr);
    } else if (name == QStringLiteral("frm_About")) {
        dialog = std::make_unique<Tfrm_About>(QStringLiteral("/tmp/quantora.ini"), nullptr);
    }
    if (dialog) {
        dialog->show();
        check(*dialog);
        return;
    }
    // The help window is the program's own and stays open; it is found by its name.
    ShowHelp(nullptr, HelpContents);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            check(*window);
            window->close();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no dialog named ") + name));
}

}  // namespace quantora::testing
