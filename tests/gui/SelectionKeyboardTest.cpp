// The selection strips of every window without a mouse: each window opened through the
// registry, each strip reached by the keyboard, a cell other than the first turned on
// with Space and back with Return; the window's next computation sees each turn, and
// a screen reader hears it.

#include "ProgramOnMadeUpArchive.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/WindowNames.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridAccessible.h"
#include "tests/support/ScreenReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace qv;

namespace {

// Cell colours that mean "chosen" in the strips; each Strip and Squares entry names one of them.
const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kCyan{0, 255, 255};

using Program = test::ProgramOnMadeUpArchive;
using test::child;
using test::click;
using test::showPagesOf;

// Everything a grid shows: rows, hidden columns, texts and back colours.
QString shown(const FlexGrid &g)
{
    // Encodes a grid as text: the row count, h or v for each column, then "text/#rrggbb" for each
    // cell, joined by "|", so two states compare as plain strings.
    const FlexGridModel &m = *g.grid();
    QStringList out{QString::number(m.rows())};
    for (int c = 0; c < m.cols(); ++c)
        out << (m.colHidden(c) ? QStringLiteral("h") : QStringLiteral("v"));
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            out << m.text(r, c) + QLatin1Char('/') + m.backColor(r, c).name();
    return out.join(QLatin1Char('|'));
}

// What a computation writes: the grids of the window, but those that hold choices.
using Result = std::function<QString(QWidget &window)>;

// Clicks the button, then records every grid in which no cell holds a choice, as its object name,
// "=" and its shown() text, one grid per line.
Result afterClicking(const QString &button)
{
    return [button](QWidget &window) {
        click(window, button);
        QStringList grids;
        // Grids with any choice cell are the strips themselves; leaving them out keeps the result
        // to what the computation wrote.
        for (const FlexGrid *g : window.findChildren<FlexGrid *>()) {
            bool choices = false;
            for (int r = 0; r < g->grid()->rows() && !choices; ++r)
                for (int c = 0; c < g->grid()->cols() && !choices; ++c)
                    choices = g->choiceAt(r, c).has_value();
            if (!choices)
                grids << g->objectName() + QLatin1Char('=') + shown(*g);
        }
        return grids.join(QLatin1Char('\n'));
    };
}

// The forecast that "Aggiunge previsione" adds from a number board, or nothing.
Result addedForecast(const QString &button)
{
    // Reads the Fg_ZZ list's row count before the click; no new row gives "nessuna", otherwise the
    // texts of the last row, joined by spaces.
    return [button](QWidget &window) {
        const FlexGridModel &list = *child<FlexGrid>(window, QStringLiteral("Fg_ZZ"))->grid();
        const int before = list.rows();
        click(window, button);
        if (list.rows() == before)
            return QStringLiteral("nessuna");
        QStringList row;
        for (int c = 0; c < list.cols(); ++c)
            row << list.text(list.rows() - 1, c);
        return row.join(QLatin1Char(' '));
    };
}

// One strip of one window: a grid whose cell (row, col) is turned, or a row of labels
// named control_1 .. control_5 of which the one numbered col is turned. A cell or label
// shows colour while it is chosen. prepare runs before anything is read. A strip of
// a single choice cannot turn its one choice off: Return chooses column back instead.
struct Strip {
    // Data-row name, shown in test output.
    const char *name;
    QString window;
    QString control;
    // True for a row of labels, false for a grid.
    bool labels;
    int row, col;
    QColor colour;
    Result result;  // empty: no computation reads the strip
    std::function<void(QWidget &)> prepare = {};
    // -1 for an ordinary strip; a column number marks a single-choice strip and names the column
    // Return moves to and chooses.
    int back = -1;
};

// Built once on first call; each entry gives the window, the control, the cell or label to turn,
// its chosen colour, and how to read the computation.
const std::vector<Strip> &strips()
{
    // Several windows run their list from a button of this name.
    const QString elenco = QStringLiteral("Command1");
    static const std::vector<Strip> s{
        {"spy play wheels", WindowName::Spy, QStringLiteral("FgRG"), false, 0, 4, kGreen, afterClicking(elenco)},
        {"spy board", WindowName::Spy, QStringLiteral("Fg90"), false, 2, 3, kGreen,
         addedForecast(QStringLiteral("Command2")), [](QWidget &w) { click(w, QStringLiteral("Command1")); }},
        {"precursor wheels", WindowName::Precursors, QStringLiteral("FgRG"), false, 0, 2, kGreen,
         afterClicking(elenco)},
        {"ambata wheels", WindowName::AmbataMethod, QStringLiteral("FgRG"), false, 0, 3, kGreen,
         afterClicking(QStringLiteral("Command4")), [](QWidget &w) { click(w, QStringLiteral("Command3")); }},
        {"all about 90 wheels", WindowName::AllAbout90, QStringLiteral("FgRG"), false, 0, 5, kGreen,
         afterClicking(QStringLiteral("Command9"))},
        {"followers wheels", WindowName::Followers, QStringLiteral("FgRG"), false, 0, 1, kGreen,
         afterClicking(QStringLiteral("Command3")), [](QWidget &w) { click(w, QStringLiteral("Command26")); }},
        {"followers positions", WindowName::Followers, QStringLiteral("LblPN"), true, 0, 2, kGreen,
         afterClicking(QStringLiteral("Command7"))},
        {"absent numbers wheels", WindowName::AbsentNumbers, QStringLiteral("FgRG"), false, 0, 6, kGreen,
         afterClicking(elenco)},
        {"cycles wheels", WindowName::Cycles, QStringLiteral("FgR"), false, 0, 3, kYellow,
         afterClicking(QStringLiteral("Command3"))},
        {"cycles positions", WindowName::Cycles, QStringLiteral("LblPN"), true, 0, 4, kGreen,
         afterClicking(QStringLiteral("Command3"))},
        {"month places", WindowName::Cycles, QStringLiteral("FgEM"), false, 1, 2, kCyan,
         afterClicking(QStringLiteral("Command12"))},
        {"month days", WindowName::Cycles, QStringLiteral("FgD"), false, 2, 1, kGreen,
         afterClicking(QStringLiteral("Command12"))},
        {"pivot ambo wheels", WindowName::PivotAmbo, QStringLiteral("FgR"), false, 0, 7, kYellow,
         afterClicking(QStringLiteral("Cmd_Ambiuguali"))},
        {"pivot ambo positions", WindowName::PivotAmbo, QStringLiteral("Fgp"), false, 0, 2, kGreen,
         afterClicking(QStringLiteral("Cmd_Ambiuguali"))},
        {"wheel combination wheels", WindowName::WheelCombinations, QStringLiteral("FgR"), false, 0, 4, kGreen,
         afterClicking(QStringLiteral("Command2"))},
        {"wheel combination positions", WindowName::WheelCombinations, QStringLiteral("Fgp"), false, 0, 1, kGreen,
         afterClicking(QStringLiteral("Command19"))},
        {"workbench positions", WindowName::Workbench, QStringLiteral("LblPN"), true, 0, 3, kGreen,
         afterClicking(elenco)},
        {"workbench board", WindowName::Workbench, QStringLiteral("Fg90"), false, 4, 6, kGreen,
         addedForecast(QStringLiteral("Command2")), [](QWidget &w) { click(w, QStringLiteral("Command1")); }},
        {"many wheels wheels", WindowName::ManyWheels, QStringLiteral("FgRG"), false, 0, 2, kGreen,
         afterClicking(elenco)},
        {"many wheels positions", WindowName::ManyWheels, QStringLiteral("LblPN"), true, 0, 5, kGreen,
         afterClicking(elenco)},
        {"many wheels precursor wheel", WindowName::ManyWheels, QStringLiteral("FgRP"), false, 0, 8, kGreen,
         afterClicking(QStringLiteral("Command6")), [](QWidget &w) { click(w, QStringLiteral("Command1")); }, 0},
        {"many wheels precursor positions", WindowName::ManyWheels, QStringLiteral("FgPP"), false, 0, 3, kGreen,
         afterClicking(QStringLiteral("Command6")), [](QWidget &w) { click(w, QStringLiteral("Command1")); }},
        {"one wheel positions", WindowName::OneWheel, QStringLiteral("LblPN"), true, 0, 2, kGreen,
         afterClicking(elenco)},
        {"one wheel precursor positions", WindowName::OneWheel, QStringLiteral("FgPP"), false, 0, 4, kGreen,
         afterClicking(QStringLiteral("Command6")), [](QWidget &w) { click(w, QStringLiteral("Command1")); }},
        {"last 360 positions", WindowName::Last360, QStringLiteral("LblPN"), true, 0, 3, kGreen, afterClicking(elenco)},
        {"last 360 wheels", WindowName::Last360, QStringLiteral("Fg2"), false, 5, 0, kGreen,
         afterClicking(QStringLiteral("Command2")), [](QWidget &w) { click(w, QStringLiteral("Command1")); }},
        {"mini draw list marks", WindowName::MiniDrawList, QStringLiteral("fg3"), false, 3, 2, kGreen, {}},
    };
    return s;
}

// What a screen reader heard: a state change of a label (row and col -1) or of a cell.
struct Heard {
    QObject *object;
    int row, col;
    bool checked;
};
// Filled by the handler that listen installs and read back after each key.
std::vector<Heard> heard;

// Clears what was heard and installs a handler that keeps only state changes. A cell event is
// filed under its table's object with its row and column, any other event under its own object
// with -1, -1.
void listen()
{
    heard.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
        if (e->type() != QAccessible::StateChanged)
            return;
        const auto *change = static_cast<QAccessibleStateChangeEvent *>(e);
        QAccessibleInterface *iface = e->accessibleInterface();
        // Without an interface there is no cell, and the event counts as a label's.
        QAccessibleTableCellInterface *cell = iface ? iface->tableCellInterface() : nullptr;
        QObject *object = cell ? cell->table()->object() : e->object();
        heard.push_back({object, cell ? cell->rowIndex() : -1, cell ? cell->columnIndex() : -1,
                         bool(change->changedStates().checked)});
    });
}

// The two squares beside a strip that choose every cell of it or none.
struct Squares {
    const char *name;
    QString window;
    QString strip;
    QString all, none;
    QColor colour;
};

// Built once; each entry gives the strip, the names of its two squares and its chosen colour.
const std::vector<Squares> &squares()
{
    const QString l22 = QStringLiteral("Label22"), l21 = QStringLiteral("Label21");
    const QString l6 = QStringLiteral("Label6"), l9 = QStringLiteral("Label9");
    static const std::vector<Squares> s{
        {"spy", WindowName::Spy, QStringLiteral("FgRG"), l22, l21, kGreen},
        {"precursors", WindowName::Precursors, QStringLiteral("FgRG"), l22, l21, kGreen},
        {"ambata", WindowName::AmbataMethod, QStringLiteral("FgRG"), l22, l21, kGreen},
        {"all about 90", WindowName::AllAbout90, QStringLiteral("FgRG"), l22, l21, kGreen},
        {"followers", WindowName::Followers, QStringLiteral("FgRG"), l22, l21, kGreen},
        {"absent numbers", WindowName::AbsentNumbers, QStringLiteral("FgRG"), l22, l21, kGreen},
        {"cycles", WindowName::Cycles, QStringLiteral("FgR"), l6, l9, kYellow},
        {"pivot ambo wheels", WindowName::PivotAmbo, QStringLiteral("FgR"), l6, l9, kYellow},
        {"pivot ambo positions", WindowName::PivotAmbo, QStringLiteral("Fgp"), QStringLiteral("Label32"),
         QStringLiteral("Label30"), kGreen},
        {"wheel combination wheels", WindowName::WheelCombinations, QStringLiteral("FgR"), l6, l9, kGreen},
        {"wheel combination positions", WindowName::WheelCombinations, QStringLiteral("Fgp"), QStringLiteral("Label32"),
         QStringLiteral("Label30"), kGreen},
        {"many wheels", WindowName::ManyWheels, QStringLiteral("FgRG"), QStringLiteral("Label2"),
         QStringLiteral("Label1"), kGreen},
    };
    return s;
}

}  // namespace

class SelectionKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void stripsTurnFromTheKeyboard_data();
    void stripsTurnFromTheKeyboard();
    void squaresChooseAllOrNoneFromTheKeyboard_data();
    void squaresChooseAllOrNoneFromTheKeyboard();
    void casePresetsFromTheKeyboard();
};

void SelectionKeyboardTest::stripsTurnFromTheKeyboard_data()
{
    QTest::addColumn<int>("strip");
    for (std::size_t i = 0; i < strips().size(); ++i)
        QTest::addRow("%s", strips()[i].name) << int(i);
}

// Opens the strip's window through the program's registry, reaches the cell by keyboard and
// presses Space then Return, checking colour, accessible state, what was heard and the
// computation's output after each key.
void SelectionKeyboardTest::stripsTurnFromTheKeyboard()
{
    QFETCH(int, strip);
    const Strip &s = strips()[static_cast<std::size_t>(strip)];
    Program p;
    QWidget *window = p.windows.show(s.window);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    // For labels the first control is "<control>_1"; a grid is its control name itself.
    const QString first = s.labels ? s.control + QStringLiteral("_1") : s.control;
    auto *control = child<QWidget>(*window, first);
    QVERIFY(control);
    // Shows the pages the control sits on, so it can take the focus.
    showPagesOf(control);
    // Runs before the first result is read, so the "before" value already includes it.
    if (s.prepare)
        s.prepare(*window);
    // False where a screen reader cannot be switched on; the heard checks are then skipped and the
    // rest still runs.
    const bool hears = test::setScreenReaderActive(true);
    const auto quiet = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        test::setScreenReaderActive(false);
    });
    // A strip no computation reads gets an empty "before" and skips every result check.
    const QString before = s.result ? s.result(*window) : QString();

    // Tab gives the strip the focus, the arrow keys move to the cell.
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
    auto *grid = qobject_cast<FlexGrid *>(control);
    QVERIFY(s.labels || grid);
    // Returns the widget to send keys to, or null as soon as a key leaves the focus or current
    // cell where it was, so an unreachable cell fails the test instead of looping.
    const auto moveTo = [&](int col) -> QWidget * {
        if (s.labels) {
            const QString name = s.control + QLatin1Char('_') + QString::number(col);
            while (QApplication::focusWidget()->objectName() != name) {
                QWidget *at = QApplication::focusWidget();
                // Compares object names as strings; with the one-digit suffixes 1..5 that order
                // matches the numbers, so Right moves up and Left moves down.
                QTest::keyClick(at, at->objectName() < name ? Qt::Key_Right : Qt::Key_Left);
                if (QApplication::focusWidget() == at)
                    return nullptr;
            }
            return QApplication::focusWidget();
        }
        // Fixes the row first with Down or Up, then the column with Right or Left; a row or column
        // below 0 means no current cell.
        while (grid->row() != s.row || grid->col() != col) {
            const int r = grid->row(), c = grid->col();
            if (r < 0 || c < 0)
                return nullptr;
            QTest::keyClick(grid, r < s.row   ? Qt::Key_Down
                                  : r > s.row ? Qt::Key_Up
                                  : c < col   ? Qt::Key_Right
                                              : Qt::Key_Left);
            if (grid->row() == r && grid->col() == c)
                return nullptr;
        }
        return grid;
    };
    // Reads the label's own colour, or the grid cell's colour at the strip's row.
    const auto colour = [&](QWidget *at, int col) {
        return s.labels ? static_cast<ColorLabel *>(at)->backColor() : grid->grid()->backColor(s.row, col);
    };
    // For a grid, checks the accessible cell interface of the target cell, not the whole grid's.
    const auto accessible = [&](QWidget *at, int col) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(at);
        return s.labels ? iface : FlexGridAccessible::cellOf(grid, grid->grid()->index(s.row, col));
    };

    // Space turns the cell, Return turns it back (or, in a single choice, chooses the
    // first choice again); a screen reader hears each turn, the computation sees it.
    QWidget *at = moveTo(s.col);
    QVERIFY2(at, "the arrow keys do not reach the cell");
    // Some strips load with the cell already chosen; the expected states are worked out from this.
    const bool chosenAtFirst = colour(at, s.col) == s.colour;
    QString last = before;
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        const bool single = key == Qt::Key_Return && s.back >= 0;
        const int col = single ? s.back : s.col;
        if (single)
            at = moveTo(col);
        QVERIFY(at);
        // Space flips the first state and Return flips it back: from unchosen, Space gives chosen
        // and Return unchosen. On a single-choice strip Return always chooses the back column.
        const bool chosen = single || (key == Qt::Key_Space) != chosenAtFirst;
        if (hears)
            listen();
        QTest::keyClick(at, key);
        QCOMPARE(colour(at, col) == s.colour, chosen);
        QVERIFY(accessible(at, col)->state().checkable);
        QCOMPARE(bool(accessible(at, col)->state().checked), chosen);
        if (hears) {
            // Exactly one checked-state event on this very cell or label is expected per key.
            const auto turned = std::count_if(heard.begin(), heard.end(), [&](const Heard &h) {
                // A screen reader numbers the rows below the header rows.
                const int row = s.labels ? -1 : s.row - FlexGridAccessible::fixedRows(grid);
                return h.object == at && h.checked && (s.labels || (h.row == row && h.col == col));
            });
            QCOMPARE(int(turned), 1);
        }
        if (!s.result)
            continue;
        const QString now = s.result(*window);
        // Each turn must change what the computation writes.
        QVERIFY2(now != last, "the computation did not see the turn");
        last = now;
        // The next key goes to at, so it is given the focus again, as from Tab, after the
        // computation's button ran.
        at->setFocus(Qt::TabFocusReason);
    }
    // After both keys the computation must write what it wrote at the start.
    QCOMPARE(last, before);
}

void SelectionKeyboardTest::squaresChooseAllOrNoneFromTheKeyboard_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < squares().size(); ++i)
        QTest::addRow("%s", squares()[i].name) << int(i);
}

// Space on the select-all square chooses every cell of its strip, the arrow keys go on
// to the square beside it, and Return there clears the strip; a screen reader hears
// two buttons named after what they do.
void SelectionKeyboardTest::squaresChooseAllOrNoneFromTheKeyboard()
{
    // Opens the window, finds the strip and its two squares by name, and records the strip's first
    // row as a string of x for a chosen cell and . for any other.
    QFETCH(int, row);
    const Squares &s = squares()[static_cast<std::size_t>(row)];
    Program p;
    QWidget *window = p.windows.show(s.window);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    auto *strip = child<FlexGrid>(*window, s.strip);
    auto *all = child<ColorLabel>(*window, s.all);
    auto *none = child<ColorLabel>(*window, s.none);
    QVERIFY(strip && all && none);
    showPagesOf(strip);
    const auto chosen = [&] {
        QString cells;
        for (int c = 0; c < strip->grid()->cols(); ++c)
            cells += strip->grid()->backColor(0, c) == s.colour ? QLatin1Char('x') : QLatin1Char('.');
        return cells;
    };
    // The expected strings for every cell chosen and for none, one character per column.
    const QString every(strip->grid()->cols(), QLatin1Char('x'));
    const QString nothing(strip->grid()->cols(), QLatin1Char('.'));

    all->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), all);
    QTest::keyClick(all, Qt::Key_Space);
    QCOMPARE(chosen(), every);
    // Down moves from the select-all square to the clear square and Up moves back.
    QTest::keyClick(all, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), none);
    QTest::keyClick(none, Qt::Key_Return);
    QCOMPARE(chosen(), nothing);
    QTest::keyClick(none, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), all);

    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    // Only the prefixes are checked, so both the "Seleziona" and "Seleziona tutti" names pass, and
    // likewise for "Deseleziona".
    for (const auto &[label, name] : {std::pair{all, u"Selez"}, std::pair{none, u"Desel"}}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(iface->role(), QAccessible::Button);
        QVERIFY2(iface->text(QAccessible::Name).startsWith(name), qPrintable(iface->text(QAccessible::Name)));
        QVERIFY(iface->state().focusable);
    }
}

// The presets of the spy's number of cases, "Presenze", "A", "B" and "C", are walked with
// the arrow keys and chosen with Space or Return, as their clicks choose them.
void SelectionKeyboardTest::casePresetsFromTheKeyboard()
{
    // Opens the spy window and drives the labels beside its ComboPresenze box, checking after each
    // key which label has the focus and what the box shows.
    Program p;
    QWidget *window = p.windows.show(WindowName::Spy);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    auto *cases = child<QComboBox>(*window, QStringLiteral("ComboPresenze"));
    auto *presenze = child<ColorLabel>(*window, QStringLiteral("Label10"));
    QVERIFY(cases && presenze);
    presenze->setFocus(Qt::TabFocusReason);
    // Space, Return and keypad Enter choose the focused label's value; Right stops at Label19, the
    // last, and Left walks back.
    const struct {
        Qt::Key key;
        const char *label;
        const char *cases;
    } steps[] = {
        {Qt::Key_Space, "Label10", "200"},  {Qt::Key_Right, "Label17", "200"}, {Qt::Key_Right, "Label18", "200"},
        {Qt::Key_Return, "Label18", "100"}, {Qt::Key_Right, "Label19", "100"}, {Qt::Key_Right, "Label19", "100"},
        {Qt::Key_Space, "Label19", "150"},  {Qt::Key_Left, "Label18", "150"},  {Qt::Key_Left, "Label17", "150"},
        {Qt::Key_Enter, "Label17", "50"},
    };
    for (const auto &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(step.label));
        QCOMPARE(cases->currentText(), QString::fromLatin1(step.cases));
    }
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    // Label18 is read as a button named "B", with its value "100" as the description.
    QAccessibleInterface *b =
        QAccessible::queryAccessibleInterface(child<ColorLabel>(*window, QStringLiteral("Label18")));
    QCOMPARE(b->role(), QAccessible::Button);
    QCOMPARE(b->text(QAccessible::Name), QStringLiteral("B"));
    QCOMPARE(b->text(QAccessible::Description), QStringLiteral("100"));
}

QTEST_MAIN(SelectionKeyboardTest)
#include "SelectionKeyboardTest.moc"
