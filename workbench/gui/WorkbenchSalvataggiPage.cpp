/*
 * Builds the Salvataggi page as one inner tab widget that holds two empty tab pages, "Memorizza"
 * and "Elenco", in a vertical layout that fills the page.
 */
#include "workbench/gui/WorkbenchSalvataggiPage.h"

#include "workbench/gui/WorkbenchContext.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {

WorkbenchSalvataggiPage::WorkbenchSalvataggiPage(WorkbenchContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabSalvataggi"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab3"));
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Memorizza"));
    m_tabs->addTab(new QWidget(m_tabs), QStringLiteral("Elenco"));
    // Index 1 opens the page on "Elenco" rather than "Memorizza".
    m_tabs->setCurrentIndex(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

}  // namespace qv
