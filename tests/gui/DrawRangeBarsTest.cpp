// The range pair, its buttons and the last-N box, checked over every window's preset.

#include "ControlsFixture.h"
#include "ambata/gui/AmbataPresets.h"
#include "platform/gui/SpokenNames.h"
#include "platform/testing/FakePrompter.h"
#include "wheelpairs/gui/WheelPairPresets.h"
#include "workbench/gui/WorkbenchPresets.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace qv;
using qv::test::dateOf;

namespace {

// Pairs a preset's name, used in the data row titles, with the function that builds it; each test
// calls make afresh.
struct Named {
    const char *name;
    std::function<RangeBarsPreset()> make;
};

// The list is built once, on first use. The _data functions store indexes into it in the "preset"
// column, so its order must match between the _data call and the test.
const std::vector<Named> &allPresets()
{
    static const std::vector<Named> p{
        {"ambateFrmNN", NavPresets::ambateFrmNNRange},
        {"combinazioniDiRuote", NavPresets::combinazioniDiRuoteRange},
        {"amboCardine", NavPresets::amboCardineRange},
        {"unaRuota", NavPresets::unaRuotaRange},
    };
    return p;
}

// Holds a state fixture and a parent widget. DrawRangeBars is created with the parent, which takes
// ownership of it.
struct Window {
    qv::test::StateFixture fx;
    QWidget parent;
    DrawRangeBars *range = nullptr;

    Window(const RangeBarsPreset &p, std::shared_ptr<const DrawTable> t)
    {
        // The draws are set before the bars are built and load() is called, so load sees the
        // table's draw count.
        fx.state.setDraws(std::move(t));
        range = new DrawRangeBars(fx.state, p, &parent);
        range->load();
    }
    // findChild returns null when the preset has no button of that name, which firstAndLastButtons
    // checks with QVERIFY.
    QToolButton *button(const QString &name) const { return parent.findChild<QToolButton *>(name); }
    // Both bars at once, end first so that the start can go anywhere below it.
    void set(int start, int end)
    {
        // Setting the end may pull the start along if the end goes below it; the start's setValue
        // right after puts the start where asked.
        range->endBar()->setValue(end);
        range->startBar()->setValue(start);
    }
};

// The label of a bar at v, showing the date of dateDraw of the stepped draws (v itself
// when 0: nothing deleted before it).
QString label(const RangeBarsPreset &p, const DrawTable &t, int v, int dateDraw = 0)
{
    // The label is the value, a space and the draw's date, e.g. "1200 " followed by dateOf(1200).
    // A ValueDateMonth preset adds " PM:" and draw v's month progressive.
    QString s = QString::number(v) + QLatin1Char(' ') + dateOf(dateDraw > 0 ? dateDraw : v);
    if (p.labelStyle == RangeLabelStyle::ValueDateMonth)
        s += QStringLiteral(" PM:") + QString::number(t.monthProgressive(v));
    return s;
}

}  // namespace

// Each test builds its own Window and table, so nothing carries over between rows.
class DrawRangeBarsTest : public QObject {
    Q_OBJECT
private slots:
    void loadSetsRangeAndLabels_data();
    void loadSetsRangeAndLabels();
    void barsNeverCross_data();
    void barsNeverCross();
    void firstAndLastButtons_data();
    void firstAndLastButtons();
    void indexChoice_data();
    void indexChoice();
    void dateSearch_data();
    void dateSearch();
    void lastNDraws_data();
    void lastNDraws();
    void lastNBoxKeys_data();
    void lastNBoxKeys();
    void dragReactsOnceOnRelease();
    void reloadMovesValuesBeyondLastDraw_data();
    void reloadMovesValuesBeyondLastDraw();
    void keysStepOlderToTheLeft_data();
    void keysStepOlderToTheLeft();
};

// Each preset gets two rows. On 2000 draws the start sits at 2000 − span, where span comes from
// the preset, and the end sits on the last draw.
void DrawRangeBarsTest::loadSetsRangeAndLabels_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("start");
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const int span = allPresets()[i].make().span;
        QTest::addRow("%s 2000 draws", allPresets()[i].name) << int(i) << 2000 << 2000 - span;
        // A short archive puts the start on draw 1 instead of below the bar.
        QTest::addRow("%s 100 draws", allPresets()[i].name) << int(i) << 100 << 1;
    }
}

void DrawRangeBarsTest::loadSetsRangeAndLabels()
{
    QFETCH(int, preset);
    QFETCH(int, draws);
    QFETCH(int, start);
    const RangeBarsPreset p = allPresets()[preset].make();
    Window w(p, qv::test::table(draws));
    const DrawTable &t = w.fx.state.draws();

    // Both bars' maxima equal the draw count, and the start bar pages by 25 draws.
    QCOMPARE(w.range->start(), start);
    QCOMPARE(w.range->end(), draws);
    QCOMPARE(w.range->startBar()->maximum(), draws);
    QCOMPARE(w.range->endBar()->maximum(), draws);
    QCOMPARE(w.range->startBar()->pageStep(), 25);
    QCOMPARE(w.parent.findChild<QScrollBar *>(QStringLiteral("HsInizio")), w.range->startBar());
    QCOMPARE(w.parent.findChild<QScrollBar *>(QStringLiteral("HsFine")), w.range->endBar());
    QCOMPARE(w.parent.findChild<QLabel *>(QStringLiteral("LabelInizio"))->text(), label(p, t, start));
    QCOMPARE(w.parent.findChild<QLabel *>(QStringLiteral("LabelFine"))->text(), label(p, t, draws));
    // Where the preset names a count label, it shows the inclusive number of draws in the range,
    // draws − start + 1.
    if (!p.countLabelName.isEmpty())
        QCOMPARE(w.parent.findChild<QLabel *>(p.countLabelName)->text(), QString::number(draws - start + 1));
    // A screen reader says what each bar is, not the draw its label shows beside it, and
    // hears that draw as the bar's description.
    auto *row = new QHBoxLayout(&w.parent);
    for (QWidget *shown : std::initializer_list<QWidget *>{w.range->startLabel(), w.range->startBar(),
                                                           w.range->endLabel(), w.range->endBar()})
        row->addWidget(shown);
    nameControlsByTheirLabels(&w.parent);
    QCOMPARE(w.range->startBar()->accessibleName(), QStringLiteral("Inizio"));
    QCOMPARE(w.range->endBar()->accessibleName(), QStringLiteral("Fine"));
    QCOMPARE(w.range->startBar()->accessibleDescription(), label(p, t, start));
    QCOMPARE(w.range->endBar()->accessibleDescription(), label(p, t, draws));
    // A start bar that the window keeps out of sight takes its buttons along.
    QCOMPARE(w.range->startBar()->isHidden(), !p.startShown);
    QCOMPARE(w.range->startIndex()->isHidden(), !p.startShown);
    QVERIFY(!w.range->endBar()->isHidden());
}

// Each moves string is applied left to right. "S1500 E1200" puts the start at 1500, then the end
// at 1200 pulls the start down to 1200.
void DrawRangeBarsTest::barsNeverCross_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("moves");  // "S<v>" or "E<v>" in order
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const char *n = allPresets()[i].name;
        QTest::addRow("%s end below start pulls the start", n) << int(i) << u"S1500 E1200"_qs << 1200 << 1200;
        QTest::addRow("%s start above end pushes the end", n) << int(i) << u"E1000 S1300"_qs << 1300 << 1300;
        QTest::addRow("%s start up to the end stays", n) << int(i) << u"E1000 S1000"_qs << 1000 << 1000;
        QTest::addRow("%s free moves", n) << int(i) << u"E900 S100 E1700 S400"_qs << 400 << 1700;
    }
}

void DrawRangeBarsTest::barsNeverCross()
{
    QFETCH(int, preset);
    QFETCH(QString, moves);
    QFETCH(int, start);
    QFETCH(int, end);
    const RangeBarsPreset p = allPresets()[preset].make();
    Window w(p, qv::test::table(2000));
    // The order invariant is checked after every single move, not only at the end.
    for (const QString &m : moves.split(QLatin1Char(' '))) {
        QScrollBar *bar = m.startsWith(QLatin1Char('S')) ? w.range->startBar() : w.range->endBar();
        bar->setValue(m.mid(1).toInt());
        QVERIFY(w.range->start() <= w.range->end());
    }
    QCOMPARE(w.range->start(), start);
    QCOMPARE(w.range->end(), end);
    // The bar that was dragged along shows its new value too, and tells it to a screen
    // reader as its description.
    QCOMPARE(w.range->startLabel()->text(), label(p, w.fx.state.draws(), start));
    QCOMPARE(w.range->endLabel()->text(), label(p, w.fx.state.draws(), end));
    QCOMPARE(w.range->startBar()->accessibleDescription(), label(p, w.fx.state.draws(), start));
    QCOMPARE(w.range->endBar()->accessibleDescription(), label(p, w.fx.state.draws(), end));
    // countLabel is null for presets without a count label.
    if (w.range->countLabel())
        QCOMPARE(w.range->countLabel()->text(), QString::number(end - start + 1));
}

// Rows exist only for the buttons the preset has. Start to last gives 2000 and pushes the end
// along; end to first gives 1 and pulls the start along.
void DrawRangeBarsTest::firstAndLastButtons_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("onStart");
    QTest::addColumn<bool>("last");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The range starts as 500..1500 on 2000 draws.
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const RangeBarsPreset p = allPresets()[i].make();
        const char *n = allPresets()[i].name;
        if (p.start.buttons.last.present())
            QTest::addRow("%s start to last", n) << int(i) << true << true << 2000 << 2000;
        if (p.start.buttons.first.present())
            QTest::addRow("%s start to first", n) << int(i) << true << false << 1 << 1500;
        if (p.end.buttons.last.present())
            QTest::addRow("%s end to last", n) << int(i) << false << true << 500 << 2000;
        if (p.end.buttons.first.present())
            QTest::addRow("%s end to first", n) << int(i) << false << false << 1 << 1;
    }
}

void DrawRangeBarsTest::firstAndLastButtons()
{
    QFETCH(int, preset);
    QFETCH(bool, onStart);
    QFETCH(bool, last);
    QFETCH(int, start);
    QFETCH(int, end);
    const RangeBarsPreset p = allPresets()[preset].make();
    Window w(p, qv::test::table(2000));
    w.set(500, 1500);
    // The button's object name comes from the preset, by side and by first or last.
    const RangeSideSetup &side = onStart ? p.start : p.end;
    QToolButton *b = w.button(last ? side.buttons.last.name : side.buttons.first.name);
    QVERIFY(b);
    // Each of these buttons must carry an accessible name.
    QVERIFY(!b->accessibleName().isEmpty());

    b->click();
    QCOMPARE(w.range->start(), start);
    QCOMPARE(w.range->end(), end);

    if (last) {
        // After the archive grew, the last buttons raise both bars' maxima and still
        // keep the range in order.
        w.fx.state.setDraws(qv::test::table(2100));
        // setDraws alone, with no reload notice, leaves the maxima at 2000 until the click raises
        // them.
        b->click();
        QCOMPARE(onStart ? w.range->start() : w.range->end(), 2100);
        QCOMPARE(w.range->end(), 2100);
        QCOMPARE(w.range->startBar()->maximum(), 2100);
        QCOMPARE(w.range->endBar()->maximum(), 2100);
    }
}

// answer is the typed text, or nullopt for Cancel, and accepted indexes run from 1 to 1990. 1991
// leaves 500..1500. On the end bar 1990 gives 500..1990; on the start bar it pushes the end to
// 1990 as well.
void DrawRangeBarsTest::indexChoice_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("onStart");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // 2000 draws with lastDrawIndex 1990 (the bars' maximum); the range starts as 500..1500.
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const char *n = allPresets()[i].name;
        for (bool onStart : {true, false}) {
            const auto row = [&](const char *what, std::optional<QString> a, int s, int e) {
                QTest::addRow("%s %s %s", n, onStart ? "start" : "end", what) << int(i) << onStart << a << s << e;
            };
            row("cancel", std::nullopt, 500, 1500);
            row("not a number", QStringLiteral("x"), 500, 1500);
            row("zero", QStringLiteral("0"), 500, 1500);
            row("negative", QStringLiteral("-1"), 500, 1500);
            row("above drawCount", QStringLiteral("2001"), 500, 1500);
            row("above the bar", QStringLiteral("1995"), 500, 1500);
            row("one past the bar", QStringLiteral("1991"), 500, 1500);
            row("the bar's last draw", QStringLiteral("1990"), onStart ? 1990 : 500, 1990);
            row("inside", QStringLiteral("1000"), onStart ? 1000 : 500, onStart ? 1500 : 1000);
            row("past the other bar", QStringLiteral("1800"), onStart ? 1800 : 500, 1800);
            row("draw 1", QStringLiteral("1"), 1, onStart ? 1500 : 1);
        }
    }
}

void DrawRangeBarsTest::indexChoice()
{
    QFETCH(int, preset);
    QFETCH(bool, onStart);
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, start);
    QFETCH(int, end);
    FakePrompter prompter;
    Window w(allPresets()[preset].make(), qv::test::table(2000, 1990));
    w.set(500, 1500);
    // The queued answer is what the input dialog opened by the index button returns.
    prompter.answerInput(answer);

    (onStart ? w.range->startIndex() : w.range->endIndex())->click();

    QCOMPARE(w.range->start(), start);
    QCOMPARE(w.range->end(), end);
    QCOMPARE(prompter.shown()[0].title, QStringLiteral("Scelta estrazione"));
    // A rejected index changes nothing and shows no message at all.
    QVERIFY(prompter.messageTexts().isEmpty());
}

// Dates come from dateOf, the date of that draw in the test table. A failed start search moves the
// start to draw 1 when the preset sets firstOnMiss, and otherwise leaves it at 500. The start
// reaches 1995 only when its limit is DrawCount; the end reaches it in every preset.
void DrawRangeBarsTest::dateSearch_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("onStart");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");  // start 0: "Data non trovata"
    // 2000 draws with lastDrawIndex 1990; the range starts as 500..1500.
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        const RangeBarsPreset p = allPresets()[i].make();
        const char *n = allPresets()[i].name;
        const auto row = [&](const char *what, bool onStart, std::optional<QString> a, int s, int e) {
            QTest::addRow("%s %s %s", n, onStart ? "start" : "end", what) << int(i) << onStart << a << s << e;
        };
        const int missStart = p.start.date.firstOnMiss ? 1 : 500;
        row("found", true, dateOf(700), 700, 1500);
        row("found past the end", true, dateOf(1600), 1600, 1600);
        row("typed without zeros", true, QStringLiteral("4/1/2000"), missStart, 1500);
        row("cancel", true, std::nullopt, missStart, 1500);
        if (p.start.date.limit == DrawLimit::DrawCount)
            row("beyond lastDrawIndex", true, dateOf(1995), 1995, 1995);
        else
            row("beyond lastDrawIndex", true, dateOf(1995), missStart, 1500);
        row("found", false, dateOf(1700), 500, 1700);
        // A found date below the start pulls the start there too, giving 300..300.
        row("found below the start", false, dateOf(300), 300, 300);
        row("beyond lastDrawIndex", false, dateOf(1995), 500, 1995);
        row("cancel", false, std::nullopt, 500, 1500);
    }
}

void DrawRangeBarsTest::dateSearch()
{
    QFETCH(int, preset);
    QFETCH(bool, onStart);
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, start);
    QFETCH(int, end);
    FakePrompter prompter;
    Window w(allPresets()[preset].make(), qv::test::table(2000, 1990));
    w.set(500, 1500);
    prompter.answerInput(answer);

    (onStart ? w.range->startDate() : w.range->endDate())->click();

    QCOMPARE(prompter.shown()[0].text, QStringLiteral("Data ?"));
    QCOMPARE(prompter.shown()[0].title, QString());
    QCOMPARE(w.range->start(), start);
    QCOMPARE(w.range->end(), end);
    // found needs a given answer and the moved bar standing on that date's index among all 2000
    // draws. A cancel never counts as found, so it too must show "Data non trovata".
    const bool found = answer && (onStart ? start : end) == w.fx.state.draws().findDate(*answer, 2000);
    QCOMPARE(prompter.messageTexts(), found ? QStringList() : QStringList{QStringLiteral("Data non trovata")});
    if (!found) {
        QCOMPARE(prompter.lastMessage().title, QStringLiteral("Cerca data"));
        QCOMPARE(prompter.lastMessage().icon, MsgIcon::Information);
    }
}

// Only presets with a last-N box get rows. The start becomes end − N + 1 when that leaves more
// than 100 draws before it, else it stays at 50. 900 of 2000 gives 1101; 1950 would give 51 and
// end 1000 with 900 would give 101 (100 before), so both stay at 50; end 1001 gives 102. By the
// rows, " 9 0" reads as 90, "36x" as 36, "12.5" as 12 and "1,5" as 1, while 0, negatives and empty
// text change nothing.
void DrawRangeBarsTest::lastNDraws_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("start");  // after the button; the range starts as 50..end
    for (std::size_t i = 0; i < allPresets().size(); ++i) {
        if (!allPresets()[i].make().lastN.present())
            continue;
        const char *n = allPresets()[i].name;
        QTest::addRow("%s 900 of 2000", n) << int(i) << u"900"_qs << 2000 << 1101;
        QTest::addRow("%s 1950 leaves 50 before", n) << int(i) << u"1950"_qs << 2000 << 50;
        QTest::addRow("%s end 1000, exactly 100 before", n) << int(i) << u"900"_qs << 1000 << 50;
        QTest::addRow("%s end 1001, 101 before", n) << int(i) << u"900"_qs << 1001 << 102;
        QTest::addRow("%s blanks skipped", n) << int(i) << u" 9 0"_qs << 2000 << 1911;
        QTest::addRow("%s trailing text ignored", n) << int(i) << u"36x"_qs << 2000 << 1965;
        QTest::addRow("%s half rounds to even", n) << int(i) << u"12.5"_qs << 2000 << 1989;
        QTest::addRow("%s comma ends the number", n) << int(i) << u"1,5"_qs << 2000 << 2000;
        QTest::addRow("%s zero", n) << int(i) << u"0"_qs << 2000 << 50;
        QTest::addRow("%s negative", n) << int(i) << u"-5"_qs << 2000 << 50;
        QTest::addRow("%s empty", n) << int(i) << QString() << 2000 << 50;
    }
}

void DrawRangeBarsTest::lastNDraws()
{
    QFETCH(int, preset);
    QFETCH(QString, text);
    QFETCH(int, end);
    QFETCH(int, start);
    const RangeBarsPreset p = allPresets()[preset].make();
    Window w(p, qv::test::table(2000));
    // The box's object name, initial text, four-character limit and the button's tooltip are
    // checked before use.
    LastNDraws *l = w.range->lastN();
    QCOMPARE(w.parent.findChild<QLineEdit *>(QStringLiteral("Txt_Ultime")), l->box());
    QCOMPARE(l->box()->text(), p.lastN.initial);
    QCOMPARE(l->box()->maxLength(), 4);
    QCOMPARE(l->button()->toolTip(), QStringLiteral("Imposta le ultime... N.. estrazioni"));
    w.set(50, end);
    l->box()->setText(text);

    l->button()->click();

    QCOMPARE(w.range->start(), start);
    QCOMPARE(w.range->end(), end);
}

void DrawRangeBarsTest::lastNBoxKeys_data()
{
    QTest::addColumn<int>("preset");
    for (std::size_t i = 0; i < allPresets().size(); ++i)
        if (allPresets()[i].make().lastN.present())
            QTest::addRow("%s", allPresets()[i].name) << int(i);
}

void DrawRangeBarsTest::lastNBoxKeys()
{
    QFETCH(int, preset);
    const RangeBarsPreset p = allPresets()[preset].make();
    FakePrompter prompter;
    Window w(p, qv::test::table(2000));
    QLineEdit *box = w.range->lastN()->box();

    box->clear();
    // A digitsOnly box drops the letters, so "a1b,2" becomes "1,2". Otherwise the four-character
    // limit stops the text at "a1b,".
    QTest::keyClicks(box, QStringLiteral("a1b,2"));
    QCOMPARE(box->text(), p.lastN.digitsOnly ? u"1,2"_qs : u"a1b,"_qs);

    // A double-click empties a digitsOnly box and leaves the other presets' text in place.
    QTest::mouseDClick(box, Qt::LeftButton);
    QCOMPARE(box->text().isEmpty(), p.lastN.digitsOnly);

    // Typed over the box's text, the longest N that leaves more than 100 draws before the
    // start moves it; one more leaves it where it was.
    w.set(1, 2000);
    box->setText(p.lastN.initial);
    // The start is reset to 150 each time. 1899 gives 2000 − 1899 + 1 = 102, with 101 draws before
    // it, so the start moves. 1900 gives 101, with only 100 before, so 150 stays. "19005" is cut
    // to "1900" by the length limit.
    for (const auto &[typed, start] : {std::pair{u"1899"_qs, 102}, {u"1900"_qs, 150}, {u"19005"_qs, 150}}) {
        w.range->startBar()->setValue(150);
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed.left(4));
        w.range->lastN()->button()->click();
        QCOMPARE(w.range->start(), start);
    }

    // Enter opens the end bar's date search (cancelled here, so it also says "not found").
    QTest::keyClick(box, Qt::Key_Return);
    // Without digitsOnly, Enter opens no dialog.
    QCOMPARE(prompter.shown().empty(), !p.lastN.digitsOnly);
    if (p.lastN.digitsOnly) {
        QCOMPARE(prompter.shown()[0].kind, FakePrompter::Shown::Input);
        QCOMPARE(prompter.shown()[0].text, QStringLiteral("Data ?"));
    }
}

void DrawRangeBarsTest::dragReactsOnceOnRelease()
{
    Window w(NavPresets::ambateFrmNNRange(), qv::test::table(300));
    QSignalSpy ends(w.range, &DrawRangeBars::endChanged);
    QScrollBar *end = w.range->endBar();
    // With the slider held down, the positions 290, 250 and 200 must emit no endChanged. The
    // release emits it once, with the final value 200.
    end->setSliderDown(true);
    for (int v : {290, 250, 200})
        end->setSliderPosition(v);
    QCOMPARE(ends.count(), 0);
    end->setSliderDown(false);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(w.range->end(), 200);
}

// The 300-draw archive at start..end is replaced by drawsAfter draws. deleted (counted from 1)
// names one draw left out, so every draw from there on carries the next one's date. A bar beyond
// the new last draw drops to it: 100..300 on 299 draws becomes 100..299.
void DrawRangeBarsTest::reloadMovesValuesBeyondLastDraw_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("drawsAfter");
    QTest::addColumn<int>("startAfter");
    QTest::addColumn<int>("endAfter");
    QTest::addColumn<int>("deleted");  // the draw taken out of the archive, 0: none
    QTest::addRow("end beyond") << 100 << 300 << 299 << 100 << 299 << 0;
    QTest::addRow("both beyond") << 290 << 300 << 250 << 250 << 250 << 0;
    QTest::addRow("both inside") << 100 << 200 << 250 << 100 << 200 << 0;
    QTest::addRow("draw before the start deleted") << 100 << 200 << 300 << 100 << 200 << 99;
    QTest::addRow("draw at the end deleted") << 100 << 200 << 300 << 100 << 200 << 200;
}

void DrawRangeBarsTest::reloadMovesValuesBeyondLastDraw()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, drawsAfter);
    QFETCH(int, startAfter);
    QFETCH(int, endAfter);
    QFETCH(int, deleted);
    const RangeBarsPreset p = NavPresets::ambateFrmNNRange();
    Window w(p, qv::test::table(300));
    w.set(start, end);
    QSignalSpy starts(w.range, &DrawRangeBars::startChanged);
    QSignalSpy ends(w.range, &DrawRangeBars::endChanged);

    // One extra draw is built when one is to be deleted, so erasing it at deleted − 1 still leaves
    // drawsAfter records.
    std::vector<DrawRecord> after = qv::test::draws(drawsAfter + (deleted > 0 ? 1 : 0));
    if (deleted > 0)
        after.erase(after.begin() + (deleted - 1));
    w.fx.state.setDraws(qv::test::table(std::move(after)));
    // The bars react to notifyDrawsReloaded, not to setDraws alone.
    w.fx.state.notifyDrawsReloaded();

    QCOMPARE(w.range->start(), startAfter);
    QCOMPARE(w.range->end(), endAfter);
    // No row has drawsAfter above 300, so both maxima equal drawsAfter.
    QCOMPARE(w.range->endBar()->maximum(), std::min(300, drawsAfter));
    QCOMPARE(w.range->startBar()->maximum(), std::min(300, drawsAfter));
    // Each bar reacts once, moved or not: the draw under it may have changed, and its
    // label then shows the draw now standing at its place.
    QCOMPARE(starts.count(), 1);
    QCOMPARE(ends.count(), 1);
    // From the deleted draw on, the draw at v carries the date of test draw v + 1. With draw 200
    // deleted, the end at 200 shows dateOf(201); with 99 deleted, the start at 100 shows
    // dateOf(101).
    const auto shown = [&](int v) { return label(p, w.fx.state.draws(), v, deleted > 0 && v >= deleted ? v + 1 : v); };
    QCOMPARE(w.range->startLabel()->text(), shown(startAfter));
    QCOMPARE(w.range->endLabel()->text(), shown(endAfter));
}

void DrawRangeBarsTest::keysStepOlderToTheLeft_data()
{
    QTest::addColumn<int>("preset");
    for (std::size_t i = 0; i < allPresets().size(); ++i)
        QTest::newRow(allPresets()[i].name) << int(i);
}

// Each bar of the pair moves by its keys older to the left and up, newer to the right and
// down, to the first and the last draw by Home and End, never past either end; a bar
// pushed past the other drags it along as a drag does.
void DrawRangeBarsTest::keysStepOlderToTheLeft()
{
    QFETCH(int, preset);
    const RangeBarsPreset p = allPresets()[static_cast<std::size_t>(preset)].make();
    // With 100 draws and a page step of 25, PageUp from 30 gives 5 and PageDown from 60 gives 85.
    Window w(p, qv::test::table(100));
    QCOMPARE(w.range->endBar()->maximum(), 100);
    struct Step {
        bool onStart;
        int fromStart, fromEnd;
        Qt::Key key;
        int start, end;
    };
    // Left and Up move to older draws (lower values), Right and Down to newer ones. Right on the
    // start at 60..60 pushes the end to 61. End on the start pushes both bars to 100, and Home on
    // the end pulls both to 1. Keys at draw 1 or draw 100 leave the bar where it is.
    const Step steps[] = {
        {true, 30, 60, Qt::Key_Left, 29, 60},        {true, 30, 60, Qt::Key_Up, 29, 60},
        {true, 30, 60, Qt::Key_Right, 31, 60},       {true, 30, 60, Qt::Key_Down, 31, 60},
        {true, 30, 60, Qt::Key_PageUp, 5, 60},       {true, 30, 60, Qt::Key_PageDown, 55, 60},
        {true, 30, 60, Qt::Key_Home, 1, 60},         {true, 1, 60, Qt::Key_Left, 1, 60},
        {true, 60, 60, Qt::Key_Right, 61, 61},       {true, 30, 60, Qt::Key_End, 100, 100},
        {false, 30, 60, Qt::Key_Left, 30, 59},       {false, 30, 60, Qt::Key_Up, 30, 59},
        {false, 30, 60, Qt::Key_Right, 30, 61},      {false, 30, 60, Qt::Key_Down, 30, 61},
        {false, 30, 60, Qt::Key_PageUp, 30, 35},     {false, 30, 60, Qt::Key_PageDown, 30, 85},
        {false, 30, 60, Qt::Key_End, 30, 100},       {false, 30, 100, Qt::Key_Right, 30, 100},
        {false, 30, 100, Qt::Key_PageDown, 30, 100}, {false, 30, 60, Qt::Key_Home, 1, 1},
    };
    for (const Step &s : steps) {
        // Each step starts from its own range, so no step depends on the one before.
        w.set(s.fromStart, s.fromEnd);
        QScrollBar *bar = s.onStart ? w.range->startBar() : w.range->endBar();
        // The bar must accept focus by Tab; otherwise the keyboard could not reach it.
        QVERIFY(bar->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(bar, s.key);
        // what names the key, the bar and the starting range for the failure text.
        const QString what = QStringLiteral("%1 on the %2 bar at %3..%4")
                                 .arg(QKeySequence(s.key).toString(), s.onStart ? u"start"_qs : u"end"_qs)
                                 .arg(s.fromStart)
                                 .arg(s.fromEnd);
        QVERIFY2(w.range->start() == s.start && w.range->end() == s.end,
                 qPrintable(what + QStringLiteral(": %1..%2").arg(w.range->start()).arg(w.range->end())));
        // The labels and descriptions of both bars must follow, including those of a bar that was
        // dragged along.
        QCOMPARE(w.range->startLabel()->text(), label(p, w.fx.state.draws(), s.start));
        QCOMPARE(w.range->endLabel()->text(), label(p, w.fx.state.draws(), s.end));
        QCOMPARE(w.range->startBar()->accessibleDescription(), label(p, w.fx.state.draws(), s.start));
        QCOMPARE(w.range->endBar()->accessibleDescription(), label(p, w.fx.state.draws(), s.end));
    }
}

QTEST_MAIN(DrawRangeBarsTest)
#include "DrawRangeBarsTest.moc"
