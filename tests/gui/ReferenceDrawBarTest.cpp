// The single draw bar and its buttons, checked over every window's preset.

#include "ControlsFixture.h"
#include "ambata/gui/AmbataPresets.h"
#include "archive/gui/ArchivePresets.h"
#include "cycles/gui/CyclePresets.h"
#include "platform/gui/SpokenNames.h"
#include "platform/testing/FakePrompter.h"
#include "precursors/gui/PrecursorPresets.h"
#include "spy/gui/SpyPresets.h"
#include "workbench/gui/WorkbenchPresets.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace qv;
using qv::test::dateOf;

namespace {

struct Named {
    const char *name;
    std::function<ReferenceBarPreset()> make;
};

const std::vector<Named> &allPresets()
{
    static const std::vector<Named> p{
        {"simpa90", NavPresets::simpa90ReferenceBar},
        {"dopo", NavPresets::dopoReferenceBar},
        {"numeriPrecursori", NavPresets::numeriPrecursoriReferenceBar},
        {"metodino", NavPresets::metodinoReferenceBar},
        {"undiciRuote", NavPresets::undiciRuoteReferenceBar},
        {"ultimePresenze", NavPresets::ultimePresenzeReferenceBar},
        {"supernumber", NavPresets::supernumberReferenceBar},
        {"supernumberTest", NavPresets::supernumberTestBar},
        {"ccliTop", NavPresets::ccliTopDrawBar},
        {"miniElenco", NavPresets::miniElencoDrawBar},
        {"archivio", NavPresets::archivioDrawBar},
    };
    return p;
}

// One window's bar on its own parent widget.
struct Window {
    qv::test::StateFixture fx;
    QWidget parent;
    ReferenceDrawBar *bar = nullptr;

    Window(const ReferenceBarPreset &p, std::shared_ptr<const DrawTable> t)
    {
        fx.state.setDraws(std::move(t));
        fx.state.rangeEnd = -7;
        bar = new ReferenceDrawBar(fx.state, p, &parent);
    }
};

}  // namespace

class ReferenceDrawBarTest : public QObject {
    Q_OBJECT
private slots:
    void loadFillsBarLabelsAndSharedEnd_data();
    void loadFillsBarLabelsAndSharedEnd();
    void lastButton_data();
    void lastButton();
    void indexChoice_data();
    void indexChoice();
    void dateSearch_data();
    void dateSearch();
    void maximumFollowsReloadOnlyWhereAsked_data();
    void maximumFollowsReloadOnlyWhereAsked();
    void labelDatesTheDrawItHolds();
    void dragReactsOnceOnRelease();
    void reloadMovesValueBeyondLastDraw_data();
    void reloadMovesValueBeyondLastDraw();
    void keysStepOlderToTheLeft_data();
    void keysStepOlderToTheLeft();
    void aFocusedBarShowsAFrame();
};

// The style draws no focus on a scroll bar: a draw bar with the focus shows a frame in
// the highlight colour round its edge, and loses it with the focus.
void ReferenceDrawBarTest::aFocusedBarShowsAFrame()
{
    Window w(NavPresets::miniElencoDrawBar(), qv::test::table(60));
    w.bar->load();
    w.bar->setGeometry(0, 0, 200, 18);
    w.parent.resize(220, 40);
    w.parent.show();
    w.parent.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.parent));
    const QColor highlight = w.bar->palette().color(QPalette::Active, QPalette::Highlight);
    // The share of the bar's outermost ring of pixels in the highlight colour.
    const auto ring = [&] {
        const QImage image = w.bar->grab().toImage();
        int on = 0, all = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y : {0, image.height() - 1}) {
                ++all;
                on += image.pixelColor(x, y) == highlight;
            }
        return double(on) / all;
    };
    w.bar->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.bar->hasFocus());
    QVERIFY2(ring() > 0.9, qPrintable(QString::number(ring())));
    w.bar->clearFocus();
    QVERIFY2(ring() < 0.5, qPrintable(QString::number(ring())));
}

void ReferenceDrawBarTest::keysStepOlderToTheLeft_data()
{
    QTest::addColumn<int>("preset");
    for (std::size_t i = 0; i < allPresets().size(); ++i)
        QTest::newRow(allPresets()[i].name) << int(i);
}

// A bar with the focus moves by its keys as a scroll bar does, older to the left and up:
// one draw for an arrow, 25 for a page, the first and the last draw for Home and End,
// never past either end. The draw the bar shows and tells follows each key.
void ReferenceDrawBarTest::keysStepOlderToTheLeft()
{
    QFETCH(int, preset);
    Window w(allPresets()[static_cast<std::size_t>(preset)].make(), qv::test::table(60));
    w.bar->load();
    QVERIFY(w.bar->focusPolicy() & Qt::TabFocus);
    QCOMPARE(w.bar->maximum(), 60);
    QSignalSpy changed(w.bar, &ReferenceDrawBar::drawChanged);
    struct Step {
        int from;
        Qt::Key key;
        int to;
    };
    const Step steps[] = {
        {30, Qt::Key_Left, 29},  {30, Qt::Key_Up, 29},       {30, Qt::Key_Right, 31}, {30, Qt::Key_Down, 31},
        {30, Qt::Key_PageUp, 5}, {30, Qt::Key_PageDown, 55}, {30, Qt::Key_Home, 1},   {30, Qt::Key_End, 60},
        {1, Qt::Key_Left, 1},    {1, Qt::Key_Up, 1},         {60, Qt::Key_Right, 60}, {60, Qt::Key_Down, 60},
        {10, Qt::Key_PageUp, 1}, {50, Qt::Key_PageDown, 60}, {2, Qt::Key_Left, 1},    {59, Qt::Key_Right, 60},
    };
    for (const Step &s : steps) {
        w.bar->setValue(s.from);
        changed.clear();
        QTest::keyClick(w.bar, s.key);
        const QString what = QStringLiteral("%1 from %2").arg(QKeySequence(s.key).toString()).arg(s.from);
        QVERIFY2(w.bar->draw() == s.to, qPrintable(what + QStringLiteral(": %1").arg(w.bar->draw())));
        QCOMPARE(changed.count(), s.to == s.from ? 0 : 1);
        if (w.bar->label())
            QVERIFY2(w.bar->label()->text().startsWith(QString::number(s.to) + QLatin1Char(' ')), qPrintable(what));
        QVERIFY2(w.bar->accessibleDescription().startsWith(QString::number(s.to) + QLatin1Char(' ')),
                 qPrintable(what + QStringLiteral(": ") + w.bar->accessibleDescription()));
    }
}

void ReferenceDrawBarTest::dragReactsOnceOnRelease()
{
    Window w(NavPresets::simpa90ReferenceBar(), qv::test::table(30));
    w.bar->load();
    QSignalSpy changed(w.bar, &ReferenceDrawBar::drawChanged);
    w.bar->setSliderDown(true);
    for (int v : {29, 25, 20, 12})
        w.bar->setSliderPosition(v);
    QCOMPARE(changed.count(), 0);
    w.bar->setSliderDown(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(w.bar->value(), 12);
    QVERIFY(w.bar->label()->text().startsWith(QStringLiteral("12 del ")));
    // A click on the arrow or a key still reacts at once.
    w.bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(changed.count(), 2);
}

// A bar's value is a draw index even when the model archive starts later: the label
// shows the date of the draw the computations read.
void ReferenceDrawBarTest::labelDatesTheDrawItHolds()
{
    Window w(NavPresets::ccliTopDrawBar(), qv::test::table(30, -1, 5));
    w.bar->load();
    w.bar->setValue(12);
    QVERIFY(w.bar->label());
    QVERIFY2(w.bar->label()->text().startsWith(QStringLiteral("12 ") + dateOf(12)), qPrintable(w.bar->label()->text()));
}

void ReferenceDrawBarTest::loadFillsBarLabelsAndSharedEnd_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("rangeEnd");
    // 30 draws of which the last re-read is 28: the load bound tells them apart.
    const auto month = [](int v) { return qv::test::table(30, 28)->monthProgressive(v); };
    const auto del = [](int v) -> QString { return QString::number(v) + QStringLiteral(" del ") + dateOf(v); };
    const auto two = [](int v) -> QString { return QString::number(v) + QStringLiteral("  ") + dateOf(v); };
    const QString none;
    const int untouched = -7;
    struct Row {
        int preset, expected;
        QString label, second;
        int rangeEnd;
    };
    const std::vector<Row> rows{
        {0, 30, del(30), two(30), untouched},
        {1, 30, del(30), none, untouched},
        {2, 30, del(30), none, untouched},
        {3, 30, del(30), none, 30},
        {4, 28, del(28), none, 28},
        {5, 30, del(30), none, 30},
        {6, 30, del(30), two(30), untouched},
        {7, 30, del(30), none, untouched},
        {8, 28, QStringLiteral("28 ") + dateOf(28) + QStringLiteral("  M-") + QString::number(month(28)), none,
         untouched},
        {9, 28, none, none, untouched},
        {10, 30, none, none, untouched},
    };
    for (const Row &r : rows)
        QTest::addRow("%s", allPresets()[r.preset].name)
            << r.preset << 30 << r.expected << r.label << r.second << r.rangeEnd;
    // On a one-draw archive the value does not change, yet the window opens filled.
    QTest::addRow("simpa90 one draw") << 0 << 1 << 1 << del(1) << two(1) << untouched;
    QTest::addRow("metodino one draw") << 3 << 1 << 1 << del(1) << none << 1;
}

void ReferenceDrawBarTest::loadFillsBarLabelsAndSharedEnd()
{
    QFETCH(int, preset);
    QFETCH(int, draws);
    QFETCH(int, expected);
    QFETCH(QString, label);
    QFETCH(QString, second);
    QFETCH(int, rangeEnd);
    const ReferenceBarPreset p = allPresets()[preset].make();
    Window w(p, draws == 30 ? qv::test::table(30, 28) : qv::test::table(draws));
    QSignalSpy changed(w.bar, &ReferenceDrawBar::drawChanged);

    w.bar->load();

    QCOMPARE(w.bar->maximum(), expected);
    QCOMPARE(w.bar->value(), expected);
    QCOMPARE(w.bar->minimum(), 1);
    QCOMPARE(w.bar->singleStep(), 1);
    QCOMPARE(w.bar->pageStep(), 25);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(w.parent.findChild<QScrollBar *>(p.barName), w.bar);
    if (label.isEmpty()) {
        QVERIFY(!w.bar->label());
    } else {
        QCOMPARE(w.parent.findChild<QLabel *>(p.labelName), w.bar->label());
        QCOMPARE(w.bar->label()->text(), label);
    }
    if (second.isEmpty())
        QVERIFY(!w.bar->secondLabel());
    else
        QCOMPARE(w.parent.findChild<QLabel *>(p.secondLabelName)->text(), second);
    QCOMPARE(w.fx.state.rangeEnd, rangeEnd);
    // A screen reader hears the draw shown as the bar's description (as its label shows it,
    // "v del date" where the window writes its own labels), and says the bar by what it is:
    // its labels beside it show a draw, not a caption.
    QCOMPARE(w.bar->accessibleDescription(),
             label.isEmpty() ? QString::number(expected) + QStringLiteral(" del ") + dateOf(expected) : label);
    auto *row = new QHBoxLayout(&w.parent);
    for (QWidget *shown : std::initializer_list<QWidget *>{w.bar->label(), w.bar->secondLabel(), w.bar})
        if (shown)
            row->addWidget(shown);
    nameControlsByTheirLabels(&w.parent);
    QCOMPARE(w.bar->accessibleName(), p.spokenName);
}

void ReferenceDrawBarTest::lastButton_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("target");
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const ReferenceBarPreset p = allPresets()[i].make();
        if (p.buttons.last.present())
            QTest::addRow("%s", allPresets()[i].name)
                << int(i) << (p.buttons.lastTarget == DrawLimit::DrawCount ? 30 : 28);
    }
}

void ReferenceDrawBarTest::lastButton()
{
    QFETCH(int, preset);
    QFETCH(int, target);
    const ReferenceBarPreset p = allPresets()[preset].make();
    Window w(p, qv::test::table(30, 28));
    w.bar->load();
    w.bar->setValue(5);
    QToolButton *last = w.parent.findChild<QToolButton *>(p.buttons.last.name);
    QVERIFY(last);
    QCOMPARE(last->accessibleName(), p.buttons.last.toolTip);
    QCOMPARE(last->toolTip(), p.buttons.last.toolTip);

    last->click();
    QCOMPARE(w.bar->value(), target);

    // Already on the last draw: nothing runs.
    QSignalSpy changed(w.bar, &ReferenceDrawBar::drawChanged);
    last->click();
    QCOMPARE(changed.count(), 0);

    // The archive grew while the window stayed open: the button still reaches the last draw.
    w.fx.state.setDraws(qv::test::table(40));
    last->click();
    QCOMPARE(w.bar->value(), 40);
    QCOMPARE(changed.count(), 1);
}

void ReferenceDrawBarTest::indexChoice_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("expected");
    // 30 draws, lastDrawIndex 28; the bar starts on 25.
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const ReferenceBarPreset p = allPresets()[i].make();
        if (!p.index.present())
            continue;
        const bool from20 = p.index.lowerBound == 20;
        const auto row = [&](const char *what, std::optional<QString> a, int expected) {
            QTest::addRow("%s %s", allPresets()[i].name, what) << int(i) << a << expected;
        };
        row("cancel", std::nullopt, 25);
        row("empty", QString(), 25);
        row("not a number", QStringLiteral("dieci"), 25);
        row("number then text", QStringLiteral("12a"), 25);
        row("zero", QStringLiteral("0"), 25);
        row("negative", QStringLiteral("-3"), 25);
        row("beyond lastDrawIndex", QStringLiteral("29"), 25);
        row("beyond 16 bits", QStringLiteral("70000"), 25);
        row("limit", QStringLiteral("28"), 28);
        row("20", QStringLiteral("20"), 20);
        row("19", QStringLiteral("19"), from20 ? 25 : 19);
        row("1", QStringLiteral("1"), from20 ? 25 : 1);
        row("half rounds to even down", QStringLiteral("22,5"), 22);
        row("half rounds to even up", QStringLiteral(" 23.5 "), 24);
        row("no whole part", QStringLiteral(",9"), from20 ? 25 : 1);
    }
}

void ReferenceDrawBarTest::indexChoice()
{
    QFETCH(int, preset);
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, expected);
    FakePrompter prompter;
    const ReferenceBarPreset p = allPresets()[preset].make();
    Window w(p, qv::test::table(30, 28));
    w.bar->load();
    w.bar->setValue(25);
    prompter.answerInput(answer);

    w.parent.findChild<QToolButton *>(p.index.button.name)->click();

    QCOMPARE(w.bar->value(), expected);
    QCOMPARE(prompter.shown().size(), std::size_t{1});
    QCOMPARE(prompter.shown()[0].text, QStringLiteral("Inserire il n° indice dell'archivio modello."));
    QCOMPARE(prompter.shown()[0].title, QStringLiteral("Scelta estrazione"));
    QVERIFY(prompter.messageTexts().isEmpty());
}

void ReferenceDrawBarTest::dateSearch_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("firstModel");
    QTest::addColumn<int>("lastDrawIndex");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("expected");  // 0: "Data non trovata"
    // 30 draws; draws 11 and 12 share the date of draw 11.
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const ReferenceBarPreset p = allPresets()[i].make();
        if (!p.date.present())
            continue;
        const auto row = [&](const char *what, int firstModel, std::optional<QString> a, int expected, int last = -1) {
            QTest::addRow("%s %s", allPresets()[i].name, what) << int(i) << firstModel << last << a << expected;
        };
        row("exact date", 1, dateOf(7), 7);
        row("first of two equal dates", 1, dateOf(11), 11);
        row("last draw", 1, dateOf(30), 30);
        row("no leading zeros", 1, QStringLiteral("4/1/2000"), 0);
        row("unknown date", 1, QStringLiteral("01/01/1999"), 0);
        row("empty", 1, QString(), 0);
        row("cancel", 1, std::nullopt, 0);
        // A draw before the model archive is found: every search reads the draws themselves.
        row("before the model archive", 5, dateOf(3), 3);
        row("beyond lastDrawIndex", 1, dateOf(29), 0, 28);
    }
}

void ReferenceDrawBarTest::dateSearch()
{
    QFETCH(int, preset);
    QFETCH(int, firstModel);
    QFETCH(int, lastDrawIndex);
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, expected);
    FakePrompter prompter;
    const ReferenceBarPreset p = allPresets()[preset].make();
    std::vector<DrawRecord> recs = qv::test::draws(30);
    recs[11].date = recs[10].date;
    Window w(p, qv::test::table(std::move(recs), lastDrawIndex, firstModel));
    w.bar->load();
    w.bar->setValue(20);
    prompter.answerInput(answer);

    w.parent.findChild<QToolButton *>(p.date.button.name)->click();

    QCOMPARE(prompter.shown()[0].text, QStringLiteral("Data ?"));
    QCOMPARE(prompter.shown()[0].title, QStringLiteral("Ricerca per data GG/MM/AAAA"));
    if (expected) {
        QCOMPARE(w.bar->value(), expected);
        QVERIFY(prompter.messageTexts().isEmpty());
    } else {
        QCOMPARE(w.bar->value(), 20);
        QCOMPARE(prompter.messageTexts(), QStringList{QStringLiteral("Data non trovata")});
        QCOMPARE(prompter.lastMessage().title, QStringLiteral("Cerca data"));
        QCOMPARE(prompter.lastMessage().icon, MsgIcon::Information);
    }
}

void ReferenceDrawBarTest::maximumFollowsReloadOnlyWhereAsked_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("maximum");
    for (std::size_t i = 0; i < allPresets().size(); ++i)
        QTest::addRow("%s", allPresets()[i].name) << int(i) << (allPresets()[i].make().resetsMaximum ? 25 : 20);
}

void ReferenceDrawBarTest::maximumFollowsReloadOnlyWhereAsked()
{
    QFETCH(int, preset);
    QFETCH(int, maximum);
    Window w(allPresets()[preset].make(), qv::test::table(20));
    w.bar->load();
    w.fx.state.setDraws(qv::test::table(25));

    w.bar->setValue(10);

    QCOMPARE(w.bar->maximum(), maximum);
    QCOMPARE(w.bar->value(), 10);
}

void ReferenceDrawBarTest::reloadMovesValueBeyondLastDraw_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("drawsAfter");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("reactions");
    QTest::addRow("newest draw deleted") << 30 << 29 << 29 << 1;
    QTest::addRow("value far beyond") << 28 << 12 << 12 << 1;
    QTest::addRow("value still inside") << 10 << 29 << 10 << 1;
    QTest::addRow("draws added") << 30 << 33 << 30 << 1;
}

// A draw deleted from the archive must not stay a window's reference: a reload moves
// a value beyond the new last draw to it, and the window reacts as to any change. A
// value that stays reacts as well: its draw may have been corrected.
void ReferenceDrawBarTest::reloadMovesValueBeyondLastDraw()
{
    QFETCH(int, before);
    QFETCH(int, drawsAfter);
    QFETCH(int, after);
    QFETCH(int, reactions);
    Window w(NavPresets::simpa90ReferenceBar(), qv::test::table(30));
    w.bar->load();
    w.bar->setValue(before);
    QSignalSpy changed(w.bar, &ReferenceDrawBar::drawChanged);

    w.fx.state.setDraws(qv::test::table(drawsAfter));
    w.fx.state.notifyDrawsReloaded();

    QCOMPARE(w.bar->value(), after);
    // The maximum comes down with the archive; only the bar's own buttons raise it.
    QCOMPARE(w.bar->maximum(), std::min(30, drawsAfter));
    QCOMPARE(changed.count(), reactions);
    QCOMPARE(w.bar->label()->text(), QString::number(after) + QStringLiteral(" del ") + dateOf(after));
}

QTEST_MAIN(ReferenceDrawBarTest)
#include "ReferenceDrawBarTest.moc"
