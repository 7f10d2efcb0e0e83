// The help window toured as a user goes through it: opened by F1 in the spy window, its
// contents, a link followed from them with the keyboard, back and forward, F1 in the
// tables window and in the verification-periods window, and a topic the book lacks.

#include "core/gui/WindowNames.h"
#include "platform/gui/Help.h"
#include "platform/gui/HelpViewer.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

using namespace qv;

namespace {

// F1 pressed on a control of window, as the keyboard sends it there.
void pressF1(test::WindowTour &t, QWidget *window, const char *control, const QString &where)
{
    QWidget *w = window ? window->findChild<QWidget *>(QLatin1String(control)) : nullptr;
    if (w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F1);
    }
    t.step(QStringLiteral("F1 in %1%2").arg(where, w ? QString() : QStringLiteral(": !! no control to press it on")));
}

void clickIn(QWidget *window, const char *control)
{
    auto *b = window->findChild<QAbstractButton *>(QLatin1String(control));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

}  // namespace

class HelpViewerTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("HelpViewer"), QString());
        const QString book = test::sourceDir() + QStringLiteral("/data/help");
        setHelpBookFolder(book);
        t.maskText(book, QStringLiteral("<help>"));
        QWidget *spy = t.program().windows.show(WindowName::Spy);
        QVERIFY(spy);
        QWidget *hFine = spy->findChild<QWidget *>(QStringLiteral("hFine"));
        hFine->setFocus();
        QTest::keyClick(hFine, Qt::Key_F1);
        t.follow(HelpViewer::existing(), QStringLiteral("opened by F1 in the spy window"));
        QVERIFY(t.ready());

        t.clickCaption(QStringLiteral("Indice"));
        // The first link of the contents, reached with Tab and followed with Return.
        t.key(QStringLiteral("HelpBrowser"), Qt::Key_Tab);
        t.key(QStringLiteral("HelpBrowser"), Qt::Key_Return);
        t.clickCaption(QStringLiteral("Indietro"));
        t.clickCaption(QStringLiteral("Indietro"));
        t.clickCaption(QStringLiteral("Avanti"));

        // F1 in the other windows of the spy module: the tables window, the strip of
        // the verification periods (which a listing fills).
        pressF1(t, t.program().openTablesWindow(), "Fg20", QStringLiteral("the tables window"));
        clickIn(spy, "Command1");
        clickIn(spy, "Command28");
        pressF1(t, t.program().windows.find(WindowName::VerificationPeriods), "Fg1",
                QStringLiteral("the verification-periods window"));

        // A topic the book has no page for.
        HelpButton(spy, 9999);
        t.step(QStringLiteral("the help of topic 9999 asked for"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(HelpViewerTour)
#include "HelpViewerTour.moc"
