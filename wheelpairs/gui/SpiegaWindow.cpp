/*
 * Builds the case-detail view: a 25-row steps grid, a square of labels for the corners A to D and
 * their sides, and a one-column grid of the sorted numbers E1 to E4 with captions lined up to its
 * rows. The constructor builds the widgets, formatSteps writes the design texts, symbols and
 * colours, and fitSteps sizes the text column for any wheel pair. showCase then rewrites texts and
 * values for one record; the square's labels are found again by object name through corner and
 * side, so those names tie the layout to showCase.
 */
#include "wheelpairs/gui/SpiegaWindow.h"

#include "core/Tables.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/gui/CaseColours.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace qv {

namespace {

// The header row plus one row per step 1..24, matching the 24 texts and 24 symbols.
constexpr int kStepRows = 25;
const QColor kCornerColor = Palette::Yellow;

// The step texts by row as the view opens.
QStringList designTexts()
{
    // Entry r-1 belongs to step r; step 10 has no text and, in kSymbols, no symbol either.
    QStringList t{QStringLiteral("01-Ambo generatore"),
                  QStringLiteral("02-Somma N1+N2"),
                  QStringLiteral("03-Differenza N1-N2"),
                  QStringLiteral("04-Ambo ricavato"),
                  QStringLiteral("05-Somma N3+N4"),
                  QStringLiteral("06-Differenza N3-N4"),
                  QStringLiteral("07-(N5 - N6) / 2"),
                  QStringLiteral("08-N1+N7 oppure (Mag+N7)"),
                  QStringLiteral("09-N2+N7 oppure (Min-N7)"),
                  QString(),
                  QStringLiteral("11-Quadratura N8-N9-N1-N2"),
                  QStringLiteral("12-Numero maggiore (N8, N9)"),
                  QStringLiteral("13-Numero minore (N8, N9)"),
                  QStringLiteral("14-Numero maggiore (N1,N2)"),
                  QStringLiteral("15-Numero minore (N1, N2)"),
                  QStringLiteral("16-Distanza ripetuta"),
                  QStringLiteral("17-Somma N10+A"),
                  QStringLiteral("18-Fare (B + 90 - N10)"),
                  QStringLiteral("19-Diametrale di N11"),
                  QStringLiteral("20-Diametrale si N12"),
                  QStringLiteral("21-Ordinare N11....N14 crescenti"),
                  QStringLiteral("22-Sommare E1+E3"),
                  QStringLiteral("23-Sommare E2+E4"),
                  QStringLiteral("24-Differenza (V1-V2)")};
    return t;
}

// The step texts of one case: steps 8 and 9 name the rule the case used, and the
// quadrature rows change places when it took the larger and smaller generating numbers.
QStringList caseTexts(bool majorMinor)
{
    QStringList t = designTexts();
    // With larger and smaller numbers, rows 11 to 15 swap which pair comes first in the quadrature
    // and which pair gives the larger and smaller numbers.
    if (majorMinor) {
        t[7] = QStringLiteral("08-(Mag+N7)");
        t[8] = QStringLiteral("09-(Min-N7)");
        t[10] = QStringLiteral("11-Quadratura N1-N2-N8-N9");
        t[11] = QStringLiteral("12-Numero maggiore (N1, N2)");
        t[12] = QStringLiteral("13-Numero minore (N1, N2)");
        t[13] = QStringLiteral("14-Numero maggiore (N8,N9)");
        t[14] = QStringLiteral("15-Numero minore (N8, N9)");
    } else {
        t[7] = QStringLiteral("08-N1+N7");
        t[8] = QStringLiteral("09-N2+N7");
    }
    return t;
}

// Symbol of step r at index r-1; steps 10 and 11 have none, and steps 14 and 15 read D then C, as
// showCase puts d on row 14 and c on row 15.
const char *const kSymbols[] = {"N1, N2", "N3",  "N4",  "N3, N4", "N5",          "N6", "N7", "N8",
                                "N9",     "",    "",    "A",      "B",           "D",  "C",  "N10",
                                "N11",    "N12", "N13", "N14",    "E1,E2,E3,E4", "V1", "V2", "Ambata"};

// The steps grid header; fitSteps measures it for every wheel pair.
QString detectionCaption(int firstWheel, int secondWheel)
{
    return QStringLiteral("Ruote di rilevazione: ") + wheelAbbrev(firstWheel) + QLatin1Char(' ') +
           wheelAbbrev(secondWheel);
}

// The object name is how corner and side find the label later.
QLabel *boxLabel(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

SpiegaWindow::SpiegaWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Spiega"));
    setWindowTitle(QStringLiteral("Dettagli estrazione selezionata"));
    setHelpContext(this, HelpTopic::CaseDetail);
    setFixedBorder(this);

    m_steps = new FlexGrid(this, QStringLiteral("Fg1"));
    m_sorted = new FlexGrid(this, QStringLiteral("Fg2"));
    // Nothing captions the two grids but the window's title: the steps are said by what they
    // are, the sorted numbers by the captions beside their rows.
    m_steps->setAccessibleName(QStringLiteral("Passaggi del calcolo"));
    m_sorted->setAccessibleName(QStringLiteral("E1, E2, E3, E4"));
    {
        FlexGridModel *s = m_sorted->grid();
        FlexGridModel::Batch batch(*s);
        // One row per sorted number E1..E4, with no fixed row or column.
        s->setRows(4);
        s->setCols(1);
        s->setFixedRows(0);
        s->setFixedCols(0);
        s->setColAlignment(0, Qt::AlignCenter);
    }
    // Wide enough for two digits and never a scroll bar: it always shows its four numbers whole.
    m_sorted->grid()->setColWidthTwips(0, 465);
    m_sorted->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sorted->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed only after the column width is set, so fullSize includes that width.
    m_sorted->setFixedSize(m_sorted->fullSize());

    // A sits top-left, B top-right, C bottom-right and D bottom-left, each side label between its
    // two corners, with the letters as captions above and below.
    auto *square = new QGridLayout;
    square->addWidget(caption(QStringLiteral("A"), this), 0, 1);
    square->addWidget(caption(QStringLiteral("B"), this), 0, 3);
    square->addWidget(boxLabel(QStringLiteral("LblAB"), this), 1, 2);
    square->addWidget(boxLabel(QStringLiteral("LblA"), this), 1, 1);
    square->addWidget(boxLabel(QStringLiteral("LblB"), this), 1, 3);
    square->addWidget(boxLabel(QStringLiteral("LblAD"), this), 2, 1);
    square->addWidget(boxLabel(QStringLiteral("LblBC"), this), 2, 3);
    square->addWidget(boxLabel(QStringLiteral("LblD"), this), 3, 1);
    square->addWidget(boxLabel(QStringLiteral("LblDC"), this), 3, 2);
    square->addWidget(boxLabel(QStringLiteral("LblC"), this), 3, 3);
    square->addWidget(caption(QStringLiteral("D"), this), 4, 1);
    square->addWidget(caption(QStringLiteral("C"), this), 4, 3);
    // Only the four corners are boxed and yellow; the side labels stay plain.
    for (char name : {'A', 'B', 'C', 'D'}) {
        QLabel *l = corner(name);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, kCornerColor);
        l->setPalette(p);
        QFont f = l->font();
        f.setPointSizeF(13.5);
        f.setBold(true);
        l->setFont(f);
        l->setMinimumSize(44, 32);
    }
    // Each caption faces its row of the sorted grid: as tall as the row, stacked without
    // spacing from the grid's inner top edge.
    auto *sortedCaptions = new QVBoxLayout;
    sortedCaptions->setSpacing(0);
    // A top margin equal to the grid's frame width puts the first caption level with row 0.
    sortedCaptions->setContentsMargins(0, m_sorted->frameWidth(), 0, 0);
    for (int r = 0; r < 4; ++r) {
        QLabel *l = caption(QStringLiteral("E%1").arg(r + 1), this);
        l->setObjectName(QStringLiteral("LblE%1").arg(r + 1));
        l->setFixedHeight(m_sorted->rowHeight(r));
        sortedCaptions->addWidget(l);
    }
    sortedCaptions->addStretch(1);
    auto *sortedBox = new QHBoxLayout;
    sortedBox->setSpacing(4);
    sortedBox->addLayout(sortedCaptions);
    sortedBox->addWidget(m_sorted, 0, Qt::AlignTop);
    auto *lower = new QHBoxLayout;
    lower->addLayout(square);
    lower->addSpacing(12);
    lower->addLayout(sortedBox);
    lower->addStretch(1);
    lower->addWidget(helpButton(this, HelpTopic::CaseDetail), 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_steps, 1);
    layout->addLayout(lower);
    // formatSteps runs first, so fitSteps widens and measures a grid that already has its columns
    // and widths.
    formatSteps();
    fitSteps();
    // The designed client area, grown where the steps need more room at this font.
    openAtLeastAtLayoutSize(this, FlexGrid::twipsToPixels(4740), FlexGrid::twipsToPixels(8220));
}

void SpiegaWindow::fitSteps()
{
    // The header names the case's two wheels: column 0 opens wide enough for any pair, so
    // the window never grows or scrolls when a case is shown.
    QStringList captions;
    // Every ordered pair, including a wheel with itself: kWheelCount squared captions.
    for (int w1 = 0; w1 < kWheelCount; ++w1)
        for (int w2 = 0; w2 < kWheelCount; ++w2)
            captions << detectionCaption(w1, w2);
    m_steps->widenColumnTo(StepCol::Text, captions, true);
    // Taken after widening, so the minimum covers the widest caption.
    m_steps->setMinimumSize(m_steps->fullSize());
}

QLabel *SpiegaWindow::corner(char name) const
{
    // Qt's findChild returns nullptr when no child has that name, so only the letters built in the
    // constructor give a label.
    return findChild<QLabel *>(QStringLiteral("Lbl") + QLatin1Char(name));
}

QLabel *SpiegaWindow::side(const char *name) const
{
    return findChild<QLabel *>(QStringLiteral("Lbl") + QString::fromLatin1(name));
}

void SpiegaWindow::formatSteps()
{
    FlexGridModel *g = m_steps->grid();
    FlexGridModel::Batch batch(*g);
    g->setRows(kStepRows);
    g->setCols(StepCol::Count);
    g->setFixedRows(1);
    g->setFixedCols(1);
    // Widths in twips, in StepCol order.
    const int widths[StepCol::Count] = {2580, 1095, 465, 405};
    for (int c = 0; c < StepCol::Count; ++c)
        g->setColWidthTwips(c, widths[c]);
    for (int c = StepCol::Symbol; c < StepCol::Count; ++c)
        g->setColAlignment(c, Qt::AlignCenter);
    const QStringList texts = designTexts();
    // Row 0 is the header; it stays empty until showCase writes the wheel pair.
    for (int r = 1; r < kStepRows; ++r) {
        g->setText(r, StepCol::Text, texts[r - 1]);
        g->setText(r, StepCol::Symbol, QString::fromLatin1(kSymbols[r - 1]));
        g->setBold(r, StepCol::Value, true);
        g->setBold(r, StepCol::SecondValue, true);
    }
    // Fills Symbol through SecondValue of a row, leaving the text column white.
    auto paint = [g](int r, const QColor &color) {
        g->setBackColor(r, StepCol::Symbol, r, StepCol::SecondValue, color);
    };
    // Generating pair yellow; rows 2 to 4, the derived pair and the two steps giving it, green. N7
    // orange, N10 light blue, AA red and V1, V2 blue match those columns in the result grid.
    paint(1, CaseColours::Yellow);
    for (int r : {2, 3, 4})
        paint(r, CaseColours::Green);
    for (int r : {5, 6, 8, 9, 17, 18})
        paint(r, Palette::Cyan);
    paint(7, Palette::Orange);
    paint(16, Palette::LightBlue);
    g->setForeColor(24, StepCol::Value, CaseColours::Red);
    g->setForeColor(22, StepCol::Value, CaseColours::Blue);
    g->setForeColor(23, StepCol::Value, CaseColours::Blue);
}

void SpiegaWindow::showCase(const PivotAmboCase &c)
{
    const PivotAmboDerivation &v = c.values;
    FlexGridModel *g = m_steps->grid();
    FlexGridModel::Batch batch(*g);
    // Texts are rewritten for every case, because the previous case may have used the swapped
    // rows.
    const QStringList texts = caseTexts(c.majorMinor);
    for (int r = 1; r < kStepRows; ++r) {
        g->setText(r, StepCol::Text, texts[r - 1]);
        // Rows this case gives no value (4, 10, 11, 21) stay blank instead of keeping an earlier
        // case's; only row 1 uses SecondValue.
        g->setText(r, StepCol::Value, QString());
        g->setText(r, StepCol::SecondValue, QString());
    }
    g->setText(0, StepCol::Text, detectionCaption(c.firstWheel, c.secondWheel));
    g->setBold(0, StepCol::Text, true);
    g->setForeColor(0, StepCol::Text, CaseColours::Red);

    auto put = [g](int r, int value, int col = StepCol::Value) { g->setNumber(r, col, value); };
    put(1, v.n1);
    put(1, v.n2, StepCol::SecondValue);
    put(2, v.n3);
    put(3, v.n4);
    put(5, v.n5);
    put(6, v.n6);
    put(7, v.n7);
    put(8, v.n8);
    put(9, v.n9);
    // Rows 12 to 15 hold A, B, D, C, the order of kSymbols.
    put(12, v.a);
    put(13, v.b);
    put(14, v.d);
    put(15, v.c);
    put(16, v.n10);
    put(17, v.n11);
    put(18, v.n12);
    put(19, v.n13);
    put(20, v.n14);
    put(22, v.v1);
    put(23, v.v2);
    put(24, v.aa);

    corner('A')->setText(QString::number(v.a));
    corner('B')->setText(QString::number(v.b));
    corner('C')->setText(QString::number(v.c));
    corner('D')->setText(QString::number(v.d));
    // sides[0..3] run round the square: AB, BC, DC, AD.
    side("AB")->setText(QString::number(v.sides[0]));
    side("BC")->setText(QString::number(v.sides[1]));
    side("DC")->setText(QString::number(v.sides[2]));
    side("AD")->setText(QString::number(v.sides[3]));

    FlexGridModel *s = m_sorted->grid();
    // Step 21's values appear here, one per row, rather than in the steps grid.
    for (int r = 0; r < 4; ++r)
        s->setNumber(r, 0, v.e[static_cast<std::size_t>(r)]);
}

}  // namespace qv
