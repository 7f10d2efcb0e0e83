// Every grid that answers a click or a double-click, driven from the keyboard: each
// window opened through the registry on a made-up archive, the grid filled by the
// window's own command, the current cell moved with the arrow keys to a row below the
// first, and Space (a click) or Return (a double-click) pressed there. The program then
// shows what a mouse click or double-click on that cell shows in a second, fresh program.

#include "ProgramOnMadeUpArchive.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/WindowNames.h"
#include "platform/gui/FlexGrid.h"
#include "spy/ClassicTables.h"
#include "workbench/ConfigurationStore.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <vector>

using namespace qv;

namespace {

using Program = test::ProgramOnMadeUpArchive;
using test::child;
using test::click;
using test::showPagesOf;

// A cell of a grid, found once the grid is filled.
struct Cell {
    int row, col;
};
using CellFinder = std::function<Cell(const FlexGridModel &)>;

CellFinder at(int row, int col)
{
    return [row, col](const FlexGridModel &) { return Cell{row, col}; };
}

// The first cell of row 2 or below, from column col on, that shows text (any text when
// text is empty).
CellFinder firstShowing(const QString &text, int col)
{
    return [text, col](const FlexGridModel &m) {
        for (int r = std::max(2, m.fixedRows() + 1); r < m.rows(); ++r)
            for (int c = col; c < m.cols(); ++c)
                if (!m.colHidden(c) && (text.isEmpty() ? !m.text(r, c).isEmpty() : m.text(r, c) == text))
                    return Cell{r, c};
        return Cell{-1, -1};
    };
}

using Fill = std::function<void(Program &, QWidget &window)>;

Fill clicking(const QStringList &buttons)
{
    return [buttons](Program &, QWidget &window) {
        for (const QString &b : buttons)
            click(window, b);
    };
}

// The window's command buttons, then the first rows of a candidate grid added to the
// forecast list, by the add button named add or, without one, by the grid's double-click.
Fill addingForecasts(const QStringList &buttons, const QString &candidates, const QString &add, int count)
{
    return [=](Program &p, QWidget &window) {
        clicking(buttons)(p, window);
        auto *grid = child<FlexGrid>(window, candidates);
        QVERIFY(grid);
        for (int r = 1; r <= count; ++r) {
            grid->setCurrentCell(r, 1);
            if (add.isEmpty())
                emit grid->cellDoubleClicked(r, 1);
            else
                click(window, add);
        }
    };
}

// One grid that answers the mouse: the window that holds it (found in the widget named
// within, or in the window itself), how the window fills it, the cell and the key.
struct Grid {
    const char *name;
    QString window;
    Fill fill;
    QString grid;
    CellFinder cell;
    Qt::Key key;  // Space for a click, Return for a double-click
    QString within = {};
};

const std::vector<Grid> &grids()
{
    const QString elenco = QStringLiteral("Command1");
    const auto space = Qt::Key_Space;
    const auto enter = Qt::Key_Return;
    static const std::vector<Grid> g{
        {"spy cases", WindowName::Spy, clicking({elenco}), QStringLiteral("Fg1"), at(3, 1), space},
        {"spy forecasts", WindowName::Spy,
         addingForecasts({elenco, QStringLiteral("Command13")}, QStringLiteral("Fg_CC"), QStringLiteral("Cmd_aggiunge"),
                         3),
         QStringLiteral("Fg_ZZ"), at(2, 0), space},
        {"spy pairs", WindowName::Spy, clicking({elenco, QStringLiteral("Command13")}), QStringLiteral("Fg_CC"),
         at(3, 2), enter},
        {"spy number groups", WindowName::Spy, clicking({elenco, QStringLiteral("Command16")}), QStringLiteral("FgF"),
         at(3, 4), enter},
        {"spy ambate", WindowName::Spy, clicking({elenco, QStringLiteral("Command7")}), QStringLiteral("FgSim"),
         at(3, 1), enter},
        {"spy stored tables", WindowName::Spy,
         [](Program &p, QWidget &window) {
             // The tables the shipped program database holds.
             writeClassicTables(p.state.programDb);
             click(window, QStringLiteral("Command1"));
             click(window, QStringLiteral("Command21"));
             auto *tables = p.main->findChild<QWidget *>(QStringLiteral("Tabelle"));
             QVERIFY(tables);
             click(*tables, QStringLiteral("Option1"));  // every stored table
             click(*tables, QStringLiteral("Command4"));
         },
         QStringLiteral("Fg20"), at(3, 1), space, QStringLiteral("Tabelle")},
        {"precursor ranking", WindowName::Precursors, clicking({elenco, QStringLiteral("Command2")}),
         QStringLiteral("FgSim"), at(3, 1), space},
        {"precursor last delays", WindowName::Precursors, clicking({}), QStringLiteral("FgRT"), at(0, 4), enter},
        {"ambata draw", WindowName::AmbataMethod,
         [](Program &p, QWidget &window) {
             // The newest draw with a 90 on a wheel below the first.
             const DrawTable &t = p.state.draws();
             int draw = t.lastDrawIndex();
             while (draw > 1 && ![&] {
                 for (int w = 1; w < kWheelCount; ++w)
                     if (t.numberAt(draw, w, 90))
                         return true;
                 return false;
             }())
                 --draw;
             auto *bar = child<QScrollBar>(window, QStringLiteral("hFine"));
             QVERIFY(bar);
             bar->setValue(draw);
         },
         QStringLiteral("fga"), firstShowing(QStringLiteral("90"), 1), enter},
        {"ambata companions", WindowName::AmbataMethod,
         clicking({QStringLiteral("Command3"), QStringLiteral("Command4")}), QStringLiteral("FgAmbi"), at(3, 0), enter},
        {"ambata formulas", WindowName::AmbataMethod,
         clicking({QStringLiteral("Command3"), QStringLiteral("Command7")}), QStringLiteral("Fg8"), at(3, 2), enter},
        {"ambata fixed numbers", WindowName::AmbataMethod,
         clicking({QStringLiteral("Command3"), QStringLiteral("Command5")}), QStringLiteral("FgFix"), at(3, 1), space},
        {"all about 90 wheels", WindowName::AllAbout90, clicking({QStringLiteral("Command9")}), QStringLiteral("fg2"),
         at(3, 1), space},
        {"pivot ambo results", WindowName::PivotAmbo, clicking({QStringLiteral("Cmd_Ambiuguali")}),
         QStringLiteral("Fg1"), at(3, 2), enter},
        {"absent numbers", WindowName::AbsentNumbers, clicking({elenco}), QStringLiteral("fG1"), at(3, 2), space},
        {"last 360 wheels", WindowName::Last360, clicking({elenco}), QStringLiteral("Fg2"), at(4, 1), space},
        {"workbench sums", WindowName::Workbench, clicking({elenco, QStringLiteral("Command41")}),
         QStringLiteral("FgSomme"), at(3, 1), space},
        {"workbench distances", WindowName::Workbench, clicking({elenco, QStringLiteral("Command41")}),
         QStringLiteral("FgDist"), at(4, 0), space},
        {"workbench saved configurations", WindowName::Workbench,
         [](Program &p, QWidget &window) {
             const struct {
                 const char *name;
                 int draw;
                 const char *wheels;
                 int number;
             } saved[] = {{"Prima", 1400, "10000000000", 7},
                          {"Seconda", 1450, "01100000000", 45},
                          {"Terza", 1480, "00000100001", 88}};
             for (const auto &s : saved) {
                 Configuration c;
                 c.name = QString::fromLatin1(s.name);
                 c.referenceDraw = s.draw;
                 c.wheels = QString::fromLatin1(s.wheels);
                 c.forecasts = {{1, 1, 0, {s.number}}};
                 QVERIFY(ConfigurationStore(p.state.programDb).save(c).saved());
             }
             click(*child<QWidget>(window, QStringLiteral("TabSalvataggi")), QStringLiteral("Command13"));
         },
         QStringLiteral("FgE"), at(2, 2), enter},
        {"workbench precursors", WindowName::Workbench, clicking({elenco, QStringLiteral("Command9")}),
         QStringLiteral("Fg_CC"), at(3, 1), enter},
        {"workbench forecasts", WindowName::Workbench,
         addingForecasts({elenco, QStringLiteral("Command9")}, QStringLiteral("Fg_CC"), QString(), 3),
         QStringLiteral("Fg_ZZ"), at(2, 0), space},
        {"wheel combination ranking", WindowName::WheelCombinations, clicking({elenco}), QStringLiteral("Fg2"),
         at(3, 1), space},
        {"archive draws", WindowName::Archive, clicking({}), QStringLiteral("FgDB"), at(3, 2), space},
        {"archive calendar", WindowName::Archive,
         [](Program &, QWidget &window) {
             auto *years = child<QComboBox>(window, QStringLiteral("Combo1"));
             QVERIFY(years);
             const int i = years->findText(QStringLiteral("2015"));
             QVERIFY(i >= 0);
             years->setCurrentIndex(i);
             emit years->activated(i);
         },
         QStringLiteral("Fg1"), firstShowing(QString(), 3), enter, QStringLiteral("YearCalendar")},
    };
    return g;
}

// Everything a grid shows: rows, hidden columns, texts, bold and back colours.
QString shown(const FlexGrid &g)
{
    const FlexGridModel &m = *g.grid();
    QStringList out{QString::number(m.rows())};
    for (int c = 0; c < m.cols(); ++c)
        out << (m.colHidden(c) ? QStringLiteral("h") : QStringLiteral("v"));
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            out << m.text(r, c) + QLatin1Char('/') + m.backColor(r, c).name() + (m.bold(r, c) ? u"b"_qs : QString());
    return out.join(QLatin1Char('|'));
}

// What the program shows: the open windows and, in them, every grid (but skipped), label,
// list, bar, box and button state, and the messages it gave. A grid's scroll bars follow
// its current cell, which the mouse and the keyboard reach each in their own way.
QString everythingShown(Program &p, const FlexGrid *skipped)
{
    QStringList out;
    for (const QMdiSubWindow *frame : p.main->findChild<QMdiArea *>()->subWindowList())
        out << QStringLiteral("window ") + frame->widget()->objectName();
    for (const QWidget *w : p.main->findChildren<QWidget *>()) {
        QString state;
        if (const auto *g = qobject_cast<const FlexGrid *>(w)) {
            if (g != skipped)
                state = shown(*g);
        } else if (const auto *l = qobject_cast<const ColorLabel *>(w)) {
            state = l->text() + QLatin1Char('/') + l->backColor().name();
        } else if (const auto *l = qobject_cast<const QLabel *>(w)) {
            state = l->text();
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            state = c->currentText();
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            state = e->text();
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            state = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        } else if (const auto *t = qobject_cast<const QTabWidget *>(w)) {
            state = QString::number(t->currentIndex());
        } else if (const auto *s = qobject_cast<const QAbstractSlider *>(w)) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
                state = QString::number(s->value());
        }
        if (!state.isEmpty())
            out << w->objectName() + QLatin1Char('=') + state;
    }
    for (const FakePrompter::Shown &s : p.prompter.shown())
        out << QStringLiteral("message ") + s.text;
    return out.join(QLatin1Char('\n'));
}

// A program with the row's window open, its grid filled and in sight; nullptr when the
// window or the grid is not there.
FlexGrid *openAndFill(Program &p, const Grid &g)
{
    QWidget *window = p.windows.show(g.window);
    if (!window || !QTest::qWaitForWindowActive(p.main.get()))
        return nullptr;
    g.fill(p, *window);
    if (QTest::currentTestFailed())
        return nullptr;
    QWidget *within = g.within.isEmpty() ? window : p.main->findChild<QWidget *>(g.within);
    const QList<FlexGrid *> found = within ? within->findChildren<FlexGrid *>(g.grid) : QList<FlexGrid *>();
    if (found.size() != 1)
        return nullptr;
    FlexGrid *grid = found.front();
    showPagesOf(grid);
    QCoreApplication::processEvents();
    return grid;
}

// The first difference between two long texts, line by line, for a failure message.
QString firstDifference(const QString &a, const QString &b)
{
    const QStringList x = a.split(QLatin1Char('\n')), y = b.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            return x.value(i).left(300) + QStringLiteral("\n  instead of\n") + y.value(i).left(300);
    return QString();
}

}  // namespace

class GridKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysDoWhatTheMouseDoes_data();
    void keysDoWhatTheMouseDoes();
};

void GridKeysTest::keysDoWhatTheMouseDoes_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < grids().size(); ++i)
        QTest::addRow("%s", grids()[i].name) << int(i);
}

void GridKeysTest::keysDoWhatTheMouseDoes()
{
    QFETCH(int, row);
    const Grid &g = grids()[static_cast<std::size_t>(row)];
    // A double-click starts with a click, which some grids answer by painting their own
    // row: after Return the grid itself is left out, what the double-click did is elsewhere.
    const bool twice = g.key == Qt::Key_Return;

    QString byKeyboard, before;
    Cell keyboardLeft{-1, -1};
    {
        Program p;
        FlexGrid *grid = openAndFill(p, g);
        QVERIFY2(grid, "the window or its grid is not there");
        const Cell target = g.cell(*grid->grid());
        const FlexGridModel &m = *grid->grid();
        QVERIFY2(target.row >= 0 && target.row < m.rows(), "the grid holds no such cell");
        // A row below the first data row; in a one-row strip, a column after the first.
        QVERIFY(target.row > m.fixedRows() || (m.rows() == m.fixedRows() + 1 && target.col > 0));

        grid->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), grid);
        // The first stop is often a header cell, which answers the mouse only.
        if (grid->row() >= 0 && grid->row() < m.fixedRows()) {
            const QString atHeader = everythingShown(p, nullptr);
            QTest::keyClick(grid, g.key);
            QVERIFY2(everythingShown(p, nullptr) == atHeader, "a header cell answered the key");
        }
        for (int step = 0; grid->row() != target.row || grid->col() != target.col; ++step) {
            QVERIFY2(step < 200, "the arrow keys do not reach the cell");
            const int r = grid->row(), c = grid->col();
            QTest::keyClick(grid, r < 0 || r < target.row ? Qt::Key_Down
                                  : r > target.row        ? Qt::Key_Up
                                  : c < target.col        ? Qt::Key_Right
                                                          : Qt::Key_Left);
        }
        before = everythingShown(p, twice ? grid : nullptr);
        QTest::keyClick(grid, g.key);
        QCoreApplication::processEvents();
        byKeyboard = everythingShown(p, twice ? grid : nullptr);
        QVERIFY2(byKeyboard != before, "the key did nothing");
        // The keyboard goes on from where it was.
        QCOMPARE(QApplication::focusWidget(), grid);
        keyboardLeft = {grid->row(), grid->col()};
    }

    Program p;
    FlexGrid *grid = openAndFill(p, g);
    QVERIFY(grid);
    const Cell target = g.cell(*grid->grid());
    const QModelIndex index = grid->grid()->index(target.row, target.col);
    grid->scrollTo(index);
    QCoreApplication::processEvents();
    const QPoint centre = grid->viewport()->mapTo(grid, grid->visualRect(index).center());
    // A cell of the frozen band is clicked on the pane that shows it.
    QWidget *under = grid->childAt(centre);
    QVERIFY(under);
    const QPoint pos = under->mapFrom(grid, centre);
    QTest::mouseClick(under, Qt::LeftButton, {}, pos);
    if (twice) {
        QTest::mouseDClick(under, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(under, Qt::LeftButton, {}, pos);
    }
    QCoreApplication::processEvents();
    const QString byMouse = everythingShown(p, twice ? grid : nullptr);
    QVERIFY2(byMouse != before, "the mouse did nothing either");
    QVERIFY2(byKeyboard == byMouse, qPrintable(firstDifference(byKeyboard, byMouse)));
    QCOMPARE(keyboardLeft.row, grid->row());
    QCOMPARE(keyboardLeft.col, grid->col());
}

QTEST_MAIN(GridKeysTest)
#include "GridKeysTest.moc"
