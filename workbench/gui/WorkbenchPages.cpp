/*
 * Builds the workbench's page set and the two buttons beside the forecast list, all tied to one
 * WorkbenchContext. makeWorkbenchPages parents every page to the given widget and hands the
 * listing page the sums page it needs. It takes the summary page from the listing, and registers
 * only the listing and situation pages for window events. The buttons read the context's registry,
 * cases and controls only when clicked.
 */
#include "workbench/gui/WorkbenchPages.h"

#include "analysis/gui/PageControls.h"
#include "core/Tables.h"
#include "core/gui/NumberBoard.h"
#include "workbench/gui/SupernumberSimpaticiPage.h"
#include "workbench/gui/WorkbenchContext.h"
#include "workbench/gui/SupernumberElencoPage.h"
#include "workbench/gui/WorkbenchSideWindows.h"
#include "workbench/gui/SupernumberSituazionePage.h"
#include "workbench/gui/SupernumberSommePage.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace qv {

namespace {

// "ABB" and "AF", beside the forecast list: they fill the companions and the classes
// windows from the listed cases, and do nothing (they read no control) without a case.
QWidget *centreButtons(WorkbenchContext &context, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("WorkbenchCentreButtons"));
    // ABB is set apart from AF with bold text and a light blue background.
    auto *abb = pageButton(QStringLiteral("Command53"), QStringLiteral("ABB"));
    QFont bold = abb->font();
    bold.setBold(true);
    abb->setFont(bold);
    abb->setStyleSheet(QStringLiteral("background-color: %1;").arg(Palette::LightBlue.name()));
    auto *af =
        pageButton(QStringLiteral("Command52"), QStringLiteral("AF"), QStringLiteral("Analisi formazioni classiche"));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(abb);
    layout->addWidget(af);

    // The context is captured by reference, so it must outlive box; the connection ends when box
    // is destroyed.
    QObject::connect(abb, &QPushButton::clicked, box, [&context] {
        // readDetectionWheel also stores the list's wheel as the context's W before the companions
        // are shown.
        if (WindowRegistry *windows = context.windows(); windows && !context.cases().empty())
            showCaseDrawCompanions(*windows, context.draws(), context.cases(), context.readDetectionWheel());
    });
    QObject::connect(af, &QPushButton::clicked, box, [&context, box] {
        WindowRegistry *windows = context.windows();
        if (!windows || context.cases().empty())
            return;
        // Both reads also update the shared playCount and W before the class analyses run.
        const int colpi = context.readPlayCount();
        const int wheel = context.readDetectionWheel();
        // The classes window may outlive the workbench: its marks then go nowhere.
        QPointer<QWidget> alive(box);
        // The marks callback may run long after this click. It checks the QPointer, which Qt nulls
        // when box is destroyed, before touching the context.
        RunClassAnalyses(*windows, context.draws(), context.cases(), wheel, context.referenceDraw(), colpi,
                         [&context, alive](const NumberMask &members) {
                             if (!alive)
                                 return;
                             // Turns the mask into ascending numbers: a mask holding 17 and 5
                             // gives {5, 17}.
                             std::vector<int> numbers;
                             for (int n = 1; n <= 90; ++n)
                                 if (members.has(n))
                                     numbers.push_back(n);
                             // Without a board no numbers are shown, yet the board tab is still
                             // brought forward.
                             if (NumberBoard *board = context.numberBoard())
                                 board->showNumbers(numbers);
                             context.showBoardTab();
                         });
    });
    return box;
}

}  // namespace

WorkbenchPageSet makeWorkbenchPages(WorkbenchContext &context, QWidget *parent)
{
    WorkbenchPageSet set;
    // The sums page is built first because the listing page takes it by reference.
    auto *sums = new SupernumberSommePage(context, parent);
    auto *listing = new SupernumberElencoPage(context, *sums, parent);
    auto *situation = new SupernumberSituazionePage(context, parent);
    set.sums = sums;
    set.companions = new SupernumberSimpaticiPage(context, parent);
    set.listing = listing;
    set.summary = listing->summaryPage();
    set.situation = situation;
    set.centreButtons = centreButtons(context, parent);
    // Only the listing and situation pages hear casesListed, forecastsVerified and checksOutdated;
    // sums, companions and summary get no events.
    set.pages = {listing, situation};
    return set;
}

}  // namespace qv
