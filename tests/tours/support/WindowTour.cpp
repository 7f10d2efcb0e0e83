/*
 * Drives a window of the demo program as a user would and keeps the tour as text. The constructor
 * loads the program and opens the first window. Each action (click, choose, type, key, cell click,
 * bar move, page, draw correction) does its one thing and then calls step, which appends a
 * heading, the prompter's messages shown since the last step, and the window's snapshot. The first
 * snapshot after opening or after follow is kept whole; later ones are reduced by changesBetween
 * to what changed, using the longest-common-subsequence walk in edits. matchesStored then compares
 * the collected lines with the stored file, or rewrites it, and reports differences through
 * lineDiff.
 */
#include "tests/tours/support/WindowTour.h"

#include "archive/ArchiveStore.h"
#include "core/DrawLoader.h"
#include "core/gui/ColorLabel.h"
#include "platform/gui/FlexGrid.h"
#include "tests/tours/support/WindowSnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <vector>

namespace qv::test {

namespace {

// The folder lies under the source tree named by QV_SOURCE_DIR, so the stored tours sit beside the
// tests; with the variable unset the path starts at "/tests".
QString snapshotFolder()
{
    return qEnvironmentVariable("QV_SOURCE_DIR") + QStringLiteral("/tests/tours/snapshots");
}

// Runs the pending events so that a step's effects (queued slots, deferred refreshes, layout)
// reach the widgets before they are read.
void settle()
{
    // Twice: a layout or a deferred refresh may post more work when first run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

// Every early return leaves m_window null, so later steps record only their heading and messages.
// On success the "opened" step writes the first whole snapshot.
WindowTour::WindowTour(const QString &file, const QString &window) : m_file(file)
{
    m_program = std::make_unique<ProgramOnDemo>(qEnvironmentVariable("QV_BUILD_DIR"));
    if (!m_program->demo.ok) {
        fail(QStringLiteral("the demo archive did not load"));
        return;
    }
    settle();
    // An empty window name opens nothing: the tour opens its own window later and points at it
    // with follow.
    if (window.isEmpty())
        return;
    m_window = m_program->windows.show(window);
    if (!m_window) {
        fail(QStringLiteral("window %1 does not open").arg(window));
        return;
    }
    settle();
    step(QStringLiteral("opened"));
}

WindowTour::~WindowTour() = default;

// The "!!" prefix marks an action that could not be done; in update mode matchesStored returns
// false when any such line was written.
void WindowTour::fail(const QString &why)
{
    m_lines << QStringLiteral("!! ") + why;
}

// Clearing m_previous makes the next step write the new window whole, instead of as a difference
// from another window's lines.
void WindowTour::follow(QWidget *window, const QString &why)
{
    m_window = window;
    m_previous.clear();
    if (!window) {
        fail(QStringLiteral("no window to follow: ") + why);
        return;
    }
    settle();
    step(why);
}

// The fake prompter keeps one growing list of shown messages, and m_messagesSeen counts those
// already written, so each step lists only the new ones. Line breaks are written as \n so that
// each message stays on one line.
void WindowTour::step(const QString &what)
{
    settle();
    ++m_steps;
    m_lines << QString() << QStringLiteral("== %1. %2").arg(m_steps).arg(what);
    const auto &shown = m_program->prompter.shown();
    for (; m_messagesSeen < shown.size(); ++m_messagesSeen) {
        const FakePrompter::Shown &s = shown[m_messagesSeen];
        // s.kind indexes this table directly, so its order must match the order of the kinds the
        // prompter records.
        static const char *kinds[] = {"message", "input", "open-file", "save-file", "print"};
        m_lines << masked(QStringLiteral("%1 \"%2\": \"%3\"")
                              .arg(QLatin1String(kinds[s.kind]), s.title,
                                   QString(s.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
    }
    if (!m_window)
        return;
    // The first view of a window is written whole, each later one as what changed since.
    // A busy machine may leave a layout pass or a deferred refresh for later: the view is
    // read again until two readings agree.
    QStringList now = snapshotLines(m_window);
    // There are at most 20 extra readings, 10 ms apart. A view that keeps changing is recorded as
    // last read rather than holding the test forever.
    for (int tries = 0; tries < 20; ++tries) {
        settle();
        QStringList again = snapshotLines(m_window);
        if (again == now)
            break;
        now = std::move(again);
        QTest::qWait(10);
    }
    for (QString &l : now)
        l = masked(l);
    if (m_previous.isEmpty()) {
        m_lines << now;
    } else {
        const QStringList changes = changesBetween(m_previous, now);
        m_lines << (changes.isEmpty() ? QStringList{QStringLiteral("(nothing changed)")} : changes);
    }
    m_previous = now;
}

void WindowTour::maskText(const QString &text, const QString &stand)
{
    if (!text.isEmpty())
        m_masks.append({text, stand});
}

// Masks apply in the order they were added, so a later mask sees the text that earlier ones
// produced.
QString WindowTour::masked(QString line) const
{
    for (const auto &[text, stand] : m_masks)
        line.replace(text, stand);
    return line;
}

// Searches every descendant of the followed window, so the first match by name is taken; the
// result is null when no window is followed.
QAbstractButton *WindowTour::button(const QString &control)
{
    return m_window ? m_window->findChild<QAbstractButton *>(control) : nullptr;
}

QPoint WindowTour::clickPoint(QAbstractButton *b)
{
    // A check box or an option stretched by its layout answers only on its box and its
    // text, not on the empty room beside them.
    const bool check = qobject_cast<QCheckBox *>(b) != nullptr;
    // The rectangle comes from the widget's style, so the point follows the platform's placing of
    // the box and its text.
    if (check || qobject_cast<QRadioButton *>(b)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        return b->style()
            ->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option, b)
            .center();
    }
    return b->rect().center();
}

// A disabled or hidden button gets a "!!" line instead of a click, since a user could not press
// it. The step is recorded in every branch.
void WindowTour::click(const QString &control)
{
    if (QAbstractButton *b = button(control)) {
        if (!b->isEnabled() || !b->isVisibleTo(m_window))
            fail(QStringLiteral("button %1 cannot be clicked").arg(control));
        else
            QTest::mouseClick(b, Qt::LeftButton, {}, clickPoint(b));
    } else if (auto *l = m_window ? m_window->findChild<ColorLabel *>(control) : nullptr) {
        // A colour label is clicked at its centre with no enabled or visible check.
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    } else {
        fail(QStringLiteral("no button %1").arg(control));
    }
    step(QStringLiteral("click %1").arg(control));
}

// When several visible buttons share the caption, the last one in findChildren's order is clicked,
// because the loop keeps overwriting found.
void WindowTour::clickCaption(const QString &caption)
{
    QAbstractButton *found = nullptr;
    if (m_window)
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>())
            if (b->text() == caption && b->isVisibleTo(m_window))
                found = b;
    if (found)
        QTest::mouseClick(found, Qt::LeftButton, {}, clickPoint(found));
    else
        fail(QStringLiteral("no button \"%1\"").arg(caption));
    step(QStringLiteral("click \"%1\"").arg(caption));
}

void WindowTour::doubleClickLabel(const QString &label)
{
    // Any widget with the name is accepted. When none exists, find has already written its "!!"
    // line, and the step is still recorded.
    if (auto *l = find<QWidget>(label)) {
        QTest::mouseDClick(l, Qt::LeftButton, {}, l->rect().center());
        QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().center());
    }
    step(QStringLiteral("double-click %1").arg(label));
}

// setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so it is emitted
// by hand for slots connected to it. An unknown item gets a "!!" line and neither call runs.
void WindowTour::choose(const QString &combo, const QString &item)
{
    if (auto *c = find<QComboBox>(combo)) {
        const int i = c->findText(item);
        if (i < 0)
            fail(QStringLiteral("%1 has no item \"%2\"").arg(combo, item));
        else
            c->setCurrentIndex(i);  // as a choice in the open list does: activated follows
        if (i >= 0)
            emit c->activated(i);
    }
    step(QStringLiteral("choose \"%1\" in %2").arg(item, combo));
}

void WindowTour::type(const QString &edit, const QString &text, bool enter)
{
    if (auto *e = find<QLineEdit>(edit)) {
        // Select-all then Delete empties the box through key events. The edit therefore sees the
        // same edits a user's typing would cause, and the typed text replaces the old text rather
        // than appending to it.
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        if (enter)
            QTest::keyClick(e, Qt::Key_Return);
    }
    step(QStringLiteral("type \"%1\" in %2%3").arg(text, edit, enter ? QStringLiteral(" and Return") : QString()));
}

// Records no step itself; clickCell and doubleClickCell do. A missing grid already has its "!!"
// line from find.
void WindowTour::cellMouse(const QString &grid, int r, int c, bool twice)
{
    auto *g = find<FlexGrid>(grid);
    if (!g)
        return;
    // Bounds come from the grid's model: for example, a grid of 10 rows refuses r = 10.
    if (r < 0 || c < 0 || r >= g->grid()->rows() || c >= g->grid()->cols()) {
        fail(QStringLiteral("%1 has no cell %2,%3").arg(grid).arg(r).arg(c));
        return;
    }
    const QModelIndex index = g->grid()->index(r, c);
    // Scrolling and then settling makes visualRect give the cell's current place in the viewport.
    g->scrollTo(index);
    settle();
    // visualRect is in viewport coordinates. It is mapped to the grid so that childAt can find the
    // child pane lying under that point.
    const QPoint centre = g->viewport()->mapTo(g, g->visualRect(index).center());
    // A cell of the frozen band is clicked on the pane that shows it.
    QWidget *under = g->childAt(centre);
    if (!under) {
        fail(QStringLiteral("cell %1,%2 of %3 is not shown").arg(r).arg(c).arg(grid));
        return;
    }
    // The click goes to the pane under the point, in that pane's own coordinates.
    const QPoint pos = under->mapFrom(g, centre);
    QTest::mouseClick(under, Qt::LeftButton, {}, pos);
    if (twice) {
        QTest::mouseDClick(under, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(under, Qt::LeftButton, {}, pos);
    }
}

void WindowTour::clickCell(const QString &grid, int r, int c)
{
    cellMouse(grid, r, c, false);
    step(QStringLiteral("click %1 cell %2,%3").arg(grid).arg(r).arg(c));
}

void WindowTour::doubleClickCell(const QString &grid, int r, int c)
{
    cellMouse(grid, r, c, true);
    step(QStringLiteral("double-click %1 cell %2,%3").arg(grid).arg(r).arg(c));
}

void WindowTour::key(const QString &control, int key, Qt::KeyboardModifiers mods)
{
    if (auto *w = find<QWidget>(control)) {
        w->setFocus();
        QTest::keyClick(w, static_cast<Qt::Key>(key), mods);
    }
    // The key arrives as an int so that, combined with the modifiers, it names the key in the
    // heading in portable text; for example, Key_F5 with Control reads "Ctrl+F5".
    step(QStringLiteral("key %1 on %2").arg(QKeySequence(key | mods).toString(QKeySequence::PortableText), control));
}

void WindowTour::moveBar(const QString &bar, int value)
{
    // Holding the slider down while setting its position makes it act as a drag does, with moved
    // and released signals. setValue then covers a value the slider did not take from its
    // position.
    if (auto *s = find<QAbstractSlider>(bar)) {
        s->setSliderDown(true);
        s->setSliderPosition(value);
        s->setSliderDown(false);
        if (s->value() != value)
            s->setValue(value);
    }
    step(QStringLiteral("move %1 to %2").arg(bar).arg(value));
}

void WindowTour::showPage(const QString &tabs, int index)
{
    if (auto *t = find<QTabWidget>(tabs)) {
        // An index outside 0..count-1 gets a "!!" line and leaves the shown page as it was.
        if (index < 0 || index >= t->count())
            fail(QStringLiteral("%1 has no page %2").arg(tabs).arg(index));
        else
            t->setCurrentIndex(index);
    }
    step(QStringLiteral("show page %1 of %2").arg(index).arg(tabs));
}

void WindowTour::correctDraw(int draw, int wheel, const std::array<int, 5> &numbers)
{
    // The correction rewrites the whole draw: every wheel's numbers are read from the current
    // table, and only the given wheel's five are replaced before modifyDraw stores them under the
    // draw's date.
    AppState &s = state();
    // Held until the heading is written: the reload below replaces the table.
    const std::shared_ptr<const DrawTable> table = s.drawsPtr();
    const DrawTable &t = *table;
    DrawNumbers all{};
    // t.number counts positions from 1, while DrawNumbers stores them from index 0, hence p - 1.
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            all[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)] = t.number(draw, w, p);
    all[static_cast<std::size_t>(wheel)] = numbers;
    // The reload below replaces the draw table: its date is read before.
    const QString dateText = t.date(draw);
    // The archive is addressed by the draw's date, parsed from the table's day/month/year text,
    // not by the draw's index.
    const QDate date = QDate::fromString(dateText, QStringLiteral("dd/MM/yyyy"));
    ArchiveStore store(s.archiveDb);
    const ArchiveWriteResult r = store.modifyDraw(date, all);
    // Only an accepted write reloads the draws. A refused one writes the store's message into the
    // tour.
    if (!r.ok())
        fail(QStringLiteral("correction of draw %1 refused: %2").arg(draw).arg(r.message));
    else
        CaricaArchivioExNovo(s);
    QStringList shown;
    // The new numbers are joined with dashes in the heading; for example, {3, 14, 27, 45, 90}
    // reads 3-14-27-45-90.
    for (int n : numbers)
        shown << QString::number(n);
    step(QStringLiteral("correct draw %1 (%2) wheel %3 to %4")
             .arg(draw)
             .arg(dateText)
             .arg(wheel)
             .arg(shown.join(QLatin1Char('-'))));
}

bool WindowTour::matchesStored(QString *why)
{
    // Leading empty lines are dropped because every step begins with one. The file is written with
    // a final newline that the reader strips again, so the same list goes out and comes back.
    const QString path = snapshotFolder() + QLatin1Char('/') + m_file + QStringLiteral(".txt");
    QStringList actual = m_lines;
    while (!actual.isEmpty() && actual.first().isEmpty())
        actual.removeFirst();
    // Update mode writes the tour without comparing. It fails only when a "!!" line shows that
    // some action could not be done.
    if (qEnvironmentVariable("QV_UPDATE_SNAPSHOTS") == QLatin1String("1")) {
        QDir().mkpath(snapshotFolder());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *why = QStringLiteral("cannot write ") + path;
            return false;
        }
        f.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return !std::any_of(actual.begin(), actual.end(),
                            [](const QString &l) { return l.startsWith(QLatin1String("!!")); });
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("no stored tour %1: run scripts/update-snapshots.sh").arg(path);
        return false;
    }
    QStringList expected = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    if (expected == actual)
        return true;
    *why = QStringLiteral("the tour differs from %1 (- stored, + now):\n%2").arg(path, lineDiff(expected, actual));
    return false;
}

namespace {

// The edit from a to b as kept ('=') , removed ('-') and added ('+') lines, in order.
struct Edit {
    char op;
    int index;  // into a for '=' and '-', into b for '+'
};

// lcs[i][j] is the length of the longest common subsequence of the two middles from i and from j.
// The walk then emits kept, added and removed lines. For example, a = x A y and b = x B y give
// from 1 and tail 1, a one-by-one middle with length 0, and the edits = 0, + 1, - 1, = 2.
std::vector<Edit> edits(const QStringList &a, const QStringList &b)
{
    // Lines equal at both ends stay out of the table of the longest common subsequence.
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    int from = 0;
    while (from < n && from < m && a[from] == b[from])
        ++from;
    int tail = 0;
    while (tail < n - from && tail < m - from && a[n - 1 - tail] == b[m - 1 - tail])
        ++tail;
    const int na = n - from - tail, nb = m - from - tail;
    std::vector<std::vector<int>> lcs(static_cast<std::size_t>(na + 1),
                                      std::vector<int>(static_cast<std::size_t>(nb + 1), 0));
    // Filled from the far ends backwards, so each entry reads the already-filled entries below it
    // and to its right.
    for (int i = na - 1; i >= 0; --i)
        for (int j = nb - 1; j >= 0; --j)
            lcs[i][j] = a[from + i] == b[from + j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::vector<Edit> out;
    for (int k = 0; k < from; ++k)
        out.push_back({'=', k});
    int i = 0, j = 0;
    while (i < na || j < nb) {
        if (i < na && j < nb && a[from + i] == b[from + j]) {
            out.push_back({'=', from + i});
            ++i;
            ++j;
        } else if (j < nb && (i == na || lcs[i][j + 1] >= lcs[i + 1][j])) {
            out.push_back({'+', from + j++});
        } else {
            out.push_back({'-', from + i++});
        }
    }
    for (int k = n - tail; k < n; ++k)
        out.push_back({'=', k});
    return out;
}

int indentOf(const QString &l)
{
    // Only spaces count, so a tab ends the indent.
    int k = 0;
    while (k < l.size() && l[k] == QLatin1Char(' '))
        ++k;
    return k;
}

// The line a line belongs to: the nearest one before it that is indented less (a grid's
// heading for its rows, a tab control for its page).
QString ownerOf(const QStringList &lines, int i)
{
    // A line with no indent has no owner and gets an empty string.
    const int indent = indentOf(lines[i]);
    for (int k = i - 1; k >= 0 && indent > 0; --k)
        if (indentOf(lines[k]) < indent)
            return lines[k];
    return QString();
}

}  // namespace

// With the edits of x A y against x B y, the run + 1, - 1 pairs into the single line "~ B". owner
// remembers the last "@" written, so consecutive groups under the same control share one heading.
QStringList changesBetween(const QStringList &before, const QStringList &after)
{
    // Within a run of changes, a removed line and an added one pair up as one line that
    // now reads otherwise ("~", the new text); lines left over were removed ("-") or
    // added ("+"). Each group stands under the control it belongs to ("@").
    QStringList out;
    QString owner;
    const auto put = [&](char op, const QStringList &side, int index) {
        QString o = ownerOf(side, index);
        o = o.trimmed().section(QLatin1Char(' '), 0, 1);  // kind and name: a grid's heading changes with it
        // An empty owner writes no "@" but resets owner, so the next owned line repeats its "@".
        if (!o.isEmpty() && o != owner)
            out << QStringLiteral("@ ") + o;
        owner = o;
        out << QLatin1Char(op) + QLatin1Char(' ') + side[index];
    };
    const std::vector<Edit> all = edits(before, after);
    for (std::size_t k = 0; k < all.size();) {
        if (all[k].op == '=') {
            ++k;
            continue;
        }
        std::vector<int> removed, added;
        for (; k < all.size() && all[k].op != '='; ++k)
            (all[k].op == '-' ? removed : added).push_back(all[k].index);
        const std::size_t pairs = std::min(removed.size(), added.size());
        // Pairs are formed in order, the first removed line with the first added one and so on,
        // and only the new text is shown.
        for (std::size_t i = 0; i < pairs; ++i)
            put('~', after, added[i]);
        for (std::size_t i = pairs; i < removed.size(); ++i)
            put('-', before, removed[i]);
        for (std::size_t i = pairs; i < added.size(); ++i)
            put('+', after, added[i]);
    }
    return out;
}

QString lineDiff(const QStringList &a, const QStringList &b)
{
    // heading is the last unchanged "== " step line passed. It is written again only when a
    // difference falls under a different step, and differences before any step line get no
    // heading.
    QStringList out;
    QString heading, lastHeading;
    int shown = 0;
    for (const Edit &e : edits(a, b)) {
        // A '+' edit indexes b and the other kinds index a, as Edit records.
        const QString &l = e.op == '+' ? b[e.index] : a[e.index];
        if (e.op == '=') {
            if (l.startsWith(QLatin1String("== ")))
                heading = l;
            continue;
        }
        // After 200 differing lines the rest are left out, so the failure message stays readable.
        if (++shown > 200) {
            out << QStringLiteral("(more differences left out)");
            break;
        }
        if (heading != lastHeading)
            out << heading;
        lastHeading = heading;
        out << QLatin1Char(e.op) + QLatin1Char(' ') + l;
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace qv::test
