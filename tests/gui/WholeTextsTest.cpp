// Every registered window, with its main commands run on an archive of four-digit draw
// numbers and counts, shows every text of its grids whole at the size it opens at.

#include "app/AllWindows.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/StartUp.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

using namespace qv;

namespace {

// One press of a route: a button of a window, or (row >= 0) a data row of one of its
// grids made current, as the user selects a case before asking for its detail.
struct Step {
    const char *window;
    const char *control;
    int row = -1;
};

// The commands that fill the windows' grids. Windows that others fill (the monitor, the
// case detail, the companions) are reached through their feeders.
const Step kRoutes[] = {
    {"Simpa90", "Command1"},
    {"NumeriPrecursori", "Command1"},
    {"NumeriPrecursori", "Command3"},
    {"NumeriPrecursori", "Command27"},
    {"UndiciRuote", "Command1"},
    {"UndiciRuote", "Command3"},
    {"Metodino", "Command3"},
    {"Metodino", "Command4"},
    {"Ambate_FrmNN", "Command9"},
    {"Ambate_FrmNN", "Command2"},
    {"Ambate_FrmNN", "Command4"},
    {"Ambate_FrmNN", "Command3"},
    {"CcliTop", "Command3"},
    {"CcliTop", "Command20"},
    {"CcliTop", "Command12"},
    {"UltimePresenze", "Command1"},
    {"CombinazioniDiRuote", "Command23"},
    {"AmboCardine", "Cmd_Ambiuguali"},
    {"AmboCardine", "Fg1", 1},
    {"AmboCardine", "Command1"},
    {"Supernumber", "Command1"},
    {"Supernumber", "Command12"},
    {"Dopo", "Command26"},
    {"Dopo", "Command7"},
    {"Dopo", "Command3"},
    {"UnaRuota", "Command1"},
    {"UnaRuota", "Command6"},
    {"UnaRuota", "Command2"},
    {"Novanta", "Command1"},
    {"Novanta", "Command6"},
};

// The texts a grid shows cut: a cell's text wider than its column leaves room for it
// (the style's text margins on both sides). Cells merged across columns share their
// width and are left out, as are hidden rows and columns.
QStringList cutTexts(FlexGrid *g)
{
    g->flushLayout();
    QStringList cut;
    FlexGridModel *m = g->grid();
    const int margin = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    QHash<QString, int> plainWidths, boldWidths;
    QFont boldFont = g->font();
    boldFont.setBold(true);
    const QFontMetrics plain(g->font()), bold(boldFont);
    for (int c = 0; c < m->cols(); ++c) {
        if (g->isColumnHidden(c) || g->columnWidth(c) == 0)
            continue;
        for (int r = 0; r < m->rows(); ++r) {
            const QString t = m->text(r, c);
            if (t.isEmpty() || g->isRowHidden(r) || g->columnSpan(r, c) > 1)
                continue;
            const bool isBold = m->bold(r, c);
            QHash<QString, int> &known = isBold ? boldWidths : plainWidths;
            auto it = known.constFind(t);
            if (it == known.constEnd())
                it = known.insert(t, (isBold ? bold : plain).horizontalAdvance(t));
            if (*it + margin > g->columnWidth(c)) {
                cut << QStringLiteral("%1 (%2,%3) \"%4\" in %5 px")
                           .arg(g->objectName())
                           .arg(r)
                           .arg(c)
                           .arg(t)
                           .arg(g->columnWidth(c));
                break;  // one cut text tells the column
            }
        }
    }
    return cut;
}

// The shown grids of a window that scroll sideways although the window, grown by what
// they lack, would still fit the narrowest screen the program is used on; wider grids
// (maps of hundreds of draws, the archive's 55 number columns) scroll by design.
QStringList scrolledGrids(QWidget *window)
{
    constexpr int kScreenWidth = 1280;
    QStringList scrolled;
    for (FlexGrid *g : window->findChildren<FlexGrid *>()) {
        if (!g->isVisible() || g->horizontalScrollBar()->maximum() == 0)
            continue;
        if (window->width() + g->horizontalScrollBar()->maximum() <= kScreenWidth)
            scrolled << QStringLiteral("%1.%2 scrolls %3 px")
                            .arg(window->objectName(), g->objectName())
                            .arg(g->horizontalScrollBar()->maximum());
    }
    return scrolled;
}

}  // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyGridShowsItsTextsWhole()
    {
        test::ArchiveFixture fx;
        FakePrompter prompter;
        AppState state(fx.dataFolder());
        OpenProgramDatabase(state);
        // Four-digit draw numbers, and counts over ranges of thousands of draws.
        state.archivePath = fx.writeArchive(QStringLiteral("Grande.db"), 9999);
        QVERIFY(OpenArchiveDatabase(state));
        state.firstModelDraw = 1;
        NullProgress progress;
        LoadDrawTableAtStart(state, progress);
        QCOMPARE(state.draws().drawCount(), 9999);

        WindowRegistry windows(state);
        QStringList names;
        connect(&windows, &WindowRegistry::registered, this, [&names](const QString &n) { names << n; });
        registerAllWindows(windows);
        MainWindow main(state, windows);
        main.resize(1280, 800);
        main.show();

        for (const Step &s : kRoutes) {
            const QString name = QString::fromLatin1(s.window);
            QWidget *w = windows.find(name) ? windows.find(name) : windows.show(name);
            QVERIFY2(w, s.window);
            QWidget *control = w->findChild<QWidget *>(QString::fromLatin1(s.control));
            QVERIFY2(control, qPrintable(name + QLatin1Char('.') + QLatin1String(s.control)));
            if (s.row >= 0)
                qobject_cast<FlexGrid *>(control)->setCurrentCell(s.row, 0);
            else
                qobject_cast<QAbstractButton *>(control)->click();
        }
        QTest::qWait(20);

        QStringList cut, scrolled;
        for (const QString &name : names) {
            QWidget *w = windows.find(name) ? windows.find(name) : windows.show(name);
            QVERIFY2(w, qPrintable(name));
            for (FlexGrid *g : w->findChildren<FlexGrid *>())
                if (!g->isHidden())
                    for (const QString &t : cutTexts(g))
                        cut << name + QStringLiteral(": ") + t;
            // Every page of every tab control, as the user turns to it.
            for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
                const int shown = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    scrolled << scrolledGrids(w);
                }
                tabs->setCurrentIndex(shown);
            }
            scrolled << scrolledGrids(w);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        scrolled.removeDuplicates();
        QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WholeTextsTest)
#include "WholeTextsTest.moc"
