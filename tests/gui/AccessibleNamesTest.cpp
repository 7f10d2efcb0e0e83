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
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qv;
using qv::test::reveal;
using qv::test::showEveryPage;

namespace {

// The name a screen reader says for w. A drop-down list is the exception: on this
// platform Qt gives its current entry as its name (the bridge reads the label through a
// relation), so the name the list was given is read from the widget.
QString spokenName(QWidget *w)
{
    if (qobject_cast<QComboBox *>(w))
        return w->accessibleName();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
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
    // it); an icon-only button by its tooltip; the days of a calendar by the calendar's
    // name. A name given by the window stays, and a page built when first shown is named
    // once it is shown.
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
            {calendarDays, QStringLiteral("Calendario")},
            {loose, QStringLiteral("Finestra")},
        };
        for (const auto &c : cases)
            QCOMPARE(spokenName(c.control), c.name);
        QCOMPARE(QAccessible::queryAccessibleInterface(captioned)->text(QAccessible::Description),
                 QStringLiteral("Elabora ruote selezionate"));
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
