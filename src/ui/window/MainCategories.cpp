// SPDX-License-Identifier: GPL-3.0-or-later
// Category selection: the tab set is the selection model, also while it is hidden.
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include "ui/common/QtBridge.h"
#include "ui/window/CategoryMenu.h"
#include "ui/window/Main.h"

namespace quantora {

void Tfrm_Main::TabsChanged() {
    const QSignalBlocker blocker(cat_Select);
    const std::vector<std::string>& texts = categories_.Tabs.Texts();
    QStringList captions;
    for (const std::string& text : texts) {
        captions.append(ToCaption(text));
    }
    cat_Select->SetCaptions(captions);
    cat_Select->setCurrentIndex(categories_.Tabs.TabIndex());
    // Categories were added, removed or renamed: the Category button fits the widest name.
    FitCategoryButton();
}

void Tfrm_Main::CurrentTabChanging(int newIndex) {
    {
        const QSignalBlocker blocker(cat_Select);
        cat_Select->setCurrentIndex(newIndex);
    }
    ShowCategoryTab(newIndex);
}

void Tfrm_Main::TabsSorted() {
    ApplySettings();
    MainChange();
}

void Tfrm_Main::ShowCategoryTab(int tabIndex) {
    if (tabIndex >= 0 && tabIndex < categories_.Tabs.Count()) {
        const int category = categories_.FindCategory(categories_.Tabs.Text(tabIndex));
        if (category > 0) {
            LoadCategory(category);
        }
    }
    UpdateEditCommands();
}

void Tfrm_Main::SelectCategory(const std::string& name) {
    int tab = categories_.Tabs.IndexOf(name);
    if (tab < 0) {
        tab = 0;
    }
    // Changing the tab loads the category through CurrentTabChanging; only the tab already
    // selected is loaded here, so a switch loads once.
    if (tab == categories_.Tabs.TabIndex()) {
        ShowCategoryTab(tab);
    } else {
        categories_.Tabs.SetTabIndex(tab);
    }
}

void Tfrm_Main::ReloadCategory() {
    ShowCategoryTab(categories_.Tabs.TabIndex());
}

void Tfrm_Main::SortCategoryTabs() {
    categories_.SortCategoryTabs();
}

void Tfrm_Main::BuildCategoryMenu() {
    const QScreen* shown = screen();
    const int width = shown != nullptr ? shown->geometry().width() : 1024;
    static_cast<TCategoryMenu*>(categoryMenu_)
        ->Fill(categories_.Tabs.Texts(), categories_.Tabs.TabIndex(),
               CategoryMenuColumnCount(width));
}

}  // namespace quantora
