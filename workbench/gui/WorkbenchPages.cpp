#include "workbench/gui/WorkbenchPages.h"

#include "workbench/gui/WorkbenchContext.h"

#include <QHBoxLayout>
#include <QWidget>

namespace qv {

namespace {
QWidget *emptyPage(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}
}  // namespace

WorkbenchPageSet makeWorkbenchPages(WorkbenchContext &context, QWidget *parent)
{
    (void)context;
    WorkbenchPageSet set;
    set.sums = emptyPage(QStringLiteral("TabSommeDistanze"), parent);
    set.companions = emptyPage(QStringLiteral("TabSimpatici"), parent);
    set.listing = emptyPage(QStringLiteral("TabElencoSegnali"), parent);
    set.summary = emptyPage(QStringLiteral("TabRiepilogo"), parent);
    set.situation = emptyPage(QStringLiteral("TabSituazione"), parent);
    set.centreButtons = emptyPage(QStringLiteral("WorkbenchCentreButtons"), parent);
    set.centreButtons->setLayout(new QHBoxLayout);
    return set;
}

}  // namespace qv
