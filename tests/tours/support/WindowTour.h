#pragma once

#include "tests/gui/ProgramOnDemo.h"

#include <QPoint>
#include <QStringList>

#include <array>
#include <memory>

class QAbstractButton;

namespace qv {
class FlexGrid;
}

namespace qv::test {

// A scripted tour of one window on the demo archive: each step does what a user does
// (a click, a choice, a key, a typed text, a correction of a draw) and then records a
// snapshot of what a person sees (snapshotLines) with the messages shown since the
// step before. The whole tour is compared, as plain text, with the file stored under
// tests/tours/snapshots/<file>.txt. The first snapshot of a window is written whole and
// every later one as the lines that changed since the step before. With QV_UPDATE_SNAPSHOTS=1 in the environment the
// file is written instead (scripts/update-snapshots.sh), so a deliberate change shows
// in the commit as a readable diff.
//
// A step that cannot be done (a control missing, a cell outside its grid) is written
// into the tour as a line starting with "!!", so it fails the comparison.
class WindowTour {
public:
    // file: the snapshot file's name; window: the registered window opened first
    // (empty: none, the tour opens what it needs).
    WindowTour(const QString &file, const QString &window);
    ~WindowTour();

    ProgramOnDemo &program() { return *m_program; }
    FakePrompter &prompter() { return m_program->prompter; }
    AppState &state() { return m_program->demo.state; }
    // The window whose snapshot the steps record.
    QWidget *window() const { return m_window; }
    // Points the snapshots at another window (one the tour opened).
    void follow(QWidget *window, const QString &why);
    bool ready() const { return m_window != nullptr; }

    // A control of the followed window by objectName (nullptr, and a "!!" line, when none).
    template <class T = QWidget> T *find(const QString &name)
    {
        T *w = m_window ? m_window->findChild<T *>(name) : nullptr;
        if (!w)
            fail(QStringLiteral("no control %1").arg(name));
        return w;
    }

    // Records a snapshot under the heading what.
    void step(const QString &what);

    // Writes as instead of text wherever a later snapshot or message shows it (a
    // temporary folder's path, which differs from run to run).
    void alias(const QString &text, const QString &as);

    // Each of these does one thing as a user does it and then records a step.
    // A button (push, tool, check, radio) or a clickable colour label, by objectName.
    void click(const QString &control);
    // A button found by its caption, for buttons without a name of their own.
    void clickCaption(const QString &caption);
    void doubleClickLabel(const QString &label);
    // An item of a drop-down list, by its text.
    void choose(const QString &combo, const QString &item);
    // Replaces the text of a box as typed, then presses Return when enter is set.
    void type(const QString &edit, const QString &text, bool enter = false);
    // A click or double-click on cell r, c of a grid, where it is shown (scrolled to it).
    void clickCell(const QString &grid, int r, int c);
    void doubleClickCell(const QString &grid, int r, int c);
    // A key pressed on a control (which takes the focus first).
    void key(const QString &control, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // A draw bar (or any slider) moved to value, as a drag does.
    void moveBar(const QString &bar, int value);
    // A page of a tab control, as a click on its tab does.
    void showPage(const QString &tabs, int index);
    // Corrects the numbers of one wheel of a draw in the archive and reloads the draws,
    // as the archive window's MODIFICA does; windows that follow the archive redraw.
    void correctDraw(int draw, int wheel, const std::array<int, 5> &numbers);

    // Compares the tour with its stored file (or writes it); on a difference returns
    // false and fills why with the differing lines.
    bool matchesStored(QString *why);

private:
    void fail(const QString &why);
    void cellMouse(const QString &grid, int r, int c, bool twice);
    QAbstractButton *button(const QString &control);

    std::unique_ptr<ProgramOnDemo> m_program;
    QString m_file;
    QWidget *m_window = nullptr;
    QStringList m_lines;
    QStringList m_previous;  // the last snapshot recorded
    QList<std::pair<QString, QString>> m_aliases;
    std::size_t m_messagesSeen = 0;
    int m_steps = 0;
};

// The differing lines of two texts ("-" expected, "+" actual), under the step heading
// ("== ...") each belongs to.
QString lineDiff(const QStringList &expected, const QStringList &actual);
// What changed from one snapshot to the next: lines that read otherwise ("~", as they
// read now), removed ("-") and added ("+"), each group under the control it belongs to
// (the grid of a row, the tab control of a page) marked "@".
QStringList changesBetween(const QStringList &before, const QStringList &after);

}  // namespace qv::test

// Runs a tour in a test function: fails with the differing lines.
#define QV_COMPARE_TOUR(tour)                                                                                          \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2((tour).matchesStored(&why_), qPrintable(why_));                                                       \
    } while (false)
