// The grid control: frozen header band, scrolling, widths, hidden columns, merged
// cells, flood bars as drawn, the drop-down editor and the accessible name.
#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

#include <array>
#include <optional>
#include <vector>

#include "tests/support/ScreenReader.h"

using qv::FlexGrid;
using qv::FlexGridAccessible;
using qv::FlexGridModel;

namespace {
// A shown grid of rows x cols with one header row and one fixed column.
void fill(FlexGrid &g, int rows, int cols)
{
    FlexGridModel *m = g.grid();
    FlexGridModel::Batch batch(*m);
    m->setCols(cols);
    m->setRows(rows);
    m->setFixedCols(1);
    for (int c = 0; c < cols; ++c)
        m->setText(0, c, QStringLiteral("H%1").arg(c));
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m->setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
}

// What a screen reader was told: the event, the object that sent it and the name of
// what it speaks of.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    QString name;
};

QImage grab(FlexGrid &g)
{
    QCoreApplication::processEvents();
    return g.grab().toImage();
}
}  // namespace

class FlexGridTest : public QObject {
    Q_OBJECT
private slots:
    // A screen reader never says a grid's control name: the grid is said by the name
    // given to it, else by the title of the group box it stands in.
    void aGridIsNotSaidByItsControlName()
    {
        const auto spoken = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        FlexGrid a(nullptr, QStringLiteral("Fg1"));
        QCOMPARE(spoken(&a), QString());
        a.setObjectName(QStringLiteral("Fg_ZZ"));
        QCOMPARE(spoken(&a), QString());
        a.setAccessibleName(QStringLiteral("Elenco delle previsioni"));
        QCOMPARE(spoken(&a), QStringLiteral("Elenco delle previsioni"));
        QGroupBox box(QStringLiteral("Ruote gioco"));
        auto *b = new FlexGrid(&box, QStringLiteral("FgRG"));
        QCOMPARE(spoken(b), QStringLiteral("Ruote gioco"));
    }

    // A screen reader sees one named table whatever the grid holds: its cells and its
    // frozen panes are not children to announce, the current cell is its value, and
    // filling or moving through the grid with the accessibility bus on stays quiet.
    void accessibleTreeStaysSmallOnALargeGrid()
    {
        FlexGrid g(nullptr, QStringLiteral("FgDB"));
        g.setAccessibleName(QStringLiteral("Elenco estrazioni"));
        g.resize(400, 300);
        fill(g, 10000, 13);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.setFocus();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        SCREEN_READER_ON();
        fill(g, 9999, 13);
        g.setCurrentCell(3, 2);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.grid()->index(4, 3)).center());

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&g);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Elenco estrazioni"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("riga 4, colonna 3: 4.3"));
        QCOMPARE(iface->childCount(), 0);
        QVERIFY(!iface->child(0));
        for (QTableView *pane : {g.frozenRowsPane(), g.frozenColsPane(), g.frozenCornerPane()})
            QCOMPARE(QAccessible::queryAccessibleInterface(pane)->childCount(), 0);
    }

    // An arrow key is heard once, from the grid, naming the cell it moved to: the frozen
    // panes share the grid's current cell and selection but say nothing of them, no event
    // of theirs (nor a warning about one) reaches a screen reader, whether the move
    // scrolls or not or the band changes, and a grid of whole rows names the cells its
    // selection gains.
    void aMoveIsAnnouncedOnceAsTheNewCell()
    {
        SCREEN_READER_ON();
        static std::vector<Heard> heard;
        static QStringList warnings;
        QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            QAccessibleInterface *iface = e->accessibleInterface();
            heard.push_back({e->type(), e->object(), iface ? iface->text(QAccessible::Name) : QString()});
        });
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    warnings << text;
            });
        const auto restore = qScopeGuard([previous] {
            qInstallMessageHandler(previous);
            QAccessible::installUpdateHandler(nullptr);
        });

        const struct {
            QAbstractItemView::SelectionMode mode;
            QAbstractItemView::SelectionBehavior behavior;
        } kinds[] = {
            {QAbstractItemView::NoSelection, QAbstractItemView::SelectItems},
            {QAbstractItemView::SingleSelection, QAbstractItemView::SelectRows},
        };
        const QRegularExpression aCell(QStringLiteral("^\\d+\\.\\d+$"));
        for (const auto &k : kinds) {
            FlexGrid g(nullptr, QStringLiteral("fg2"));
            fill(g, 60, 12);
            g.setSelectionMode(k.mode);
            g.setSelectionBehavior(k.behavior);
            g.resize(300, 200);
            g.show();
            QVERIFY(QTest::qWaitForWindowExposed(&g));
            g.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&g));
            g.setFocus();
            g.setCurrentCell(2, 2);
            const QList<QWidget *> panes{g.frozenRowsPane(), g.frozenColsPane(), g.frozenCornerPane()};
            for (QWidget *pane : panes)
                QVERIFY(pane->isVisible());
            const auto inAPane = [&panes](QObject *o) {
                for (; o; o = o->parent())
                    if (panes.contains(o))
                        return true;
                return false;
            };
            // The band of fixed columns going and coming back.
            heard.clear();
            for (int fixedCols : {0, 1}) {
                g.grid()->setFixedCols(fixedCols);
                g.flushLayout();
            }
            // A model change goes only to an object's table interface, which a pane has not.
            for (const Heard &h : heard)
                QVERIFY2(h.type == QAccessible::TableModelChanged || !inAPane(h.object),
                         "an event of a frozen pane while the band changes");
            int selections = 0;
            // Down and Right stay in sight, PageDown and End scroll the body under the panes.
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up}) {
                heard.clear();
                warnings.clear();
                QTest::keyClick(&g, key);
                const QString cell = g.grid()->text(g.row(), g.col());
                QStringList focus;
                for (const Heard &h : heard) {
                    QVERIFY2(!inAPane(h.object), qPrintable(cell + QStringLiteral(": an event of a frozen pane")));
                    if (h.type == QAccessible::Focus)
                        focus << h.name;
                    if (h.type == QAccessible::SelectionAdd || h.type == QAccessible::SelectionRemove) {
                        ++selections;
                        QVERIFY2(aCell.match(h.name).hasMatch(), qPrintable(cell + QStringLiteral(": ") + h.name));
                    }
                }
                QCOMPARE(focus, QStringList{cell});
                QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
            }
            QCOMPARE(selections > 0, k.mode != QAbstractItemView::NoSelection);
        }
    }

    // Tab into a grid is heard once, as the grid: whether the grid had no current cell yet
    // (the focus then sets its first one, a header) or kept one from before. The next
    // arrow key is heard as the cell it reaches.
    void tabbingIntoAGridIsHeardOnce()
    {
        SCREEN_READER_ON();
        static QList<QPair<QObject *, QString>> focus;
        QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            if (e->type() == QAccessible::Focus)
                focus.append({e->object(), e->accessibleInterface()->text(QAccessible::Name)});
        });
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
        for (const bool keptACell : {false, true}) {
            QWidget window;
            auto *before = new QLineEdit(&window);
            auto *g = new FlexGrid(&window, QStringLiteral("Fg1"));
            g->setAccessibleName(QStringLiteral("Sortiti col 90"));
            fill(*g, 5, 3);
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(before);
            layout->addWidget(g);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            if (keptACell)
                g->setCurrentCell(2, 1);
            before->setFocus(Qt::OtherFocusReason);
            focus.clear();
            QTest::keyClick(before, Qt::Key_Tab);
            QVERIFY(g->hasFocus());
            QCOMPARE(focus, (QList<QPair<QObject *, QString>>{{g, QStringLiteral("Sortiti col 90")}}));
            focus.clear();
            QTest::keyClick(g, Qt::Key_Down);
            QCOMPARE(focus.size(), 1);
            QCOMPARE(focus.first().second, g->grid()->text(g->row(), g->col()));
        }
    }

    // The cells are read through the table interface, on demand and always from the
    // model: counts, header cells and descriptions, a cell's text and role, the current
    // cell, a text written after the cell was asked for, and a cell the grid lost.
    // Frozen header cells stay in sight while the body scrolls: a screen reader is told
    // where they are drawn, not where the scrolled main view would have them.
    void headerCellsStayInSightWhenTheGridScrolls()
    {
        FlexGrid g(nullptr, QStringLiteral("FgT"));
        fill(g, 200, 3);
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        SCREEN_READER_ON();
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());

        const QRect shown(g.mapToGlobal(QPoint(0, 0)), g.size());
        for (const auto &[row, col] : {std::pair{0, 1}, std::pair{199, 0}, std::pair{0, 0}}) {
            QAccessibleInterface *cell = FlexGridAccessible::cellOf(&g, g.grid()->index(row, col));
            QVERIFY2(!cell->state().offscreen, qPrintable(cell->text(QAccessible::Name)));
            QVERIFY2(shown.contains(cell->rect().center()), qPrintable(cell->text(QAccessible::Name)));
        }
        QVERIFY(FlexGridAccessible::cellOf(&g, g.grid()->index(1, 1))->state().offscreen);
    }

    // The header row is the table's column headers, read without the blanks that pad
    // them, and not a row of the table: its row 0 is the first row below the headers.
    void tableInterfaceReadsTheGridFromItsModel()
    {
        FlexGrid g(nullptr, QStringLiteral("FgT"));
        fill(g, 4, 3);
        g.grid()->setText(0, 1, QStringLiteral("  H1   "));
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        SCREEN_READER_ON();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&g);
        QAccessibleTableInterface *table = iface->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->columnDescription(1), QStringLiteral("H1"));
        QCOMPARE(table->columnDescription(2), QStringLiteral("H2"));
        QCOMPARE(table->rowDescription(0), QStringLiteral("1.0"));
        QCOMPARE(table->rowDescription(2), QStringLiteral("3.0"));
        QCOMPARE(iface->childCount(), 0);

        const struct {
            int row, col;
            const char *text;
            QAccessible::Role role;
            const char *columnHeader;
            const char *rowHeader;  // nullptr: the cell has none
        } cases[] = {
            {0, 0, "1.0", QAccessible::RowHeader, "H0", nullptr},
            {0, 2, "1.2", QAccessible::Cell, "H2", "1.0"},
            {1, 1, "2.1", QAccessible::Cell, "H1", "2.0"},
            {2, 2, "3.2", QAccessible::Cell, "H2", "3.0"},
        };
        for (const auto &k : cases) {
            QAccessibleInterface *cell = table->cellAt(k.row, k.col);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(k.text));
            QCOMPARE(cell->role(), k.role);
            QCOMPARE(cell->parent(), iface);
            QCOMPARE(table->cellAt(k.row, k.col), cell);
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            QCOMPARE(place->rowIndex(), k.row);
            QCOMPARE(place->columnIndex(), k.col);
            const QList<QAccessibleInterface *> columnHeaders = place->columnHeaderCells();
            const QList<QAccessibleInterface *> rowHeaders = place->rowHeaderCells();
            QCOMPARE(columnHeaders.size(), 1);
            QCOMPARE(rowHeaders.size(), k.rowHeader ? 1 : 0);
            QAccessibleInterface *header = columnHeaders.first();
            QCOMPARE(header->text(QAccessible::Name), QString::fromLatin1(k.columnHeader));
            QCOMPARE(header->role(), QAccessible::ColumnHeader);
            QCOMPARE(header->parent(), iface);
            // A header has no place among the rows to tell.
            QVERIFY(!header->tableCellInterface());
            if (k.rowHeader)
                QCOMPARE(rowHeaders.first()->text(QAccessible::Name), QString::fromLatin1(k.rowHeader));
        }
        for (auto [r, c] : {std::pair{3, 0}, {0, 3}, {-1, 0}})
            QVERIFY(!table->cellAt(r, c));

        g.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.setFocus();
        g.setCurrentCell(3, 1);
        QAccessibleInterface *current = iface->focusChild();
        QVERIFY(current);
        QCOMPARE(current, table->cellAt(2, 1));
        QCOMPARE(current->text(QAccessible::Name), QStringLiteral("3.1"));
        QVERIFY(current->state().focused);
        QVERIFY(!table->cellAt(1, 1)->state().focused);
        // The keyboard may stop on a header: the focus is then on the header itself.
        g.setCurrentCell(0, 1);
        QCOMPARE(iface->focusChild(), table->cellAt(0, 1)->tableCellInterface()->columnHeaderCells().first());
        QVERIFY(iface->focusChild()->state().focused);

        // A cell says how its grid selects: a cell at a time, a range, or nothing.
        const QAbstractItemView::SelectionMode shown = g.selectionMode();
        for (auto [mode, selectable, range] : {std::tuple{QAbstractItemView::SingleSelection, true, false},
                                               {QAbstractItemView::ExtendedSelection, true, true},
                                               {QAbstractItemView::NoSelection, false, false}}) {
            g.setSelectionMode(mode);
            const QAccessible::State state = table->cellAt(1, 1)->state();
            QCOMPARE(bool(state.selectable), selectable);
            QCOMPARE(bool(state.extSelectable), range);
            QVERIFY(!state.multiSelectable);
        }
        g.setSelectionMode(shown);

        QAccessibleInterface *cell = table->cellAt(1, 1);
        g.grid()->setText(2, 1, QStringLiteral("nuovo"));
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("nuovo"));
        const QAccessible::Id gone = QAccessible::uniqueId(cell);
        g.grid()->setRows(2);
        QCOMPARE(table->rowCount(), 1);
        QVERIFY(!table->cellAt(1, 1));
        QVERIFY(table->cellAt(0, 1));
        // A cell the grid no longer has is let go, not kept for a screen reader to reach.
        QVERIFY(!QAccessible::accessibleInterface(gone));
    }

    // Cells that are choices: Space and Return on one click it as the mouse does, while
    // a held or a modified key does nothing, and Space on a cell that is no choice clicks
    // it without turning anything; the current choice shows a focus frame after keyboard use. A screen reader
    // reads a choice as checkable and checked or not, and hears each choice that turns
    // when its owner repaints it, but no repaint that turns nothing.
    void choiceCellsTurnFromTheKeyboardAndAreHeard()
    {
        FlexGrid g(nullptr, QStringLiteral("FgC"));
        fill(g, 3, 4);
        std::array<bool, 4> chosen{};  // row 1, columns 1..3 are the choices
        g.setChoiceCells([&chosen](int r, int c) -> std::optional<bool> {
            if (r != 1 || c < 1)
                return std::nullopt;
            return chosen[static_cast<std::size_t>(c)];
        });
        const auto paint = [&g, &chosen](int c) { g.grid()->setBackColor(1, c, chosen[c] ? Qt::green : Qt::white); };
        QList<std::pair<int, int>> clicks;
        connect(&g, &FlexGrid::cellClicked, &g, [&](int r, int c) {
            clicks.append({r, c});
            if (g.choiceAt(r, c)) {
                chosen[static_cast<std::size_t>(c)] = !chosen[static_cast<std::size_t>(c)];
                paint(c);
            }
        });
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.setFocus();

        const struct {
            int row, col;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            bool autoRepeat;
            bool clicks;
        } keys[] = {
            {1, 2, Qt::Key_Space, Qt::NoModifier, false, true},
            {1, 2, Qt::Key_Return, Qt::NoModifier, false, true},
            {1, 3, Qt::Key_Enter, Qt::KeypadModifier, false, true},
            {1, 3, Qt::Key_Space, Qt::ControlModifier, false, false},
            {1, 3, Qt::Key_Space, Qt::NoModifier, true, false},
            {2, 2, Qt::Key_Space, Qt::NoModifier, false, true},
            {1, 0, Qt::Key_Return, Qt::NoModifier, false, false},
        };
        for (const auto &k : keys) {
            g.setCurrentCell(k.row, k.col);
            clicks.clear();
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString(), k.autoRepeat);
            QApplication::sendEvent(&g, &press);
            const QList<std::pair<int, int>> expected =
                k.clicks ? QList<std::pair<int, int>>{{k.row, k.col}} : QList<std::pair<int, int>>{};
            QCOMPARE(clicks, expected);
        }
        QCOMPARE(chosen, (std::array<bool, 4>{false, false, false, true}));

        // Once the keyboard moved the focus, and not before, the current choice wears a
        // frame; another choice, or a current cell that is no choice, does not.
        const QColor frame = g.palette().color(QPalette::Active, QPalette::Highlight);
        const auto leftEdge = [&g](int r, int c) {
            const QRect cell = g.visualRect(g.grid()->index(r, c));
            return g.viewport()->grab().toImage().pixelColor(cell.left(), cell.center().y());
        };
        g.setCurrentCell(1, 2);
        QVERIFY(leftEdge(1, 2) != frame);
        g.window()->setAttribute(Qt::WA_KeyboardFocusChange);
        QCOMPARE(leftEdge(1, 2), frame);
        QVERIFY(leftEdge(1, 3) != frame);
        g.setCurrentCell(2, 2);
        QVERIFY(leftEdge(2, 2) != frame);

        SCREEN_READER_ON();
        static QList<std::pair<int, int>> turned;
        QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            if (e->type() != QAccessible::StateChanged)
                return;
            QAccessibleTableCellInterface *cell = e->accessibleInterface()->tableCellInterface();
            QVERIFY(cell);
            QVERIFY(static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().checked);
            turned.append({cell->rowIndex(), cell->columnIndex()});
        });
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
        // Model row 1, the choices, is the table's row 0.
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&g)->tableInterface();
        QVERIFY(table->cellAt(0, 3)->state().checkable);
        QVERIFY(table->cellAt(0, 3)->state().checked);
        QVERIFY(table->cellAt(0, 2)->state().checkable);
        QVERIFY(!table->cellAt(0, 2)->state().checked);
        QVERIFY(!table->cellAt(1, 2)->state().checkable);

        g.setCurrentCell(1, 1);
        QTest::keyClick(&g, Qt::Key_Space);
        QCOMPARE(turned, (QList<std::pair<int, int>>{{0, 1}}));
        QVERIFY(table->cellAt(0, 1)->state().checked);
        turned.clear();
        paint(2);
        g.grid()->setBackColor(2, 2, Qt::green);
        QVERIFY(turned.isEmpty());
        // Two choices turned and painted at once are both heard.
        chosen = {false, false, true, false};
        g.grid()->setBackColor(1, 1, 1, 3, Qt::yellow);
        QCOMPARE(turned, (QList<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}}));
    }

    // On a cell that is no choice, Space is a click and Return or keypad Enter a double-click
    // of the current cell, which is what every grid that answers the mouse listens to; a
    // held or modified key, a header cell and a grid without a current cell give nothing,
    // and a choice cell is clicked by both keys.
    void plainCellsAreClickedAndDoubleClickedFromTheKeyboard()
    {
        FlexGrid g;
        fill(g, 5, 4);
        g.setChoiceCells([](int r, int c) -> std::optional<bool> {
            return r == 4 && c == 3 ? std::optional<bool>(false) : std::nullopt;
        });
        QStringList heard;
        connect(&g, &FlexGrid::cellClicked, &g,
                [&heard](int r, int c) { heard << QStringLiteral("click %1,%2").arg(r).arg(c); });
        connect(&g, &FlexGrid::cellDoubleClicked, &g,
                [&heard](int r, int c) { heard << QStringLiteral("double %1,%2").arg(r).arg(c); });
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.setFocus();

        const struct {
            int row, col;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            bool autoRepeat;
            const char *heard;
        } keys[] = {
            {2, 1, Qt::Key_Space, Qt::NoModifier, false, "click 2,1"},
            {3, 2, Qt::Key_Return, Qt::NoModifier, false, "double 3,2"},
            {1, 3, Qt::Key_Enter, Qt::KeypadModifier, false, "double 1,3"},
            {3, 2, Qt::Key_Space, Qt::KeypadModifier, false, "click 3,2"},
            {2, 1, Qt::Key_Space, Qt::ControlModifier, false, ""},
            {2, 1, Qt::Key_Return, Qt::ShiftModifier, false, ""},
            {2, 1, Qt::Key_Return, Qt::AltModifier, false, ""},
            {2, 1, Qt::Key_Space, Qt::NoModifier, true, ""},
            {2, 1, Qt::Key_Return, Qt::NoModifier, true, ""},
            {2, 1, Qt::Key_Tab, Qt::NoModifier, false, ""},
            {4, 3, Qt::Key_Return, Qt::NoModifier, false, "click 4,3"},
            {2, 0, Qt::Key_Space, Qt::NoModifier, false, "click 2,0"},
            {0, 2, Qt::Key_Space, Qt::NoModifier, false, ""},
            {0, 1, Qt::Key_Return, Qt::NoModifier, false, ""},
            {-1, -1, Qt::Key_Space, Qt::NoModifier, false, ""},
            {-1, -1, Qt::Key_Return, Qt::NoModifier, false, ""},
        };
        for (const auto &k : keys) {
            g.setCurrentCell(k.row, k.col);
            QCOMPARE(g.row(), k.row);
            heard.clear();
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString(), k.autoRepeat);
            QApplication::sendEvent(&g, &press);
            QCOMPARE(heard.join(QLatin1Char(';')), QString::fromLatin1(k.heard));
        }
    }

    // On an editable cell Return opens the drop-down as a double-click does, and Space
    // only clicks; the Return that the open drop-down lets through is no second double-click.
    void returnOnAnEditableCellOpensItsDropDown()
    {
        FlexGrid g;
        fill(g, 4, 3);
        g.grid()->setColEditable(1, {u" "_qs, u"1"_qs, u"2"_qs});
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.setFocus();
        QSignalSpy clicks(&g, &FlexGrid::cellClicked);
        QSignalSpy doubles(&g, &FlexGrid::cellDoubleClicked);
        g.setCurrentCell(2, 1);

        QTest::keyClick(&g, Qt::Key_Space);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!g.findChild<QComboBox *>());
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles.at(0), (QList<QVariant>{2, 1}));
        auto *combo = g.findChild<QComboBox *>();
        QVERIFY(combo);
        QVERIFY(combo->isVisible());
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(clicks.count(), 1);
    }

    // Frozen rows head the columns and frozen columns head the rows, each band by its own
    // count: one header row over two fixed columns, and two header rows over none. The
    // cells of each band are read, placed and drawn as that band's, also where the
    // body has scrolled under it, and the current cell follows the arrow keys.
    void tableInterfaceTellsTheBandsApart_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::newRow("1 header row, 2 fixed columns") << 1 << 2;
        QTest::newRow("2 header rows, no fixed column") << 2 << 0;
    }
    void tableInterfaceTellsTheBandsApart()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        const int rows = 40, cols = 9;
        FlexGrid g(nullptr, QStringLiteral("FgB"));
        {
            FlexGridModel *m = g.grid();
            FlexGridModel::Batch batch(*m);
            m->setCols(cols);
            m->setRows(rows);
            m->setFixedRows(fixedRows);
            m->setFixedCols(fixedCols);
            for (int c = 0; c < cols; ++c)
                m->setColWidthTwips(c, 1200);  // 80 pixels: the body scrolls sideways under the band
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    m->setText(r, c,
                               r < fixedRows ? QStringLiteral("H%1.%2").arg(r).arg(c)
                                             : QStringLiteral("%1.%2").arg(r).arg(c));
        }
        g.resize(260, 180);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        SCREEN_READER_ON();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&g);
        QAccessibleTableInterface *table = iface->tableInterface();
        QCOMPARE(table->rowCount(), rows - fixedRows);
        QCOMPARE(table->columnCount(), cols);

        // A column is described by its header rows, a row by its fixed cells.
        const auto headersOf = [fixedRows](int c) {
            QStringList t;
            for (int r = 0; r < fixedRows; ++r)
                t << QStringLiteral("H%1.%2").arg(r).arg(c);
            return t;
        };
        const auto fixedOf = [fixedCols](int r) {
            QStringList t;
            for (int c = 0; c < fixedCols; ++c)
                t << QStringLiteral("%1.%2").arg(r).arg(c);
            return t;
        };
        QCOMPARE(table->columnDescription(cols - 1), headersOf(cols - 1).join(u' '));
        QCOMPARE(table->columnDescription(0), headersOf(0).join(u' '));
        QCOMPARE(table->rowDescription(rows - 1 - fixedRows), fixedOf(rows - 1).join(u' '));

        // The body scrolled to its far corner: the bands stay where they are drawn.
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QRect shown(g.mapToGlobal(QPoint(0, 0)), g.size());
        const auto names = [](const QList<QAccessibleInterface *> &cells) {
            QStringList t;
            for (QAccessibleInterface *c : cells)
                t << c->text(QAccessible::Name);
            return t;
        };
        // Corners of the grid, the cells of each band beside the body and the band's own
        // last cells (places of the model); in sight are the bands' cells on the far row and
        // column, and the body's far corner. A header cell is reached as a header of its column.
        const std::pair<int, int> places[] = {{0, 0},
                                              {0, cols - 1},
                                              {rows - 1, 0},
                                              {rows - 1, cols - 1},
                                              {fixedRows - 1, fixedCols},
                                              {fixedRows, fixedCols - 1},
                                              {rows - 1, fixedCols - 1},
                                              {fixedRows - 1, cols - 1}};
        for (const auto &[row, col] : places) {
            if (row < 0 || col < 0)
                continue;
            const QString where = QStringLiteral("%1,%2").arg(row).arg(col);
            const bool headerRow = row < fixedRows, headerCol = col < fixedCols;
            QAccessibleInterface *cell =
                headerRow ? table->cellAt(0, col)->tableCellInterface()->columnHeaderCells().value(row)
                          : table->cellAt(row - fixedRows, col);
            QVERIFY2(cell, qPrintable(where));
            QCOMPARE(FlexGridAccessible::cellOf(&g, g.grid()->index(row, col)), cell);
            QCOMPARE(cell->text(QAccessible::Name), g.grid()->text(row, col));
            QCOMPARE(cell->role(), headerRow   ? QAccessible::ColumnHeader
                                   : headerCol ? QAccessible::RowHeader
                                               : QAccessible::Cell);
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            QCOMPARE(place == nullptr, headerRow);
            if (place) {
                QCOMPARE(place->rowIndex(), row - fixedRows);
                QCOMPARE(names(place->columnHeaderCells()), headersOf(col));
                QCOMPARE(names(place->rowHeaderCells()), headerCol ? QStringList() : fixedOf(row));
            }
            const bool inSight = (headerRow || row == rows - 1) && (headerCol || col == cols - 1);
            QVERIFY2(cell->state().offscreen == !inSight, qPrintable(where));
            if (inSight)
                QVERIFY2(shown.contains(cell->rect().center()), qPrintable(where));
        }
        QVERIFY(table->cellAt(0, fixedCols)->state().offscreen);

        // The current cell as the arrow keys move it from the first body cell.
        g.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.setFocus();
        g.setCurrentCell(fixedRows, fixedCols);
        const struct {
            Qt::Key key;
            int row, col;
        } moves[] = {{Qt::Key_Right, fixedRows, fixedCols + 1},
                     {Qt::Key_Down, fixedRows + 1, fixedCols + 1},
                     {Qt::Key_Down, fixedRows + 2, fixedCols + 1}};
        for (const auto &k : moves) {
            QTest::keyClick(&g, k.key);
            const QString text = QStringLiteral("%1.%2").arg(k.row).arg(k.col);
            QAccessibleInterface *current = iface->focusChild();
            QVERIFY(current);
            QCOMPARE(current, table->cellAt(k.row - fixedRows, k.col));
            QCOMPARE(current->text(QAccessible::Name), text);
            QVERIFY(current->state().focused);
            QCOMPARE(iface->text(QAccessible::Value),
                     QStringLiteral("riga %1, colonna %2: %3").arg(k.row).arg(k.col).arg(text));
        }
        QVERIFY(!table->cellAt(1, fixedCols + 1)->state().focused);
    }

    // A screen reader selects rows and columns only as the grid itself lets the user:
    // not at all in a grid without selection, never a column in a grid of whole rows.
    void tableInterfaceSelectsAsTheGridAllows()
    {
        const struct {
            QAbstractItemView::SelectionMode mode;
            QAbstractItemView::SelectionBehavior behavior;
            bool row, column;  // whether selectRow(2) and selectColumn(1) are done
            int cells;         // cells below the header row selected after both
        } cases[] = {
            {QAbstractItemView::NoSelection, QAbstractItemView::SelectItems, false, false, 0},
            {QAbstractItemView::ExtendedSelection, QAbstractItemView::SelectItems, true, true, 5},
            {QAbstractItemView::ExtendedSelection, QAbstractItemView::SelectRows, true, false, 3},
            {QAbstractItemView::SingleSelection, QAbstractItemView::SelectItems, false, false, 0},
        };
        SCREEN_READER_ON();
        for (const auto &k : cases) {
            FlexGrid g(nullptr, QStringLiteral("FgS"));
            fill(g, 4, 3);
            g.setSelectionMode(k.mode);
            g.setSelectionBehavior(k.behavior);
            QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&g)->tableInterface();

            QCOMPARE(table->selectRow(2), k.row);
            QCOMPARE(table->isRowSelected(2), k.row);
            QCOMPARE(table->selectedRows(), k.row ? QList<int>{2} : QList<int>{});
            QCOMPARE(table->selectedCellCount(), k.row ? 3 : 0);
            QCOMPARE(table->cellAt(2, 1)->tableCellInterface()->isSelected(), k.row);
            QCOMPARE(table->cellAt(2, 1)->state().selected, k.row);
            QVERIFY(!table->cellAt(1, 1)->tableCellInterface()->isSelected());

            QCOMPARE(table->selectColumn(1), k.column);
            QCOMPARE(table->selectedColumns(), k.column ? QList<int>{1} : QList<int>{});
            QCOMPARE(table->selectedCellCount(), k.cells);

            QCOMPARE(table->unselectRow(2), k.mode != QAbstractItemView::NoSelection);
            QVERIFY(!table->isRowSelected(2));
        }

        // The first and the last row and column are taken and given back, one past either end is not.
        FlexGrid g(nullptr, QStringLiteral("FgS"));
        fill(g, 4, 3);
        g.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&g)->tableInterface();
        const int rows = table->rowCount(), cols = table->columnCount();
        for (const auto &[index, count] : {std::pair{-1, 0}, {0, 1}, {rows - 1, 1}, {rows, 0}}) {
            QCOMPARE(table->selectRow(index), count > 0);
            QCOMPARE(table->selectedRows().size(), count);
            QCOMPARE(table->unselectRow(index), count > 0);
            QCOMPARE(table->selectedRows().size(), 0);
        }
        for (const auto &[index, count] : {std::pair{-1, 0}, {0, 1}, {cols - 1, 1}, {cols, 0}}) {
            QCOMPARE(table->selectColumn(index), count > 0);
            QCOMPARE(table->selectedColumns().size(), count);
            QCOMPARE(table->unselectColumn(index), count > 0);
            QCOMPARE(table->selectedColumns().size(), 0);
        }

        // A grid of one row below its header, or of one column, has that one to take and
        // give back; a grid with only its header row, or without rows or columns, has none.
        const struct {
            int rows, cols;
            bool cells;
        } shapes[] = {{2, 3, true}, {4, 1, true}, {1, 3, false}, {0, 3, false}, {4, 0, false}};
        for (const auto &shape : shapes) {
            FlexGrid one(nullptr, QStringLiteral("FgS"));
            fill(one, shape.rows, shape.cols);
            one.setSelectionMode(QAbstractItemView::ExtendedSelection);
            QAccessibleTableInterface *t = QAccessible::queryAccessibleInterface(&one)->tableInterface();
            const bool cells = shape.cells;
            QCOMPARE(t->selectRow(0), cells);
            QCOMPARE(t->unselectRow(0), cells);
            QCOMPARE(t->selectedRows().size(), 0);
            QCOMPARE(t->selectColumn(0), cells);
            QCOMPARE(t->unselectColumn(0), cells);
            QCOMPARE(t->selectedColumns().size(), 0);
        }
    }

    // A designed width is a minimum: a column widens to its widest text (one long
    // number far down a long grid included), a wide enough column keeps its width, and
    // neither a text merged across columns nor a column of width 0 widens anything.
    void columnsWidenToTheirWidestText()
    {
        FlexGrid g;
        FlexGridModel *m = g.grid();
        {
            FlexGridModel::Batch batch(*m);
            m->setCols(5);
            m->setRows(5001);
            for (int r = 1; r < 5001; ++r)
                m->setNumber(r, 0, r % 90 + 1);
            m->setNumber(4321, 0, 1234567);
            m->setText(0, 1, QStringLiteral("Positivi"));
            m->setNumber(7, 2, 987654321);
            m->setText(0, 3, QStringLiteral("Una didascalia lunga su due colonne"));
            m->setText(0, 4, QStringLiteral("Una didascalia lunga su due colonne"));
            m->setMergeRow(0, true);
            m->setNumber(3, 3, 1);
            m->setNumber(1, 3, 44444);  // right under the merged caption, a text of its own
            for (int c = 0; c < 5; ++c)
                m->setColWidthTwips(c, 300);  // 20 pixels
            m->setColWidthTwips(1, 3000);     // 200 pixels
            m->setColWidthTwips(2, 0);
        }
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.flushLayout();
        const QFontMetrics fm(g.font());
        QVERIFY(g.columnWidth(0) >= fm.horizontalAdvance(QStringLiteral("1234567")) + 6);
        QCOMPARE(g.columnWidth(1), 200);
        QCOMPARE(g.columnWidth(2), 0);
        QVERIFY(g.columnWidth(3) >= fm.horizontalAdvance(QStringLiteral("44444")) + 6);
        QVERIFY(g.columnWidth(3) < fm.horizontalAdvance(QStringLiteral("Una didascalia lunga")));
        QCOMPARE(g.columnWidth(4), 20);

        m->setNumber(9, 4, 123456);  // a later, wider value widens its column too
        QCoreApplication::processEvents();
        QVERIFY(g.columnWidth(4) >= fm.horizontalAdvance(QStringLiteral("123456")) + 6);
    }

    void headerAndFixedColumnStayWhileDataScrolls()
    {
        FlexGrid g;
        g.resize(300, 200);
        fill(g, 10000, 13);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.setTopRow(5000);
        QCOMPARE(g.topRow(), 5000);
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QCOMPARE(g.columnAt(g.viewport()->width() - 2), 12);
        // The panes sit at the top-left of the viewport and show the fixed band.
        QTableView *top = g.frozenRowsPane(), *left = g.frozenColsPane();
        QVERIFY(top->isVisible() && left->isVisible() && g.frozenCornerPane()->isVisible());
        QCOMPARE(top->height(), g.fixedRowsHeight());
        QCOMPARE(left->width(), g.fixedColsWidth());
        QCOMPARE(top->rowAt(1), 0);
        QCOMPARE(left->columnAt(1), 0);
        QCOMPARE(left->rowAt(g.fixedRowsHeight() + 1), 5000);  // rows stay aligned with the data
        QCOMPARE(top->columnAt(g.fixedColsWidth() + 1), g.columnAt(g.fixedColsWidth() + 1));
        // What the user sees at the top-left: the header row over the data, the fixed column beside it.
        QCOMPARE(g.childAt(g.viewport()->pos() + QPoint(g.fixedColsWidth() + 5, 3))->parentWidget(), top);
        QCOMPARE(g.childAt(g.viewport()->pos() + QPoint(3, g.fixedRowsHeight() + 5))->parentWidget(), left);
        // A data cell brought into view never ends up under the header band.
        g.setCurrentCell(4000, 5);
        QCOMPARE(g.topRow(), 4000);
        // Clicking the header band moves nothing.
        const int before = g.verticalScrollBar()->value();
        QSignalSpy clicked(&g, &FlexGrid::cellClicked);
        const int col = top->columnAt(g.fixedColsWidth() + 5);
        QVERIFY(col > 0);
        // Click where the column was found: its centre may lie under the fixed column.
        QTest::mouseClick(top->viewport(), Qt::LeftButton, {},
                          QPoint(g.fixedColsWidth() + 5, top->visualRect(top->model()->index(0, col)).center().y()));
        QCOMPARE(g.verticalScrollBar()->value(), before);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 0);
        QCOMPARE(clicked.at(0).at(1).toInt(), col);
    }

    void topRowAskedBeforeShowIsDoneWhenShown()
    {
        FlexGrid g;
        g.resize(300, 200);
        fill(g, 300, 4);
        g.setTopRow(299);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // As far as the grid can scroll: the last row is in sight at the bottom.
        QCOMPARE(g.verticalScrollBar()->value(), g.verticalScrollBar()->maximum());
        QVERIFY(g.rowViewportPosition(299) + g.rowHeight(299) <= g.viewport()->height());
    }

    void widthsHiddenColumnsAndHeaderFit()
    {
        FlexGrid g;
        fill(g, 5, 4);
        FlexGridModel *m = g.grid();
        m->setColWidthTwips(1, 1500);
        m->setColHidden(2, true);
        m->setRowHidden(3, true);
        m->setText(0, 3, QStringLiteral("Data Estrazione      "));
        g.flushLayout();
        QCOMPARE(g.columnWidth(1), 100);
        QVERIFY(g.isColumnHidden(2) && g.frozenRowsPane()->isColumnHidden(2));
        QVERIFY(g.isRowHidden(3) && g.frozenColsPane()->isRowHidden(3));
        // A column without a width of its own takes its header's, trailing blanks included.
        QVERIFY(g.columnWidth(3) > g.fontMetrics().horizontalAdvance(QStringLiteral("Data Estrazione")));
        g.autoSizeColumns(0, 0);
        QCOMPARE(g.columnWidth(0), FlexGrid::twipsToPixels(m->colWidthTwips(0)));
        QVERIFY(g.columnWidth(0) >= g.fontMetrics().horizontalAdvance(QStringLiteral("4.0")));
    }

    void mergedTextsAreDrawnAsOneCell()
    {
        FlexGrid g;
        fill(g, 6, 4);
        FlexGridModel *m = g.grid();
        m->setRowTexts(0, {u"N"_qs, u"Ruota"_qs, u"Ruota"_qs, u"Ruota"_qs});
        m->setMergeRow(0, true);
        g.flushLayout();
        QCOMPARE(g.columnSpan(0, 1), 3);
        QCOMPARE(g.frozenRowsPane()->columnSpan(0, 1), 3);
        m->setText(0, 2, QStringLiteral("Altro"));  // the run is re-cut when a text changes
        g.flushLayout();
        QCOMPARE(g.columnSpan(0, 1), 1);
        QCOMPARE(g.columnSpan(0, 3), 1);
    }

    void floodBarFillsItsShareFromTheLeft()
    {
        FlexGrid g;
        g.resize(400, 150);
        FlexGridModel *m = g.grid();
        m->setCols(2);
        m->setRows(2);
        m->setColWidthTwips(1, 3000);  // 200 pixels
        m->setFlood(1, 1, 25, QColor(255, 0, 0));
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QImage img = grab(g);
        const QRect cell = g.visualRect(m->index(1, 1)).translated(g.viewport()->pos());
        const int y = cell.center().y();
        QCOMPARE(QColor(img.pixel(cell.left() + 10, y)), QColor(255, 0, 0));
        QCOMPARE(QColor(img.pixel(cell.left() + cell.width() / 4 - 3, y)), QColor(255, 0, 0));
        QCOMPARE(QColor(img.pixel(cell.left() + cell.width() / 2, y)), QColor(255, 255, 255));
    }

    void choiceColumnIsEditedThroughADropDown()
    {
        FlexGrid g;
        fill(g, 4, 3);
        FlexGridModel *m = g.grid();
        m->setColEditable(1, {u" "_qs, u"1"_qs, u"2"_qs, u"3"_qs});
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy edited(m, &FlexGridModel::cellEdited);
        const QModelIndex cell = m->index(2, 1);
        g.setCurrentIndex(cell);
        g.edit(cell);
        auto *combo = g.findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        combo->setCurrentIndex(3);
        emit combo->activated(3);
        QCOMPARE(m->text(2, 1), QStringLiteral("3"));
        QCOMPARE(edited.count(), 1);
    }
};

QTEST_MAIN(FlexGridTest)
#include "FlexGridTest.moc"
