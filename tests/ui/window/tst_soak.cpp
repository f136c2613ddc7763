// SPDX-License-Identifier: GPL-3.0-or-later
// A soak run of the real window: thousands of random steps (typing, pastes of hostile text,
// category and unit choices, toggles, result formats, pressure types, focus moves, Invert
// Conversion, Clear Input Field) over the built-in and some custom data, each followed by a check
// that what the window shows is what the core computes for the window's state. Every 2000 steps
// and at the end the window saves its settings as it does when it ends, and a second window made
// from that file must show the same state; the run goes on in that window.
//
// The run is repeatable: it prints its seed, and QUANTORA_SOAK_SEED repeats a run (with
// QUANTORA_SOAK_STEPS for its length). A failure names the step and the steps before it.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ConvertValue.h"
#include "engine/Parser.h"
#include "support/Named.h"
#include "support/WindowDriver.h"
#include "ui/common/QtBridge.h"
#include "ui/window/CategoryMenu.h"
#include "ui/window/InputFilter.h"

using namespace quantora;

namespace {

// The seed used when QUANTORA_SOAK_SEED is unset or is not a whole number, so two runs without the
// variable take exactly the same steps.
constexpr std::uint64_t DefaultSeed = 20261215;
// Run length without QUANTORA_SOAK_STEPS; with RestartEvery at 2000 this gives restarts after
// steps 2000, 4000, 6000 and 8000, and the last of these is also the end of the run.
constexpr int DefaultSteps = 8000;
constexpr int RestartEvery = 2000;
// The most characters txt_In may hold. Check requires the edit's maxLength to equal it, and Invert
// compares txt_In with the expected input cut to this many characters.
constexpr int InputLimit = 1024;
// The one message box text a step may expect. Invert sets it as expectedBox_ when the current
// category is Fractions, and UnexpectedBoxes reports any box whose text differs.
const QString NoInvertText = "You cannot invert conversions in this category.";

// An unset, empty or non-numeric variable makes toULongLong report failure through ok, and then
// the fallback is returned instead of the 0 it gives.
std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// indexOfTopLevelItem gives -1 when it finds no such item, so a list without a current item yields
// -1 rather than a row.
int CurrentRow(const QTreeWidget* list) {
    return list->indexOfTopLevelItem(list->currentItem());
}

// A small generator of our own (splitmix64), so a seed means the same run on every platform.
class TRandom {
  public:
    // The seed is the whole starting state, so equal seeds give equal sequences of draws.
    explicit TRandom(std::uint64_t seed) : state_(seed) {}
    // Adds a fixed increment to the state, then scrambles a copy with two xor-shift-and-multiply
    // rounds and a final xor-shift. All of it is unsigned 64-bit arithmetic, whose wraparound the
    // language defines, so the output does not depend on the platform or compiler.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0).
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Below(100) yields 0..99, so Chance(30) holds for the 30 values 0..29; Chance(0) never holds
    // and Chance(100) always does.
    bool Chance(int percent) { return Below(100) < percent; }
    // Draws an index with Below over the vector's size, so the vector must not be empty. The
    // result refers into items, so with a braced temporary list it may only be used within the
    // same full expression.
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

  private:
    // Every draw advances this, so the order and number of draws in TSoak decide the whole run;
    // adding, removing or reordering a draw changes every later step for a given seed.
    std::uint64_t state_;
};

// Appends piece until the text reaches length, then cuts it to exactly length: Repeated("1+", 5)
// gives "1+1+1". piece must not be empty, or the text never grows and the loop does not end; a
// length of 0 or less gives an empty text.
QString Repeated(const QString& piece, int length) {
    QString text;
    while (text.size() < length) {
        text += piece;
    }
    return text.left(length);
}

// Text a user might paste, the worse the better: at and past the length limit, bytes of a binary
// file, deep nesting, overflowing numbers, other scripts, line breaks.
QString HostileText(TRandom& random) {
    // Lengths just under, at and just over InputLimit (1023, 1024, 1025) and well past it, so the
    // edit's length cut is met from both sides.
    static const std::vector<int> Lengths{1, 100, 1000, 1023, 1024, 1025, 2048, 5000};
    // Nesting depths for case 3; each one is the number of opening pieces written before the
    // innermost 1.
    static const std::vector<int> Depths{10, 100, 255, 256, 257, 400, 511, 512, 2000};
    // Cases 0 to 9 and the default for 10 each have one chance in eleven.
    switch (random.Below(11)) {
        case 0:
            // A digit run cut to a picked length: "12345" at length 1000 gives 200 copies.
            return Repeated(random.Pick<QString>({"1", "9", "12345", "0"}), random.Pick(Lengths));
        case 1:
            // Chains of operators; a cut may land inside a piece, so "1+" at length 1 gives just
            // "1", and "1E1+" at length 100 gives 25 copies ending in "+".
            return Repeated(random.Pick<QString>({"1+", "2*", "1-", "1/", "2^", "1E1+", "(1)*"}),
                            random.Pick(Lengths));
        // Between 1 and 64 UTF-16 units, each a code point from 0 to 255, which includes NUL and
        // other control characters, as a binary file read as text would give.
        case 2: {
            QString bytes;
            const int length = 1 + random.Below(64);
            for (int k = 0; k < length; ++k) {
                bytes += QChar(static_cast<char16_t>(random.Below(256)));
            }
            return bytes;
        }
        case 3: {
            // Writes depth copies of the opening piece (the length is an exact multiple), then a
            // 1, then in 80% of draws as many closing brackets. With depth 10 and "SIN(" that is
            // 40 characters, a 1 and ten ")".
            const int depth = random.Pick(Depths);
            const QString open = random.Pick<QString>({"(", "SIN(", "ABS(", "-(", "SQRT("});
            QString text = Repeated(open, depth * static_cast<int>(open.size()));
            text += "1";
            if (random.Chance(80)) {
                text += Repeated(")", depth);
            }
            return text;
        }
        case 4:
            // Overflow and underflow at and past large exponents, undefined operations such as
            // 0/0, LN(0) and SQRT(-1), and exponents cut off after E.
            return random.Pick<QString>(
                {"1E4932",
                 "1E4933",
                 "1.2E4932*10",
                 "1E308*1E308",
                 "-1E308*1E308",
                 "1E-4951",
                 "1E-400",
                 "1E99999999999999999999",
                 "9^9^9^9",
                 "10^400",
                 "EXP(1E6)",
                 "EXP(-1E6)",
                 "0/0",
                 "1/0",
                 "-1/0",
                 "SQRT(-1)",
                 "LN(0)",
                 "LN(-1)",
                 "TAN(PI/2)",
                 "1E+",
                 "1E-",
                 "1E",
                 "E",
                 "EE",
                 "1EE2",
                 "2^-1E9",
                 "(-8)^(1/3)",
                 "0^0",
                 "0^-1",
                 "179769313486231570000000000000000000000000000000000000000000000000000000000000000"
                 "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0000000000000000000000000000000000000000000000000000000000000000000000000"});
        case 5:
            // Digits and signs from other scripts, a no-break space, direction marks, a byte order
            // mark and a combining accent. Repeated("1", InputLimit - 1) plus an emoji puts a
            // surrogate pair across the 1024-character limit, so a cut there would leave half a
            // character, which Check's WellFormed test catches.
            return random.Pick<QString>(
                {QString::fromUtf8("５"), QString::fromUtf8("½"), QString::fromUtf8("١٢٣"),
                 QString::fromUtf8("𝟙𝟚𝟛"), QString::fromUtf8("€µ°"), QString::fromUtf8("3\u00a05"),
                 QString::fromUtf8("\u200f12\u200e"), QString::fromUtf8("\ufeff7"),
                 QString::fromUtf8("😀"), QString::fromUtf8("e\u0301"),
                 Repeated("1", InputLimit - 1) + QString::fromUtf8("😀"),
                 Repeated(QString::fromUtf8("😀"), 3000), QString(QChar(0xFFFF)),
                 QString::fromUtf8("ΣΩ∞")});
        case 6:
            // Decimal and thousands separators in both conventions, stacked signs and lone
            // operators or brackets.
            return random.Pick<QString>({"1,5", "1.5.5", "1..5", ".5",          ",5",          "5.",
                                         "--5", "+-+-5", "5-",   "1,000,000.5", "1.000.000,5", "-",
                                         "+",   "*",     "/",    "^",           "(",           ")",
                                         "()",  ")(",    "((1)", "(1))"});
        case 7:
            // Constants, functions with missing or extra arguments, text shaped like format
            // strings or shell syntax, and spellings of NaN and infinity.
            return random.Pick<QString>(
                {"PI",      "pi*2",  "RND",      "rnd*1E3",  "X+Y",      "A*B",     "T",
                 "SIN(",    "SIN()", "SIN(1,2)", "MAX(1;2)", "MAX(1,2)", "1 DIV 0", "7 MOD 0",
                 "7 MOD 2", "DIV",   "MOD MOD",  "HEAV(-1)", "SIGN(-3)", "ZERO(1)", "PH(7)",
                 "%s%n%x",  "{0}",   "$(echo)",  "\\",       "'5'",      "\"5\"",   "nan",
                 "inf",     "-inf",  "NaN*0",    "0x1F",     "1_000"});
        case 8:
            // Hex-style digits in both cases, long letter runs, Roman numerals, and runs of 64 and
            // 65 ones.
            return random.Pick<QString>({"FFFF", "ffff", "zzzzzzzzzzzzzzzzzzzzzzzz", "MCMXCIX",
                                         "MMMM", "IIII", "0", "-1", Repeated("1", 64),
                                         Repeated("1", 65), Repeated("Z", 40), "10", "G", "g2"});
        case 9:
            // Leading and trailing blanks, tabs, line breaks, NUL and DEL; AsStored and
            // Differences account for what the settings file does to such text.
            return random.Pick<QString>({" 5", "5 ", " 5 ", "\t5", "5\t", "5\r\n6", "\n", " ", "\r",
                                         "1\n+2", "\u2028", QString(QChar(0)) + "5",
                                         QString("5") + QChar(0), QString(QChar(0x7F))});
        // Below(80) yields 0..79, so this random mix of typed characters may be empty.
        default: {
            static const QString Alphabet = "0123456789+-*/^()eE.,";
            QString text;
            const int length = random.Below(80);
            for (int k = 0; k < length; ++k) {
                text += Alphabet[random.Below(static_cast<int>(Alphabet.size()))];
            }
            return text;
        }
    }
}

// A key with its modifiers and the name a failure report shows.
struct TKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // A string literal, so it stays valid for every TKey and is printed in the step's description.
    const char* name;
};

// Whether a UTF-16 text holds only whole characters (no half of a surrogate pair).
bool WellFormed(const QString& text) {
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k].isHighSurrogate()) {
            if (k + 1 >= text.size() || !text[k + 1].isLowSurrogate()) {
                return false;
            }
            ++k;
        } else if (text[k].isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

// Quotes at most 60 characters and writes control characters and DEL as \xNN, so a report stays on
// one line: "5\r\n6" shows as "5\x0d\x0a6", and a 5000-character text gets "...(5000 in all)"
// appended.
QString Shown(const QString& text) {
    constexpr int Most = 60;
    QString shown;
    for (const QChar c : text.left(Most)) {
        shown += c.unicode() < 32 || c.unicode() == 0x7F
                     ? QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                     : QString(c);
    }
    if (text.size() > Most) {
        shown += QString("...(%1 in all)").arg(text.size());
    }
    return '"' + shown + '"';
}

// What the window shows, read from its controls.
struct TShownState {
    QString Category;
    QString Input;
    QString Result;
    QString From;
    QString To;
    bool SortUnits = false;
    bool ShowAllResults = false;
    TViewType ViewType{};
    int Precision = 0;
    int PressureIn = 0;
    int PressureOut = 0;
    std::map<std::string, TRecent> Memory;  // every category's conversion memory, by name
};

TShownState ReadState(Tfrm_Main& window) {
    TShownState state;
    // Everything is taken as text from the controls (the units through test::SelectedUnit), so a
    // restart is judged by what a user would see rather than by internal indexes.
    state.Category = test::Named<QToolButton>(window, "cmd_Category")->text();
    state.Input = test::Named<QLineEdit>(window, "txt_In")->text();
    state.Result = test::Named<QLineEdit>(window, "txt_Out")->text();
    state.From = test::SelectedUnit(test::Named<QTreeWidget>(window, "list_In"));
    state.To = test::SelectedUnit(test::Named<QTreeWidget>(window, "list_Out"));
    // The toggles and the result format come from the window's settings, not its controls;
    // CheckCategory separately checks that the toggle actions agree with these settings.
    state.SortUnits = window.Config().SortUnits;
    state.ShowAllResults = window.Config().ShowAllResults;
    state.ViewType = window.Config().ViewType;
    state.Precision = window.Config().Precision;
    state.PressureIn = test::Named<QComboBox>(window, "cmb_PressureIn")->currentIndex();
    state.PressureOut = test::Named<QComboBox>(window, "cmb_PressureOut")->currentIndex();
    // Categories are numbered from 1 up to Count. Memory is keyed by name so that Differences can
    // look each category up by name in the restarted window.
    for (int c = 1; c <= window.Categories().Count(); ++c) {
        state.Memory[window.Categories().Item(c).Name] = window.Categories().Item(c).Recent;
    }
    return state;
}

// Drives one window with random steps and checks it after each.
class TSoak {
  public:
    // Keeps a pointer without owning the window. The fixture replaces the window at each restart,
    // so SetWindow must be called before the next Step or Check.
    TSoak(Tfrm_Main& window, std::uint64_t seed) : window_(&window), random_(seed) {}
    // Goes on with the window of a restart.
    void SetWindow(Tfrm_Main& window) {
        // Takes the new window's result as the result before, so CheckResults does not compare
        // against text from the destroyed window.
        window_ = &window;
        resultBefore_ = test::Named<QLineEdit>(window, "txt_Out")->text();
    }

    // One random step; returns its description.
    QString Step();
    // The first way the window disagrees with the core, or nothing.
    QString Check();
    // The boxes the step showed that it should not have.
    QString UnexpectedBoxes();

    // What the run covered, for its last line.
    QString Summary() const {
        // results_ counts checked txt_Out values, cells_ counts checked Value cells of list_Out,
        // numbers_ counts results starting with a digit or '-', and boxesSeen_ counts message
        // boxes judged so far.
        return QString(
                   "%1 results and %2 Value cells compared in %3 categories, %4 of the results "
                   "numbers; %5 expected message boxes")
            .arg(results_)
            .arg(cells_)
            .arg(categories_.size())
            .arg(numbers_)
            .arg(boxesSeen_);
    }

  private:
    // Each step acts on the window and returns the description kept among the last steps of a
    // failure report; a step that can judge its own outcome (Invert) also writes stepError_.
    QString TypeCharacter();
    QString TypeKey();
    QString Paste();
    QString SwitchCategory();
    QString SelectUnit();
    QString Toggle();
    QString ChangePressure();
    QString ChangeFormat();
    QString MoveFocus();
    QString Invert();
    QString Clear();
    QString CheckCategory();
    // A step that checks its own outcome leaves its complaint here.
    QString stepError_;
    QString CheckResults();
    bool HasRandomInput() const;

    // The window under test; it is not owned and changes at each restart.
    Tfrm_Main* window_;
    TRandom random_;
    // Its Shown list grows as message boxes appear; boxesSeen_ is the index of the first one
    // UnexpectedBoxes has not yet judged.
    test::TMessageBoxAnswerer boxes_;
    int boxesSeen_ = 0;
    // The only box text the current step may raise; cleared at the start of every Step, so an
    // expectation never carries over to a later step.
    QString expectedBox_;
    // txt_Out before the step: a deselection leaves it as it was until the next change.
    QString resultBefore_;
    int results_ = 0;
    int cells_ = 0;
    int numbers_ = 0;
    // Category numbers that had at least one checked result, counted in Summary.
    QSet<int> categories_;
};

QString TSoak::Step() {
    // Recorded before the step acts, so CheckResults can tell a result left over from a
    // deselection (unchanged) from a result that should not be there (changed).
    resultBefore_ = test::Named<QLineEdit>(*window_, "txt_Out")->text();
    expectedBox_.clear();
    struct TKind {
        int weight;
        QString (TSoak::*step)();
    };
    // The weights add up to 93, so TypeCharacter is picked about 32% of the time and ChangeFormat
    // about 1%.
    static const std::vector<TKind> Kinds{
        {30, &TSoak::TypeCharacter}, {12, &TSoak::TypeKey},    {6, &TSoak::Paste},
        {9, &TSoak::SwitchCategory}, {14, &TSoak::SelectUnit}, {4, &TSoak::Toggle},
        {4, &TSoak::ChangePressure}, {4, &TSoak::Invert},      {7, &TSoak::Clear},
        {1, &TSoak::ChangeFormat},   {2, &TSoak::MoveFocus}};
    int total = 0;
    for (const TKind& kind : Kinds) {
        total += kind.weight;
    }
    // draw is in 0..92. The walk subtracts each weight until the draw falls inside one: a draw of
    // 40 passes TypeCharacter (30), leaving 10, which is below TypeKey's 12, so a key is pressed.
    int draw = random_.Below(total);
    for (const TKind& kind : Kinds) {
        if (draw < kind.weight) {
            // The step runs through a pointer to member, so every entry must have the signature
            // QString ().
            const QString description = (this->*kind.step)();
            // Let posted events and the modal watchdog run.
            QCoreApplication::processEvents();
            return description;
        }
        draw -= kind.weight;
    }
    // Not reached in practice, because draw is always below the sum of the weights.
    return {};
}

QString TSoak::TypeCharacter() {
    // Mostly what a user types, so that most results are numbers; now and then what the key
    // filter refuses.
    static const std::vector<QString> Pieces{
        "0",  "1",     "2",       "3", "4", "5", "6", "7", "8",    "9",
        "0",  "1",     "2",       "5", "7", "9", "+", "-", "*",    "/",
        "^",  "(",     ")",       "e", "E", ".", ".", ",", "12.5", "1E3",
        "-3", "0.001", "(2+3)*4", "a", "z", "F", "Z", "x", " ",    QString::fromUtf8("°é€")};
    // Some digits appear twice and digits outnumber letters, so most inputs stay numbers while the
    // key filter still sees refused characters now and then.
    QString typed = random_.Pick(Pieces);
    // One draw in five appends a second piece, giving inputs such as "12.5-3".
    if (random_.Chance(20)) {
        typed += random_.Pick(Pieces);
    }
    for (const QChar c : typed) {
        // ASCII goes through keyClick, which derives a key code from the character; anything else
        // is sent as text alone with Key_unknown.
        if (c.unicode() < 128) {
            QTest::keyClick(test::Named<QLineEdit>(*window_, "txt_In"), c.toLatin1());
        } else {
            // A key of a keyboard in another language: no key code, only its text.
            QTest::sendKeyEvent(QTest::Click, test::Named<QLineEdit>(*window_, "txt_In"),
                                Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    return "type " + Shown(typed);
}

QString TSoak::TypeKey() {
    // Backspace is listed twice, so it is drawn twice as often as any other key.
    static const std::vector<TKey> Keys{
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"}};
    const TKey& key = random_.Pick(Keys);
    // The key goes straight to txt_In whichever control has the focus.
    QTest::keyClick(test::Named<QLineEdit>(*window_, "txt_In"), key.key, key.modifiers);
    return QString("key ") + key.name;
}

QString TSoak::Paste() {
    // The position is drawn from the text before any change; size + 1 lets it fall at the end.
    // Only 30% of draws move the cursor there, so the others paste wherever the cursor already
    // was.
    const QString text = HostileText(random_);
    const int position = random_.Below(
        static_cast<int>(test::Named<QLineEdit>(*window_, "txt_In")->text().size()) + 1);
    if (random_.Chance(30)) {
        test::Named<QLineEdit>(*window_, "txt_In")->setCursorPosition(position);
    }
    // Four ways in: Ctrl+V and the Paste command both go through the clipboard (the command after
    // focusing txt_In), insert replaces a full selection, and setText replaces the text directly.
    switch (random_.Below(4)) {
        case 0:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(test::Named<QLineEdit>(*window_, "txt_In"), Qt::Key_V,
                            Qt::ControlModifier);
            return "Ctrl+V of " + Shown(text);
        case 1:
            QGuiApplication::clipboard()->setText(text);
            test::Named<QLineEdit>(*window_, "txt_In")->setFocus();
            test::Named<QAction>(*window_, "mnu_EditPaste")->trigger();
            return "Paste command with " + Shown(text);
        case 2:
            test::Named<QLineEdit>(*window_, "txt_In")->selectAll();
            test::Named<QLineEdit>(*window_, "txt_In")->insert(text);
            return "replace all with " + Shown(text);
        default:
            test::Named<QLineEdit>(*window_, "txt_In")->setText(text);
            return "set text " + Shown(text);
    }
}

QString TSoak::SwitchCategory() {
    TCategories& categories = window_->Categories();
    const std::vector<std::string>& tabs = categories.Tabs.Texts();
    // Five ways to change category, each equally likely: by name, by navigation key, by tab, from
    // the category menu, or to one of the categories the window handles specially.
    switch (random_.Below(5)) {
        case 0: {
            QString name = ToQString(random_.Pick(tabs));
            // Name case is changed in 30% of draws, and 5% replace the name with one no category
            // has; CheckCategory then tests that tab, category and controls still agree.
            if (random_.Chance(30)) {
                name = random_.Chance(50) ? name.toUpper() : name.toLower();
            }
            if (random_.Chance(5)) {
                name = "No Such Category";
            }
            window_->SelectCategory(ToStdString(name));
            return "SelectCategory " + Shown(name);
        }
        case 1: {
            // Navigation keys sent to txt_In in 70% of draws and to list_Out otherwise, so
            // category switching is tried from both kinds of control.
            static const std::vector<TKey> Keys{
                {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
                {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
                {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Backtab"},
                {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
                {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
                {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
                {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"}};
            const TKey& key = random_.Pick(Keys);
            QWidget* target =
                random_.Chance(70)
                    ? static_cast<QWidget*>(test::Named<QLineEdit>(*window_, "txt_In"))
                    : static_cast<QWidget*>(test::Named<QTreeWidget>(*window_, "list_Out"));
            QTest::keyClick(target, key.key, key.modifiers);
            return QString("key ") + key.name + " in " + target->objectName();
        }
        case 2: {
            // Any tab of the bar, including the one already current.
            const int tab = random_.Below(test::Named<QTabBar>(*window_, "cat_Select")->count());
            test::Named<QTabBar>(*window_, "cat_Select")->setCurrentIndex(tab);
            return QString("tab %1").arg(tab);
        }
        case 3: {
            // The menu is built before its columns are read; the columns are joined into one flat
            // list of actions to pick from, which must not be empty.
            window_->BuildCategoryMenu();
            std::vector<QAction*> items;
            for (const auto& column :
                 static_cast<TCategoryMenu*>(window_->CategoryMenu())->Columns()) {
                items.insert(items.end(), column.begin(), column.end());
            }
            QAction* item = random_.Pick(items);
            item->trigger();
            return "Category menu " + Shown(item->text());
        }
        default: {
            // FindCategory gives a number below 1 for a name the data lacks, and such an entry
            // falls back to Length.
            const int index = random_.Pick(std::vector<int>{
                categories.FindCategory("Pressure"), categories.FindCategory("Numbers"),
                categories.FindCategory("Fractions"), categories.FindCategory("Temperature"),
                categories.FindCategory("Hydrometer"), categories.FindCategory("Fuel Efficiency"),
                categories.FindCategory("Angle")});
            const std::string name = index > 0 ? categories.Item(index).Name : "Length";
            window_->SelectCategory(name);
            return "SelectCategory " + Shown(ToQString(name));
        }
    }
}

QString TSoak::SelectUnit() {
    // Either list, each with an even chance.
    QTreeWidget* list = random_.Chance(50) ? test::Named<QTreeWidget>(*window_, "list_In")
                                           : test::Named<QTreeWidget>(*window_, "list_Out");
    const int count = list->topLevelItemCount();
    // The Soak Empty category added by AddCustomData has no units, which makes this the case to
    // handle there.
    if (count == 0) {
        return "no units in " + list->objectName();
    }
    QTreeWidgetItem* item = list->topLevelItem(random_.Below(count));
    // how is 0..19: 0 to 7 (40%) set the current row, 8 to 14 (35%) press a navigation key in the
    // list, and 15 to 19 (25%) click a row, where 19 with a selection becomes a Ctrl+click
    // deselection.
    const int how = random_.Below(20);
    if (how < 8) {
        list->setCurrentItem(item);
        return list->objectName() + " row " + Shown(item->text(0));
    }
    if (how < 15) {
        static const std::vector<Qt::Key> Keys{Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                               Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End,
                                               Qt::Key_Down,   Qt::Key_Up};
        const Qt::Key key = random_.Pick(Keys);
        list->setFocus();
        QTest::keyClick(list, key);
        if (random_.Chance(50)) {
            // Half the time the focus goes back to txt_In, so CheckCategory's Cut, Copy and Paste
            // test runs with the focus on either side.
            test::Named<QLineEdit>(*window_, "txt_In")->setFocus();
        }
        return list->objectName() + " key " + QKeySequence(key).toString();
    }
    // A click on a visible row; with Ctrl on the selected row it takes the selection away.
    const bool deselect = how == 19 && !list->selectedItems().isEmpty();
    if (deselect) {
        item = list->selectedItems().front();
    }
    list->scrollToItem(item);
    const QRect row = list->visualItemRect(item);
    // A row whose centre stays outside the viewport after scrolling is not clicked, and the step
    // does nothing.
    if (!list->viewport()->rect().contains(row.center())) {
        return list->objectName() + " row not visible";
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton,
                      deselect ? Qt::ControlModifier : Qt::KeyboardModifiers(), row.center());
    return list->objectName() + (deselect ? " Ctrl+click " : " click ") + Shown(item->text(0));
}

QString TSoak::Toggle() {
    // Either toggle action, each with an even chance.
    QAction* action = random_.Chance(50) ? test::Named<QAction>(*window_, "act_SortABC")
                                         : test::Named<QAction>(*window_, "act_AllResults");
    auto* button = qobject_cast<QToolButton*>(
        test::Named<QToolBar>(*window_, "tb_Toolbar")->widgetForAction(action));
    // The toolbar button is clicked only when the toolbar has one for the action and it is
    // visible, and then only half the time; otherwise the action is triggered directly.
    if (button != nullptr && button->isVisible() && random_.Chance(50)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return "click " + button->objectName();
    }
    action->trigger();
    return "toggle " + action->objectName();
}

QString TSoak::MoveFocus() {
    QWidget* control = random_.Pick(std::vector<QWidget*>{
        test::Named<QLineEdit>(*window_, "txt_In"), test::Named<QLineEdit>(*window_, "txt_Out"),
        test::Named<QTreeWidget>(*window_, "list_In"),
        test::Named<QTreeWidget>(*window_, "list_Out")});
    // Only the line edits may be clicked; the lists just receive the focus, because a click there
    // would also select a row.
    if (qobject_cast<QLineEdit*>(control) != nullptr && random_.Chance(50)) {
        QTest::mouseClick(control, Qt::LeftButton);
        return "click " + control->objectName();
    }
    control->setFocus(Qt::TabFocusReason);
    return "focus " + control->objectName();
}

// What the Preferences dialog does with the result format: new settings, then ApplySettings.
QString TSoak::ChangeFormat() {
    // One of the first four result formats and 0 to 9 decimals, applied through ApplySettings so
    // that both txt_Out and the Value column are reformatted.
    TQXConfig& config = window_->Config();
    config.ViewType = ViewTypeAt(static_cast<std::size_t>(random_.Below(4)));
    config.Precision = random_.Below(10);
    window_->ApplySettings();
    return QString("format %1, %2 decimals")
        .arg(static_cast<int>(config.ViewType))
        .arg(config.Precision);
}

QString TSoak::ChangePressure() {
    QComboBox* combo = random_.Chance(50) ? test::Named<QComboBox>(*window_, "cmb_PressureIn")
                                          : test::Named<QComboBox>(*window_, "cmb_PressureOut");
    // Index 0 or 1; the choice may equal the current one, in which case nothing changes.
    const int index = random_.Below(2);
    combo->setCurrentIndex(index);
    return QString("%1 = %2").arg(combo->objectName()).arg(index);
}

// The input, result, rows, pair and pressure types are all read before inverting, because the
// check afterwards compares the new state with this one.
QString TSoak::Invert() {
    const TCategories& categories = window_->Categories();
    const int current = categories.Current;
    const QString input = test::Named<QLineEdit>(*window_, "txt_In")->text();
    const QString result = test::Named<QLineEdit>(*window_, "txt_Out")->text();
    const int from = CurrentRow(test::Named<QTreeWidget>(*window_, "list_In"));
    const int to = CurrentRow(test::Named<QTreeWidget>(*window_, "list_Out"));
    const bool pair = !test::Named<QTreeWidget>(*window_, "list_In")->selectedItems().isEmpty() &&
                      !test::Named<QTreeWidget>(*window_, "list_Out")->selectedItems().isEmpty();
    const std::pair<int, int> pressure{
        test::Named<QComboBox>(*window_, "cmb_PressureIn")->currentIndex(),
        test::Named<QComboBox>(*window_, "cmb_PressureOut")->currentIndex()};
    // In Fractions the window must refuse with NoInvertText, and every check below then expects
    // nothing to have changed.
    if (current == categories.FindCategory("Fractions")) {
        expectedBox_ = NoInvertText;
    }
    QString description = "Invert Conversion";
    if (random_.Chance(50)) {
        QTest::keyClick(test::Named<QLineEdit>(*window_, "txt_In"), Qt::Key_I, Qt::ControlModifier);
        description = "key Ctrl+I";
    } else {
        test::Named<QAction>(*window_, "mnu_InvertConversion")->trigger();
    }
    // The result becomes the input (a number written again, in Numbers the text itself), the
    // units change sides, and so do the pressure types.
    QString input2 = input;
    // Stays the same everywhere except Pressure, where the two types trade places.
    std::pair<int, int> pressure2 = pressure;
    // Numbers takes the result text as it is; other categories write it back through InvertedInput
    // with the window's decimal and thousands characters.
    if (current != categories.FindCategory("Fractions")) {
        const TNumberFormat format = window_->ResultFormat();
        input2 = current == categories.FindCategory("Numbers")
                     ? result
                     : ToQString(InvertedInput(ToStdString(result), format.DecimalChar,
                                               format.ThousandsChar));
        if (current == categories.FindCategory("Pressure")) {
            pressure2 = {pressure.second, pressure.first};
        }
    }
    const int from2 = CurrentRow(test::Named<QTreeWidget>(*window_, "list_In"));
    const int to2 = CurrentRow(test::Named<QTreeWidget>(*window_, "list_Out"));
    // In Fractions, or without a selected unit in each list, the rows must stay where they were;
    // otherwise they swap, so from 2 and to 5 must become from 5 and to 2.
    const bool swapped = current == categories.FindCategory("Fractions") || !pair
                             ? from2 == from && to2 == to
                             : from2 == to && to2 == from;
    const std::pair<int, int> pressureNow{
        test::Named<QComboBox>(*window_, "cmb_PressureIn")->currentIndex(),
        test::Named<QComboBox>(*window_, "cmb_PressureOut")->currentIndex()};
    // input2 is cut to InputLimit because txt_In cannot hold a longer result written back as
    // input.
    if (test::Named<QLineEdit>(*window_, "txt_In")->text() != input2.left(InputLimit) || !swapped ||
        pressureNow != pressure2) {
        stepError_ = "Invert Conversion of " + Shown(result) + " gave " +
                     Shown(test::Named<QLineEdit>(*window_, "txt_In")->text()) +
                     QString(", rows %1, %2 from %3, %4").arg(from2).arg(to2).arg(from).arg(to);
    }
    return description;
}

// Ctrl+F or the Clear Input Field command, each with an even chance.
QString TSoak::Clear() {
    QString description;
    if (random_.Chance(50)) {
        QTest::keyClick(test::Named<QLineEdit>(*window_, "txt_In"), Qt::Key_F, Qt::ControlModifier);
        description = "key Ctrl+F";
    } else {
        test::Named<QAction>(*window_, "mnu_ClearText")->trigger();
        description = "Clear Input Field";
    }
    // Most of the time a new number follows.
    if (random_.Chance(70)) {
        const QString number = random_.Pick<QString>(
            {"1", "12.5", "1000", "0.25", "-40", "3E8", "7/8", "2*(3+4)", "101", "FF", "1E-3"});
        QTest::keyClicks(test::Named<QLineEdit>(*window_, "txt_In"), number);
        description += ", type " + Shown(number);
    }
    return description;
}

// Judges only boxes shown since the last call and moves boxesSeen_ past them, so each box is
// reported once. A box is only compared against expectedBox_, so an expected box that never
// appears raises no complaint.
QString TSoak::UnexpectedBoxes() {
    QString unexpected;
    const auto& shown = boxes_.Shown();
    for (; boxesSeen_ < shown.size(); ++boxesSeen_) {
        const QString& text = shown[boxesSeen_].second;
        if (text != expectedBox_) {
            unexpected += "unexpected message box: " + text + "\n";
        }
    }
    return unexpected;
}

// RND gives a new value at each evaluation, so CheckResults must use the window's own evaluator
// when the input holds it, in any case.
bool TSoak::HasRandomInput() const {
    return test::Named<QLineEdit>(*window_, "txt_In")->text().contains("rnd", Qt::CaseInsensitive);
}

// Checks run from the cheapest to the fullest, and the first complaint wins. std::exchange empties
// stepError_, so a step's own complaint is reported once.
QString TSoak::Check() {
    if (!stepError_.isEmpty()) {
        return std::exchange(stepError_, QString());
    }
    const QString input = test::Named<QLineEdit>(*window_, "txt_In")->text();
    if (test::Named<QLineEdit>(*window_, "txt_In")->maxLength() != InputLimit) {
        return QString("txt_In's limit is %1")
            .arg(test::Named<QLineEdit>(*window_, "txt_In")->maxLength());
    }
    if (input.size() > InputLimit) {
        return QString("txt_In holds %1 characters").arg(input.size());
    }
    if (!WellFormed(input)) {
        return "txt_In holds half a character: " + Shown(input.right(4));
    }
    if (const QString wrong = CheckCategory(); !wrong.isEmpty()) {
        return wrong;
    }
    return CheckResults();
}

// The tab bar must show the tab that the category data has selected, and the loaded category must
// be the one that tab names; a Current below 1 means no category is loaded.
QString TSoak::CheckCategory() {
    TCategories& categories = window_->Categories();
    const int tab = categories.Tabs.TabIndex();
    if (test::Named<QTabBar>(*window_, "cat_Select")->currentIndex() != tab) {
        return QString("tab %1 shown, %2 selected")
            .arg(test::Named<QTabBar>(*window_, "cat_Select")->currentIndex())
            .arg(tab);
    }
    const int current = categories.Current;
    if (current < 1 || current != categories.FindCategory(categories.Tabs.Text(tab))) {
        return QString("category %1 loaded, tab %2 selected").arg(current).arg(tab);
    }
    const TUnits& category = categories.Item(current);
    if (test::Named<QToolButton>(*window_, "cmd_Category")->text() != ToQString(category.Name)) {
        return "Category button shows " +
               Shown(test::Named<QToolButton>(*window_, "cmd_Category")->text());
    }
    QStringList names;
    for (const std::string& name : category.UnitNames) {
        names.append(ToQString(name));
    }
    // Both lists must show exactly the category's UnitNames in their order, so a sort setting or a
    // custom unit that reaches one list but not the other is caught.
    if (test::Captions(test::Named<QTreeWidget>(*window_, "list_In")) != names ||
        test::Captions(test::Named<QTreeWidget>(*window_, "list_Out")) != names) {
        return "the lists do not show the category's units in display order";
    }
    // The category's memory must follow every edit of txt_In at once, not only when the category
    // is left.
    if (category.Recent.Value != ToStdString(test::Named<QLineEdit>(*window_, "txt_In")->text())) {
        return "the conversion memory holds another input: " +
               Shown(ToQString(category.Recent.Value));
    }
    const bool fractions = current == categories.FindCategory("Fractions");
    const bool pressure = current == categories.FindCategory("Pressure");
    // list_In is hidden only in Fractions, lab_Fractions is shown only there, and the two pressure
    // combo boxes are shown only in Pressure.
    if (test::Named<QTreeWidget>(*window_, "list_In")->isHidden() != fractions ||
        test::Named<QLabel>(*window_, "lab_Fractions")->isHidden() == fractions ||
        test::Named<QComboBox>(*window_, "cmb_PressureIn")->isHidden() == pressure ||
        test::Named<QComboBox>(*window_, "cmb_PressureOut")->isHidden() == pressure) {
        return "the controls of another category are shown";
    }
    // Column 1, the Value column, must be hidden exactly when Show All Results is off.
    if (test::Named<QTreeWidget>(*window_, "list_Out")->isColumnHidden(1) ==
        window_->Config().ShowAllResults) {
        return "the Value column does not follow Show All Results";
    }
    const bool pair = !test::Named<QTreeWidget>(*window_, "list_In")->selectedItems().isEmpty() &&
                      !test::Named<QTreeWidget>(*window_, "list_Out")->selectedItems().isEmpty();
    // Copy Conversion must be enabled only when both lists have a selected unit and txt_In is not
    // empty.
    if (test::Named<QAction>(*window_, "mnu_EditCopyConv")->isEnabled() !=
        (pair && !test::Named<QLineEdit>(*window_, "txt_In")->text().isEmpty())) {
        return "Copy Conversion is enabled without an input and a pair of units, or the reverse";
    }
    // Cut, Copy and Paste act on the edit of the control with the focus.
    const QWidget* focus = QApplication::focusWidget();
    QLineEdit* edit = nullptr;
    if (focus == test::Named<QLineEdit>(*window_, "txt_In") ||
        focus == test::Named<QTreeWidget>(*window_, "list_In")) {
        edit = test::Named<QLineEdit>(*window_, "txt_In");
    } else if (focus == test::Named<QLineEdit>(*window_, "txt_Out") ||
               focus == test::Named<QTreeWidget>(*window_, "list_Out")) {
        edit = test::Named<QLineEdit>(*window_, "txt_Out");
    }
    // With the focus on any other control, such as a toolbar button, the edit actions are not
    // checked.
    if (edit != nullptr) {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        const bool text = offered != nullptr && offered->hasText();
        const bool writable = !edit->isReadOnly();
        // Cut needs a writable edit with selected text, Copy must always be enabled, and Paste
        // needs a writable edit and text on the clipboard; txt_Out counts as writable only if it
        // is not read-only.
        if (test::Named<QAction>(*window_, "mnu_EditCut")->isEnabled() !=
                (writable && edit->hasSelectedText()) ||
            !test::Named<QAction>(*window_, "mnu_EditCopy")->isEnabled() ||
            test::Named<QAction>(*window_, "mnu_EditPaste")->isEnabled() != (writable && text)) {
            return "Cut, Copy or Paste does not follow " + edit->objectName();
        }
    }
    if (test::Named<QAction>(*window_, "act_SortABC")->isChecked() != window_->Config().SortUnits ||
        test::Named<QAction>(*window_, "act_AllResults")->isChecked() !=
            window_->Config().ShowAllResults) {
        return "a toggle button does not show its setting";
    }
    return {};
}

QString TSoak::CheckResults() {
    TCategories& categories = window_->Categories();
    const int current = categories.Current;
    const bool fractions = current == categories.FindCategory("Fractions");
    const QList<QTreeWidgetItem*> in =
        test::Named<QTreeWidget>(*window_, "list_In")->selectedItems();
    const QList<QTreeWidgetItem*> out =
        test::Named<QTreeWidget>(*window_, "list_Out")->selectedItems();
    const QString result = test::Named<QLineEdit>(*window_, "txt_Out")->text();
    // Fractions has no source list, so there only list_Out needs a selection to form a pair of
    // units.
    if (out.isEmpty() || (in.isEmpty() && !fractions)) {
        // Without a pair of units nothing converts: the result empties at the next change, and
        // a deselection alone leaves it as it was.
        if (!result.isEmpty() && result != resultBefore_) {
            return "a result without a pair of units: " + Shown(result);
        }
        return {};
    }
    const TRecent& memory = categories.Item(current).Recent;
    // The memory must name the selected units, so a restart would bring them back; Left is checked
    // only when list_In has a selection.
    if (ToQString(memory.Right) != out.front()->text(0) ||
        (!in.isEmpty() && ToQString(memory.Left) != in.front()->text(0))) {
        return "the conversion memory holds other units: " + Shown(ToQString(memory.Left)) +
               " to " + Shown(ToQString(memory.Right));
    }
    // An evaluator of its own, so a stale value remembered by the window's one shows up; only
    // RND needs the window's evaluator, whose last value is the one shown.
    const TNumberFormat format = window_->ResultFormat();
    // A fresh evaluator for every check, set to the window's decimal character, so a value the
    // window's evaluator still remembers from an earlier input shows up as a mismatch.
    TParser own(format.DecimalChar);
    TParser& parser = HasRandomInput() ? window_->Parser() : own;
    const TConvertContext context{categories, parser, format, window_->PressureInType(),
                                  window_->PressureOutType()};
    // Fractions has no source unit, so -1 is passed as the from index.
    const int from =
        fractions ? -1
                  : test::Named<QTreeWidget>(*window_, "list_In")->indexOfTopLevelItem(in.front());
    const int to = test::Named<QTreeWidget>(*window_, "list_Out")->indexOfTopLevelItem(out.front());
    const std::string input = ToStdString(test::Named<QLineEdit>(*window_, "txt_In")->text());
    // The window's result must equal, character for character, what the core computes from the
    // same input, units, format and pressure types.
    const QString expected = ToQString(ConvertValue(context, current, input, from, to));
    if (result != expected) {
        return "txt_Out shows " + Shown(result) + ", the core computes " + Shown(expected);
    }
    ++results_;
    categories_.insert(current);
    // A result is counted as a number when it starts with a digit or '-', so a message or an empty
    // result is not counted.
    if (!result.isEmpty() && (result[0].isDigit() || result[0] == '-')) {
        ++numbers_;
    }
    if (!window_->Config().ShowAllResults) {
        return {};
    }
    // With Show All Results on, each Value cell is checked against ConvertAll, which must give one
    // text per unit in list_Out's order.
    const std::vector<std::string> all = ConvertAll(context, current, input, from);
    if (static_cast<int>(all.size()) !=
        test::Named<QTreeWidget>(*window_, "list_Out")->topLevelItemCount()) {
        return "the core computes another number of results";
    }
    cells_ += test::Named<QTreeWidget>(*window_, "list_Out")->topLevelItemCount();
    for (int row = 0; row < test::Named<QTreeWidget>(*window_, "list_Out")->topLevelItemCount();
         ++row) {
        const QString value =
            test::Named<QTreeWidget>(*window_, "list_Out")->topLevelItem(row)->text(1);
        const QString computed = ToQString(all[static_cast<std::size_t>(row)]);
        if (value != computed) {
            return QString("row %1 (%2) shows ")
                       .arg(row)
                       .arg(test::Named<QTreeWidget>(*window_, "list_Out")
                                ->topLevelItem(row)
                                ->text(0)) +
                   Shown(value) + ", the core computes " + Shown(computed);
        }
    }
    return {};
}

// Selects the first row of a list that has no selection, as a user does before leaving.
void SelectSomeUnit(QTreeWidget* list) {
    // Only an empty selection is changed, so a unit the run chose stays as it is; a list without
    // units stays empty.
    if (list->selectedItems().isEmpty() && list->topLevelItemCount() > 0) {
        list->setCurrentItem(list->topLevelItem(0));
    }
}

// Custom data as the customization dialogs leave it: a category without units, one of custom
// units with names beyond ASCII, and a custom unit among the units of a built-in category.
void AddCustomData(Tfrm_Main& window) {
    TCategories& categories = window.Categories();
    // A custom category with no units, which leaves both lists empty whenever it is current.
    categories.Item(categories.AddCategory("Soak Empty")).Custom = true;
    TUnits& things = categories.Item(categories.AddCategory(ToStdString("Soak Grö߀")));
    things.Custom = true;
    // Four units, two with names beyond ASCII, whose factors differ by powers of ten, so
    // conversions between them give exact round numbers.
    const std::vector<std::pair<QString, long double>> units{
        {"blob", 1}, {QString::fromUtf8("½ blob"), 2}, {"megablob", 1E-6L}, {"µblob", 1E6L}};
    for (const auto& [name, factor] : units) {
        things.Unit(things.AddUnit(ToStdString(name), "", factor)).Custom = true;
    }
    TUnits& length = categories.Item(categories.FindCategory("Length"));
    // A unit is added to Length only when the category is not locked; otherwise Length keeps its
    // built-in units.
    if (!length.Locked) {
        length.Unit(length.AddUnit("soak stride", "", 1.25L)).Custom = true;
    }
    // Both run after the data has changed, before the first step, whose check expects the lists to
    // show the category's current UnitNames.
    window.FitCategoryButton();
    window.ReloadCategory();
}

// A text as the settings file keeps it: one line (control characters become blanks) without the
// blanks around it, as every INI file keeps its values.
QString AsStored(const QString& text) {
    // Control characters become blanks first and are trimmed with the others: "\t5\r\n" becomes "
    // 5  " and then "5".
    QString line = text;
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = ' ';
        }
    }
    while (line.startsWith(' ')) {
        line.remove(0, 1);
    }
    while (line.endsWith(' ')) {
        line.chop(1);
    }
    return line;
}

// The differences between the state saved and the state a restart shows.
QStringList Differences(const TShownState& saved, const TShownState& restored,
                        const TCategories& categories) {
    QStringList differences;
    // Appends a line only when the two texts differ, naming the setting and quoting both sides
    // with Shown.
    const auto compare = [&](const QString& what, const QString& before, const QString& after) {
        if (before != after) {
            differences.append(what + ": " + Shown(before) + " became " + Shown(after));
        }
    };
    const auto number = [](int value) { return QString::number(value); };
    compare("category", saved.Category, restored.Category);
    // The restarted input is compared with the stored form of the saved one, because the file
    // cannot keep line breaks or surrounding blanks.
    compare("input", AsStored(saved.Input), restored.Input);
    // Blanks the file cannot keep may change a result (Numbers refuses blanks, the evaluator
    // does not); the restarted window's own check covers that result.
    if (AsStored(saved.Input) == saved.Input && !saved.Input.contains("rnd", Qt::CaseInsensitive)) {
        compare("result", saved.Result, restored.Result);
    }
    // Fractions has no source list, so its from unit is not compared.
    const bool fractions =
        saved.Category == ToQString(categories.Item(categories.FindCategory("Fractions")).Name);
    if (!fractions) {
        compare("from unit", saved.From, restored.From);
    }
    compare("to unit", saved.To, restored.To);
    compare("Sort Units", number(saved.SortUnits), number(restored.SortUnits));
    compare("Show All Results", number(saved.ShowAllResults), number(restored.ShowAllResults));
    compare("result format", number(static_cast<int>(saved.ViewType)),
            number(static_cast<int>(restored.ViewType)));
    compare("decimals", number(saved.Precision), number(restored.Precision));
    compare("pressure from", number(saved.PressureIn), number(restored.PressureIn));
    compare("pressure to", number(saved.PressureOut), number(restored.PressureOut));
    // Every category's memory saved must come back under the same name, and the category must
    // still exist in the restarted window.
    for (const auto& [name, before] : saved.Memory) {
        const auto found = restored.Memory.find(name);
        const int position = categories.FindCategory(name);
        if (found == restored.Memory.end() || position < 1) {
            differences.append("category " + Shown(ToQString(name)) + " is gone");
            continue;
        }
        const TRecent& after = found->second;
        const TUnits& category = categories.Item(position);
        // A remembered unit the category does not have (none, after a deselection) shows its
        // first unit; loading the category may write that one into the memory.
        const auto shown = [&category](const std::string& unit) {
            const std::vector<std::string>& units = category.UnitNames;
            if (units.empty() || std::find(units.begin(), units.end(), unit) != units.end()) {
                return ToQString(unit);
            }
            return ToQString(units.front());
        };
        compare(ToQString(name) + " input", AsStored(ToQString(before.Value)),
                ToQString(after.Value));
        if (category.Index != categories.FindCategory("Fractions")) {
            compare(ToQString(name) + " from unit", shown(before.Left), shown(after.Left));
        }
        compare(ToQString(name) + " to unit", shown(before.Right), shown(after.Right));
    }
    return differences;
}

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Fixed regional settings: "." decimal and "," thousands.
        qputenv("LC_ALL", "C");
    }

    void randomStepsKeepTheWindowTrue();
};

void TestSoak::randomStepsKeepTheWindowTrue() {
    // Both are printed first, so any run, failing or not, can be repeated with the same seed and
    // length.
    const std::uint64_t seed = EnvironmentNumber("QUANTORA_SOAK_SEED", DefaultSeed);
    const auto steps = static_cast<int>(EnvironmentNumber("QUANTORA_SOAK_STEPS", DefaultSteps));
    qInfo("soak seed %llu, %d steps (QUANTORA_SOAK_SEED and QUANTORA_SOAK_STEPS change them)",
          static_cast<unsigned long long>(seed), steps);
    // The watchdog is made before the window and so outlives it, which lets it report modal
    // dialogs raised while a window is destroyed at a restart.
    test::TModalWatchdog watchdog;
    test::TWindowFixture window;
    AddCustomData(*window);
    TSoak soak(*window, seed);
    // Only the last 15 step descriptions are kept, which is what a failure report lists.
    std::deque<QString> recent;
    for (int step = 1; step <= steps; ++step) {
        recent.push_back(QString("%1: ").arg(step) + soak.Step());
        if (recent.size() > 15) {
            recent.pop_front();
        }
        // Box and state problems are gathered into one message, so a failure names everything that
        // is wrong after this step.
        QString wrong = soak.UnexpectedBoxes() + soak.Check();
        if (!watchdog.Unexpected().isEmpty()) {
            wrong += "a modal dialog appeared: " + watchdog.Unexpected().join(", ");
        }
        if (!wrong.isEmpty()) {
            QStringList last(recent.begin(), recent.end());
            QFAIL(qPrintable(QString("seed %1, step %2: %3\nthe last steps:\n  %4")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(wrong, last.join("\n  "))));
        }
        // Restarts after every 2000th step and after the last one, so a run shorter than 2000
        // steps still ends with one restart.
        if (step % RestartEvery != 0 && step != steps) {
            continue;
        }
        // The window's own save at its end, then a new window from that file, which must show
        // the same state; the run goes on in the new window.
        SelectSomeUnit(test::Named<QTreeWidget>(*window, "list_In"));
        SelectSomeUnit(test::Named<QTreeWidget>(*window, "list_Out"));
        wrong = soak.Check();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Read before the window is destroyed, since this is the state the save must keep.
        const TShownState saved = ReadState(*window);
        // Destroying the window makes it save its settings; the file must exist afterwards.
        window.Window.reset();
        QVERIFY(QFile::exists(window.Settings.File()));
        // The new window reads the same settings files the old one wrote.
        window.Window = std::make_unique<Tfrm_Main>(window.Settings.Files());
        // Activated and focused on txt_In, so the new window is in the same focus state as at the
        // start of a run for the next Check.
        window->activateWindow();
        test::Named<QLineEdit>(*window, "txt_In")->setFocus();
        const QStringList differences =
            Differences(saved, ReadState(*window), window->Categories());
        QVERIFY2(differences.isEmpty(),
                 qPrintable(QString("seed %1, restart after step %2:\n").arg(seed).arg(step) +
                            differences.join("\n")));
        // The soak carries on with the new window: SetWindow must come before this Check, which
        // otherwise would read the destroyed window.
        soak.SetWindow(*window);
        wrong = soak.Check();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Marks the restart among the last steps, so a failure just after it shows that the window
        // was new.
        recent.push_back("restart");
    }
    // Printed only when the run ends without a failure, since QFAIL and QVERIFY2 leave the test
    // function at once.
    qInfo("%s", qPrintable(soak.Summary()));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
