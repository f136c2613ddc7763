// SPDX-License-Identifier: GPL-3.0-or-later
// The keystroke path of the real window, offscreen: from a key press in txt_In to the refreshed
// Value column of list_Out (every unit converted), in Data Transfer (60 units) and in a custom
// category of 256 units; in the Painted cases the window is shown and the event loop paints what
// changed, as it does for a user. QtAlone is the floor: Qt with the same kinds of widgets, where
// a keystroke only copies the input and repaints the result list.
// Instructions per keystroke (noise does not move them): bench/ui/keystroke-instructions.sh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "FloorWindow.h"
#include "ui/window/Main.h"

namespace {

using quantora::Tfrm_Main;

QTemporaryDir& SettingsFolder() {
    static QTemporaryDir folder;
    return folder;
}

std::unique_ptr<Tfrm_Main> OpenWindow() {
    // A fresh file for every window: what one benchmark adds is not read by the next.
    static int opened = 0;
    const QString file = SettingsFolder().filePath(QString("bench-%1.ini").arg(++opened));
    auto window = std::make_unique<Tfrm_Main>(quantora::TSettingsFiles{file, file});
    window->resize(800, 600);
    return window;
}

void AddCustomCategory(Tfrm_Main& window, const std::string& name, int units) {
    quantora::TCategories& categories = window.Categories();
    quantora::TUnits& category = categories.Item(categories.AddCategory(name));
    category.Custom = true;
    for (int u = 1; u <= units; ++u) {
        category.AddUnit("unit " + std::to_string(u), "", 1.0L + u / 7.0L);
    }
}

void Press(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

int typedInAll = 0;  // the keystrokes of the whole run, printed at its end

// One keystroke, alternately a digit typed and erased, so the input stays short and every key
// converts; with `paint`, the event loop then paints what changed. A function of its own, so
// callgrind can count its instructions alone (--toggle-collect).
[[gnu::noinline]] void OneKeystroke(QWidget* input, bool& typed, bool paint) {
    ++typedInAll;
    if (typed) {
        Press(input, Qt::Key_Backspace, QString("\b"));
    } else {
        Press(input, Qt::Key_7, QString("7"));
    }
    typed = !typed;
    if (paint) {
        QApplication::processEvents();
    }
}

void Prepare(QWidget& window, QLineEdit* input, bool shown) {
    if (shown) {
        window.show();
    }
    input->setFocus();
    input->setText("1234.5");
    input->end(false);
    QApplication::processEvents();
    // The first keys fill caches (glyphs, layouts) that every later key finds filled.
    for (int warm = 0; warm < 4; ++warm) {
        Press(input, Qt::Key_7, QString("7"));
        QApplication::processEvents();
        Press(input, Qt::Key_Backspace, QString("\b"));
        QApplication::processEvents();
    }
}

void Keystrokes(benchmark::State& state, const std::string& category, bool paint) {
    auto window = OpenWindow();
    if (category == "Custom 256") {
        AddCustomCategory(*window, category, 256);
    }
    window->SelectCategory(category);
    // The controls by their names, as a user finds them.
    auto* input = window->findChild<QLineEdit*>("txt_In");
    auto* results = window->findChild<QTreeWidget*>("list_Out");
    Prepare(*window, input, paint);
    const int rows = results->topLevelItemCount();
    bool typed = false;
    for (auto _ : state) {
        OneKeystroke(input, typed, paint);
        benchmark::DoNotOptimize(results->topLevelItem(rows - 1)->text(1));
    }
    state.counters["units"] = rows;
}

void BM_KeystrokeDataTransfer(benchmark::State& state) {
    Keystrokes(state, "Data Transfer", false);
}
void BM_KeystrokeDataTransferPainted(benchmark::State& state) {
    Keystrokes(state, "Data Transfer", true);
}
void BM_KeystrokeCustom256(benchmark::State& state) {
    Keystrokes(state, "Custom 256", false);
}
void BM_KeystrokeCustom256Painted(benchmark::State& state) {
    Keystrokes(state, "Custom 256", true);
}
void BM_KeystrokeQtAlone256Painted(benchmark::State& state) {
    TFloorWindow window(256);
    window.resize(800, 600);
    Prepare(window, window.Input, true);
    bool typed = false;
    for (auto _ : state) {
        OneKeystroke(window.Input, typed, true);
        benchmark::DoNotOptimize(window.Output->text());
    }
    state.counters["units"] = window.Results->topLevelItemCount();
}

BENCHMARK(BM_KeystrokeDataTransfer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeDataTransferPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeCustom256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeCustom256Painted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeQtAlone256Painted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::fprintf(stderr, "keystrokes: %d\n", typedInAll);
    benchmark::Shutdown();
    return 0;
}
