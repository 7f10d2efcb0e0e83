/*
 * Tests the workbench window, which is opened by name through the window registry on the
 * hand-worked test archive. The Workbench fixture puts that archive into a fresh AppState in a
 * temporary folder and sets playCount to 9 before it registers and shows the window. Its helpers
 * find children by object name and run a search by setting the reference draw and clicking
 * Command1. One test checks the opening state: the title, the values the load writes back to
 * AppState, the tab captions and the selected page of each tab control, the combo defaults and the
 * single play wheel. The other runs a search twice with different wheel choices and checks that
 * the case list is replaced each time.
 */
#include "analysis/gui/ForecastArea.h"
#include "core/AppState.h"
#include "core/gui/NumberBoard.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/WorkbenchFixtures.h"
#include "workbench/gui/SupernumberWindow.h"
#include "workbench/gui/WorkbenchWindows.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qv;

namespace {

const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};

// The workbench opened through the window registry on the hand-worked archive, with
// another window's Colpi of 9 in the shared value.
struct Workbench {
    // Declared before state so the folder exists when AppState is built on its path.
    QTemporaryDir dir;
    AppState state{dir.path()};
    FakePrompter prompter;
    WindowRegistry windows{state};
    SupernumberWindow *w = nullptr;

    Workbench()
    {
        state.setDraws(std::make_shared<DrawTable>(test::MakeWorkbenchArchive()));
        // The test of the opening state expects 5 afterwards, so opening the window must overwrite
        // this value.
        state.playCount = 9;
        registerWorkbenchWindows(windows);
        // qobject_cast gives null if the registry returns nothing or another class, and the first
        // test checks for that.
        w = qobject_cast<SupernumberWindow *>(windows.show(WindowName::Workbench));
    }
    // Looks up a descendant of w by type and object name, giving null when none matches.
    template <class T> T *find(const char *name) const { return w->findChild<T *>(QLatin1String(name)); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    void search(int reference) const
    {
        // The reference is set before the click because the search starts from it, and the first
        // case's draw equals the value passed.
        w->referenceBar()->setValue(reference);
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    }
};

}  // namespace

class WorkbenchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsTabsAndDefaults()
    {
        Workbench b;
        QVERIFY(b.w);
        QCOMPARE(b.w->windowTitle(), QStringLiteral("Quirvale"));
        QCOMPARE(b.state.playCount, 5);  // the load's Colpi wins over the other window's
        QCOMPARE(b.state.rangeStart, 1);
        QCOMPARE(b.w->referenceDraw(), 30);
        // Joins a tab control's captions with '|' so that one comparison checks both their order
        // and their text.
        const auto tabTexts = [](QTabWidget *t) {
            QStringList out;
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i);
            return out.join(QLatin1Char('|'));
        };
        QCOMPARE(tabTexts(b.w->upperTabs()), QStringLiteral("Estrazione|Elenco|Presenze"));
        QCOMPARE(tabTexts(b.w->lowerTabs()),
                 QStringLiteral("Selezione libera|Precursori|Somme e Distanze|Salvataggi|Simpatici"));
        QCOMPARE(tabTexts(b.w->rightTabs()), QStringLiteral("Elenco|Riepilogo|Situazione"));
        QCOMPARE(b.w->upperTabs()->tabText(b.w->upperTabs()->currentIndex()), QStringLiteral("Estrazione"));
        QCOMPARE(b.w->lowerTabs()->tabText(b.w->lowerTabs()->currentIndex()), QStringLiteral("Precursori"));
        QCOMPARE(b.w->rightTabs()->tabText(b.w->rightTabs()->currentIndex()), QStringLiteral("Situazione"));
        QCOMPARE(b.find<QComboBox>("ComboPresenze")->currentText(), QStringLiteral("12"));
        QCOMPARE(b.find<QComboBox>("ComboN")->currentText(), QStringLiteral("3"));
        QCOMPARE(b.find<QComboBox>("ComboCG")->currentText(), QStringLiteral("No"));
        QCOMPARE(b.find<QComboBox>("ComboR1")->currentText(), QStringLiteral("BA"));
        QVERIFY(b.find<QRadioButton>("Option2")->isChecked());
        const PlayWheels wheels = b.w->playWheels();
        QVERIFY(wheels[0]);
        // Exactly one wheel is selected, and it is the first.
        QCOMPARE(std::count(wheels.begin(), wheels.end(), true), 1);
    }

    void cerca90ListsTheCasesAndResetsTheList()
    {
        Workbench b;
        b.find<QComboBox>("ComboR1")->setCurrentIndex(5);  // Napoli
        // With only that wheel chosen, the search finds a single case.
        b.search(28);
        QCOMPARE(b.w->cases().size(), 1);
        b.find<QComboBox>("ComboR1")->setCurrentIndex(0);
        // Back on the first entry, "BA", the same search gives 4 cases and not 5, so the earlier
        // result was replaced rather than added to.
        b.search(28);
        // A search brings the upper "Elenco" page to the front.
        QCOMPARE(b.w->upperTabs()->tabText(b.w->upperTabs()->currentIndex()), QStringLiteral("Elenco"));
        const CaseList &cases = b.w->cases();
        QCOMPARE(cases.size(), 4);
        QCOMPARE(cases.cases[0].draw, 28);  // the reference draw itself is examined first
        QCOMPARE(cases.cases[3].start, -2);
        QCOMPARE(cases.cases[3].end, 2);
        const PlayWheels wheels = b.w->playWheels();
        // The play wheels follow ComboR1: after the switch the first wheel is on and the sixth,
        // chosen before, is off.
        QVERIFY(wheels[0] && !wheels[5]);
    }
};

QTEST_MAIN(WorkbenchWindowTest)
#include "WorkbenchWindowTest.moc"
