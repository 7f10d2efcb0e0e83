// What a screen reader says for each control: the text a person reads beside it, never
// nothing and never the control name the code knows it by.

#include "platform/gui/FlexGrid.h"
#include "platform/gui/SpokenNames.h"
#include "tests/gui/ProgramOnDemo.h"
#include "tests/gui/TabPages.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qv;
using qv::test::reveal;
using qv::test::showEveryPage;

namespace {

// The name a screen reader says for w, as the bridge to it reads it. A drop-down list is
// said on Linux by its current entry: its name reaches a screen reader only as the label
// it is "labelled by".
QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return {};
    if (!qobject_cast<QComboBox *>(w))
        return iface->text(QAccessible::Name);
    for (const auto &[label, relation] : iface->relations(QAccessible::Label))
        if (const QString name = label->text(QAccessible::Name); !name.isEmpty())
            return name;
    return {};
}

// The controls of window a screen reader must name: those Tab can reach and the grids,
// on whichever page they stand. A control kept hidden on its page is left out.
QList<QWidget *> controlsToName(QWidget *window)
{
    showEveryPage(window);
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool grid = qobject_cast<FlexGrid *>(w) != nullptr;
        if (!grid && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->isWindow()))
            continue;
        reveal(w);
        if (w->isVisible())
            out << w;
    }
    return out;
}

// The first widget named name standing inside a widget named within (the window itself
// when within is empty).
QWidget *findIn(QWidget *window, const QString &within, const QString &name)
{
    QWidget *holder = within.isEmpty() ? window : window->findChild<QWidget *>(within);
    return holder ? holder->findChild<QWidget *>(name) : nullptr;
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_build = qEnvironmentVariable("QV_BUILD_DIR"); }

    // The rule on a small window: a buddy label wins, then the label before the control
    // in its row or heading its column, then the group box title, the tab caption and
    // the window title. A button with a caption is said by it (its tooltip describes
    // it); an icon-only button, one whose caption is only a sign and a clickable label
    // without a caption by their tooltips (a sign without a tooltip by itself); the days of
    // a calendar by the calendar's name. A name given by the window stays, and a page built
    // when first shown is named once it is shown.
    void aControlIsSaidByWhatStandsBesideIt()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Finestra"));
        auto *tabs = new QTabWidget(&window);
        auto *first = new QWidget;
        auto *box = new QGroupBox(QStringLiteral("Ruote gioco"), first);
        auto *boxed = new FlexGrid(box, QStringLiteral("FgRG"));
        (new QVBoxLayout(box))->addWidget(boxed);

        auto *buddy = new QLabel(QStringLiteral("&Anno"), first);
        auto *year = new QComboBox(first);
        year->setObjectName(QStringLiteral("Combo1"));
        buddy->setBuddy(year);
        auto *typed = new QLineEdit(first);
        typed->setObjectName(QStringLiteral("Txt_Ultime"));
        auto *headed = new FlexGrid(first, QStringLiteral("Fg1"));
        auto *wideHeading = new QLabel(QStringLiteral("Sopra due colonne"), first);
        auto *underWide = new FlexGrid(first, QStringLiteral("Fg2"));
        auto *named = new FlexGrid(first, QStringLiteral("Fg3"));
        named->setAccessibleName(QStringLiteral("Dato riferito"));
        auto *captioned = new QPushButton(QStringLiteral("ELABORA RIGA SELEZIONATA"), first);
        captioned->setObjectName(QStringLiteral("Command21"));
        captioned->setToolTip(QStringLiteral("Elabora ruote selezionate"));
        auto *icon = new QToolButton(first);
        icon->setObjectName(QStringLiteral("Command4"));
        icon->setToolTip(QStringLiteral("Copia tabella"));
        auto *sign = new QPushButton(QStringLiteral("?"), first);
        sign->setToolTip(QStringLiteral("Help in linea"));
        auto *bareSign = new QPushButton(QStringLiteral("+"), first);
        auto *swatch = new QLabel(first);
        swatch->setFocusPolicy(Qt::StrongFocus);
        swatch->setToolTip(QStringLiteral("Deseleziona"));
        auto *calendar = new QCalendarWidget(first);
        calendar->setAccessibleName(QStringLiteral("Calendario"));
        auto *grid = new QGridLayout(first);
        grid->addWidget(box, 0, 0, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Ultime"), first), 1, 0);
        grid->addWidget(typed, 1, 1);
        grid->addWidget(buddy, 2, 0);  // its buddy stands elsewhere: it heads nothing here
        grid->addWidget(year, 4, 0);
        grid->addWidget(new QLabel(QStringLiteral("Esiti"), first), 2, 1);
        grid->addWidget(headed, 3, 1);
        grid->addWidget(wideHeading, 5, 0, 1, 2);
        grid->addWidget(underWide, 6, 0);
        grid->addWidget(named, 6, 1);
        grid->addWidget(captioned, 7, 0);
        grid->addWidget(icon, 7, 1);
        grid->addWidget(calendar, 8, 0);
        grid->addWidget(sign, 9, 0);
        grid->addWidget(bareSign, 9, 1);
        grid->addWidget(swatch, 10, 0);
        tabs->addTab(first, QStringLiteral("Elenco"));

        auto *later = new QWidget;
        tabs->addTab(later, QStringLiteral("Precursori"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tabs);
        auto *loose = new QLineEdit(&window);
        loose->setObjectName(QStringLiteral("Text1"));
        layout->addWidget(loose);

        nameControlsByTheirLabels(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The page is built when it is first shown.
        auto *onLater = new FlexGrid(later, QStringLiteral("FgPrec"));
        (new QVBoxLayout(later))->addWidget(onLater);
        tabs->setCurrentWidget(later);
        QTRY_COMPARE(spokenName(onLater), QStringLiteral("Precursori"));

        QWidget *calendarDays = calendar->focusProxy();
        QVERIFY(calendarDays);
        const struct {
            QWidget *control;
            QString name;
        } cases[] = {
            {boxed, QStringLiteral("Ruote gioco")},
            {year, QStringLiteral("Anno")},
            {typed, QStringLiteral("Ultime")},
            {headed, QStringLiteral("Esiti")},
            {underWide, QStringLiteral("Elenco")},
            {named, QStringLiteral("Dato riferito")},
            {captioned, QStringLiteral("ELABORA RIGA SELEZIONATA")},
            {icon, QStringLiteral("Copia tabella")},
            {sign, QStringLiteral("Help in linea")},
            {bareSign, QStringLiteral("+")},
            {swatch, QStringLiteral("Deseleziona")},
            {calendarDays, QStringLiteral("Calendario")},
            {loose, QStringLiteral("Finestra")},
        };
        for (const auto &c : cases)
            QCOMPARE(spokenName(c.control), c.name);
        QCOMPARE(QAccessible::queryAccessibleInterface(captioned)->text(QAccessible::Description),
                 QStringLiteral("Elabora ruote selezionate"));
    }

    // The caption just above a control names it before the group box it stands in and the
    // window's title: the label above it in its column, the first label of the row above
    // (unless that label names the list beside it), the label above the panel it opens. A
    // label that shows a value names nothing beside it; a control that nothing names is
    // said by the name of its kind, a grid by the window's title and its first column
    // captions that show (a hidden column's caption is not read). A drop-down list is labelled by the label beside it,
    // which becomes its buddy, or by a hidden one beside it where that text stands in another panel.
    void aCaptionAboveNamesWhatItHeads()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Numeri precursori"));
        auto *group = new QGroupBox(QStringLiteral("Ruote gioco"), &window);
        auto *heading = new QHBoxLayout;
        heading->addWidget(new QLabel(QStringLiteral("Sortiti col 90"), group));
        auto *icon = new QToolButton(group);
        icon->setToolTip(QStringLiteral("Numeri sortiti col 90"));
        heading->addWidget(icon);
        auto *captioned = new FlexGrid(group, QStringLiteral("fG2"));
        auto *underAGrid = new FlexGrid(group, QStringLiteral("Fg7"));
        auto *inGroup = new QVBoxLayout(group);
        inGroup->addLayout(heading);
        inGroup->addWidget(captioned);
        inGroup->addWidget(underAGrid);

        auto *colpiLabel = new QLabel(QStringLiteral("Colpi"), &window);
        auto *colpi = new QComboBox(&window);
        colpi->addItem(QStringLiteral("10"));
        auto *colpiRow = new QHBoxLayout;
        colpiRow->addWidget(colpiLabel);
        colpiRow->addWidget(colpi);
        auto *underTheRow = new FlexGrid(&window, QStringLiteral("Fg1"));
        {
            FlexGridModel *m = underTheRow->grid();
            m->setRows(2);
            m->setCols(6);
            m->setRowTexts(0, {QStringLiteral(" N° "), QString(), QStringLiteral("DEP"), QStringLiteral("N° Estr"),
                               QStringLiteral("Data Estraz  "), QStringLiteral("Inizio")});
            m->setColHidden(2, true);
        }
        auto *panel = new QWidget(&window);
        auto *inPanel = new FlexGrid(panel, QStringLiteral("FgRit"));
        auto *panelRow = new QHBoxLayout(panel);
        panelRow->addWidget(inPanel);
        panelRow->addWidget(new QPushButton(QStringLiteral("RITARDI"), panel));
        auto *listPanel = new QWidget(&window);
        auto *wheel = new QComboBox(listPanel);
        wheel->addItem(QStringLiteral("BA"));
        (new QHBoxLayout(listPanel))->addWidget(wheel);
        auto *value = new QLabel(QStringLiteral("7370 del 21/08/2026"), &window);
        markAsValueLabel(value);
        auto *bar = new QScrollBar(Qt::Horizontal, &window);
        bar->setFocusPolicy(Qt::StrongFocus);
        setNameOfItsKind(bar, QStringLiteral("Estrazione di riferimento"));
        auto *barRow = new QHBoxLayout;
        barRow->addWidget(value);
        barRow->addWidget(bar);
        auto *strip = new FlexGrid(&window, QStringLiteral("FgRT"));
        strip->grid()->setFixedRows(0);

        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(group);
        layout->addLayout(colpiRow);
        layout->addWidget(underTheRow);
        layout->addWidget(new QLabel(QStringLiteral("Ritardo del 90"), &window));
        layout->addWidget(panel);
        layout->addWidget(new QLabel(QStringLiteral("Rilevaz"), &window));
        layout->addWidget(listPanel);
        layout->addLayout(barRow);
        layout->addWidget(strip);
        nameControlsByTheirLabels(&window);

        const struct {
            QWidget *control;
            const char *name;
        } cases[] = {
            {captioned, "Sortiti col 90"},
            {underAGrid, "Ruote gioco"},
            {colpi, "Colpi"},
            {underTheRow, "Numeri precursori: N°, N° Estr, Data Estraz"},
            {inPanel, "Ritardo del 90"},
            {wheel, "Rilevaz"},
            {bar, "Estrazione di riferimento"},
            {strip, "Numeri precursori"},
        };
        for (const auto &c : cases)
            QCOMPARE(spokenName(c.control), QString::fromUtf8(c.name));
        // The list is labelled by the very label beside it; the one whose caption stands in
        // another panel by a hidden label of its own panel.
        QCOMPARE(colpiLabel->buddy(), colpi);
        const auto [wheelLabel, relation] =
            QAccessible::queryAccessibleInterface(wheel)->relations(QAccessible::Label).value(0);
        QVERIFY(wheelLabel);
        QCOMPARE(wheelLabel->object()->parent(), listPanel);
        QVERIFY(static_cast<QWidget *>(wheelLabel->object())->isHidden());
    }

    // The buttons of a draw bar say which bar they move where the window shows two bars,
    // and the labels that select or clear a strip which strip, where it shows two strips;
    // a bar kept hidden does not count, and a window with one of each leaves them alone.
    void controlsSayWhatTheyWorkOnWhereTwoAreAlike_data()
    {
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("two bars, two strips")
            << true
            << QStringList{QStringLiteral("Prima estrazione (Inizio)"), QStringLiteral("Scelta per indice (Inizio)"),
                           QStringLiteral("Prima estrazione (Fine)"), QStringLiteral("Deseleziona (Ruote)"),
                           QStringLiteral("Deseleziona (Posizioni)")};
        QTest::newRow("the second of each hidden")
            << false
            << QStringList{QStringLiteral("Prima estrazione"), QStringLiteral("Scelta per indice"),
                           QStringLiteral("Prima estrazione"), QStringLiteral("Deseleziona"),
                           QStringLiteral("Deseleziona")};
    }
    void controlsSayWhatTheyWorkOnWhereTwoAreAlike()
    {
        QFETCH(bool, secondShown);
        QFETCH(QStringList, names);
        QWidget window;
        auto *layout = new QGridLayout(&window);
        const auto bar = [&](const QString &caption, int row) {
            auto *b = new QScrollBar(Qt::Horizontal, &window);
            b->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(new QLabel(caption, &window), row, 0);
            layout->addWidget(b, row, 1);
            return b;
        };
        const auto button = [&](const QString &name, QWidget *target, int row, int column) {
            auto *b = new QToolButton(&window);
            b->setAccessibleName(name);
            setWorksOn(b, target);
            layout->addWidget(b, row, column);
            return b;
        };
        QScrollBar *start = bar(QStringLiteral("Inizio"), 0);
        QScrollBar *end = bar(QStringLiteral("Fine"), 1);
        auto *wheels = new FlexGrid(&window, QStringLiteral("FgR"));
        wheels->setAccessibleName(QStringLiteral("Ruote"));
        auto *positions = new FlexGrid(&window, QStringLiteral("Fgp"));
        positions->setAccessibleName(QStringLiteral("Posizioni"));
        layout->addWidget(wheels, 2, 1);
        layout->addWidget(positions, 3, 1);
        const QList<QWidget *> controls{button(QStringLiteral("Prima estrazione"), start, 0, 2),
                                        button(QStringLiteral("Scelta per indice"), start, 0, 3),
                                        button(QStringLiteral("Prima estrazione"), end, 1, 2),
                                        button(QStringLiteral("Deseleziona"), wheels, 2, 2),
                                        button(QStringLiteral("Deseleziona"), positions, 3, 2)};
        end->setVisible(secondShown);
        positions->setVisible(secondShown);
        nameControlsByTheirLabels(&window);

        QStringList said;
        for (QWidget *w : controls)
            said << spokenName(w);
        QCOMPARE(said, names);
    }

    // A label that shows a value which may be missing is not offered to a screen reader
    // while it is empty, and is said by its text once it shows one; in the archive window,
    // the path of the last export and the site's address.
    void anEmptyValueLabelIsOfferedOnlyWithText()
    {
        if (m_build.isEmpty())
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        test::ProgramOnDemo p(m_build);
        QVERIFY(p.demo.ok);
        QWidget *window = p.windows.show(QStringLiteral("archivio"));
        QVERIFY(window);
        showEveryPage(window);
        for (const char *name : {"Label13", "Label5"}) {
            auto *label = window->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(label, name);
            reveal(label);
            label->clear();
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
            QVERIFY(iface->state().invisible);
            label->setText(QStringLiteral("/home/utente/Dati.iii"));
            QVERIFY(!iface->state().invisible);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("/home/utente/Dati.iii"));
        }
    }

    // In every window of the program, on every page, each control Tab reaches and each
    // grid has a name, and not its control name unless that is the caption it shows.
    void everyControlOfEveryWindowHasASpokenName()
    {
        if (m_build.isEmpty())
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        test::ProgramOnDemo p(m_build);
        QVERIFY(p.demo.ok);
        const QList<QWidget *> open = p.openEveryWindow();
        QCOMPARE(open.size(), p.names.size() + 1);
        QStringList nameless;
        int checked = 0;
        for (QWidget *window : open) {
            for (QWidget *w : controlsToName(window)) {
                ++checked;
                const QString name = spokenName(w);
                const auto *button = qobject_cast<QAbstractButton *>(w);
                const bool captionIsCode = button && button->text() == w->objectName();
                if (name.trimmed().isEmpty() || (name == w->objectName() && !captionIsCode))
                    nameless << QStringLiteral("%1: %2 %3 \"%4\"")
                                    .arg(window->objectName(), QLatin1String(w->metaObject()->className()),
                                         w->objectName(), name);
            }
        }
        QVERIFY(checked > 500);
        QCOMPARE(nameless, QStringList());
    }

    // The names a person reads beside the controls that had none, or a wrong one.
    void theControlsOnceUnnamedSayWhatIsReadBesideThem()
    {
        if (m_build.isEmpty())
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        test::ProgramOnDemo p(m_build);
        QVERIFY(p.demo.ok);
        QVERIFY(p.openTablesWindow());
        const struct {
            const char *window;
            const char *within;
            const char *control;
            const char *name;
        } cases[] = {
            {"CombinazioniDiRuote", "", "Command21", "ELABORA RIGA SELEZIONATA"},
            {"CombinazioniDiRuote", "", "Txt_Ultime", "Ultime"},
            {"UnaRuota", "", "Txt_Ultime", "Ultime"},
            {"Supernumber", "", "Command58", "Command58"},
            {"Simpa90", "", "FgRG", "Ruote gioco"},
            {"Monitor90", "", "FgRG", "Ruote gioco"},
            {"Simpa90", "", "Lbl_ET", "Attiva tutte le previsioni"},
            {"Simpa90", "", "Fg_ZZ", "Elenco delle previsioni"},
            {"Dopo", "", "ComboC", "Colpi"},
            {"Ambate_FrmNN", "", "pic1", "pic1"},
            {"Simpatici", "", "Fg1", "Abbinamenti per ambo"},
            {"Simpatici", "", "Fg2", "Abbinamenti per terno"},
            {"archivio", "MonthView1", "qt_calendar_calendarview", "Calendario"},
            {"archivio", "YearCalendar", "Fg1", "Calendario dell'anno"},
            {"archivio", "", "Text2", "Indirizzo Internet"},
            {"archivio", "", "TxtAggiornamenti", "Indirizzo per gli aggiornamenti (http o https)"},
            {"Supernumber", "TabSalvataggi", "Text1", "Denominazione (Max 60 caratteri)"},
            {"NumeriPrecursori", "", "fG2", "Sortiti col 90"},
            {"NumeriPrecursori", "", "ComboR", "Rilevaz"},
            {"NumeriPrecursori", "", "hFine", "Estrazione di riferimento"},
            {"Simpa90", "", "ComboPresenze", "Presenze"},
            {"Formazioni", "", "FGD", "Presenze Decine"},
            {"archivio", "", "HScrestrazione", "Estrazione"},
            {"AmboCardine", "", "HsFine", "Fine"},
            {"UnaRuota", "", "FgEstratti", "Estrazione finale"},
            {"Supernumber", "", "HSTest", "Estrazione della situazione"},
            {"UndiciRuote", "", "Fg11", "Mappa delle posizioni"},
            {"archivio", "", "Command1", "AZZERA GRID"},
        };
        for (const auto &c : cases) {
            QWidget *window = p.windows.show(QLatin1String(c.window));
            QVERIFY2(window, c.window);
            showEveryPage(window);
            QWidget *w = findIn(window, QLatin1String(c.within), QLatin1String(c.control));
            QVERIFY2(w, c.control);
            reveal(w);
            QCOMPARE(spokenName(w), QString::fromUtf8(c.name));
        }
    }

private:
    QString m_build;
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
