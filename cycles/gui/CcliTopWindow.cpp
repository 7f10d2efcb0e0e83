/*
 * Builds the cycle window: a reference bar and a wheel strip above two tabs, the month page and
 * the cycles page. Both pages reach back to the window through its CycleFrame side for the
 * reference draw, the shared wheel flags and the occurrence index of the 90. The constructor
 * builds the controls, lays them out, connects the bar's change to referenceChanged and then
 * loads. Each later change of the reference draw is stored first and then makes the month page
 * recompute its years.
 */
#include "cycles/gui/CcliTopWindow.h"

#include "analysis/SelectionBits.h"
#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "cycles/gui/CyclePresets.h"
#include "cycles/gui/CcliTopCicliPage.h"
#include "cycles/gui/CcliTopMesePage.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QToolButton>

namespace qv {

CcliTopWindow::CcliTopWindow(AppState &state, int currentMonth, QWidget *parent)
    : QWidget(parent), m_state(state), m_ninety(state)
{
    setObjectName(QStringLiteral("CcliTop"));
    setWindowTitle(QStringLiteral("Il numero 90 nei cicli"));
    setHelpContext(this, HelpTopic::Cycles);
    setFixedBorder(this);

    m_bar = new ReferenceDrawBar(state, NavPresets::ccliTopDrawBar(), this);
    m_wheels = new WheelSelectionGrid(state, SelectionPresets::ccliTopWheels(), this);
    m_wheels->setFont(QFont(QStringLiteral("Verdana")));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab2"));
    // A currentMonth of 0 or less falls back to today's month. Both pages receive this window as
    // their CycleFrame and hold it by reference.
    m_month = new CcliTopMesePage(*this, currentMonth > 0 ? currentMonth : QDate::currentDate().month(), m_tabs);
    m_cycles = new CcliTopCicliPage(*this, m_tabs);
    m_tabs->addTab(m_month, QStringLiteral("Mese"));
    m_tabs->addTab(m_cycles, QStringLiteral("Cicli"));

    // The bar's label is laid out in the top row beside the bar. Its green shows only because
    // autoFillBackground is on.
    QLabel *label = m_bar->label();
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Palette::LightGreen);
    label->setPalette(pal);
    label->setMinimumWidth(200);

    auto *top = new QHBoxLayout;
    top->addWidget(m_bar, 1);
    top->addWidget(label, 1);
    top->addWidget(m_bar->dateSearch());
    top->addWidget(m_bar->indexChoice());
    top->addWidget(m_bar->lastButton());
    top->addWidget(m_wheels);
    top->addWidget(m_wheels->selectAllLabel());
    top->addWidget(m_wheels->clearLabel());
    top->addWidget(helpButton(this, HelpTopic::Cycles));
    m_wheels->setFixedHeight(26);
    // Each wheel column is 540 twips, which is 36 pixels at 96 dpi. That matches the fixed width
    // of eleven 36-pixel cells plus 4: 11 * 36 + 4 = 400.
    for (int w = 0; w < kWheelCount; ++w)
        m_wheels->grid()->setColWidthTwips(w, 540);
    m_wheels->setFixedWidth(11 * 36 + 4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    resize(986, 560);

    // The signal is connected before load(), so a change the bar signals while loading still
    // reaches the month page.
    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &CcliTopWindow::referenceChanged);
    load();
}

void CcliTopWindow::load()
{
    // The window opens on "Cicli" although "Mese" is the first tab. The strip and the bar load
    // before the pages.
    m_tabs->setCurrentWidget(m_cycles);
    m_wheels->load();
    m_bar->load();
    m_month->load();
    m_cycles->load();
}

void CcliTopWindow::referenceChanged(int draw)
{
    // The draw is stored before updateYears so that the month page, reading referenceDraw()
    // through the frame, sees the new value.
    m_referenceDraw = draw;
    m_month->updateYears();
}

unsigned CcliTopWindow::readWheels()
{
    // This overwrites the flags both pages share. wheelsRead() returns them until the next read.
    m_wheelOn = wheelBits(m_wheels->selection());
    return m_wheelOn;
}

}  // namespace qv
