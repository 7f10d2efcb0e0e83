/*
 * Builds the "Selezione libera" tab: a number board, the "Precursori" frame with the two sorte
 * options, an add button and a help button. A click on the add button reads the marked numbers off
 * the board and emits addRequested with them and with the sorte that sorte() derives from the
 * options.
 */
#include "workbench/gui/SupernumberSelezionePage.h"

#include "analysis/gui/PageControls.h"
#include "core/gui/NumberBoard.h"
#include "workbench/gui/WorkbenchPresets.h"
#include "platform/gui/Help.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
constexpr int kHelpContext = 200;
}

SupernumberSelezionePage::SupernumberSelezionePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSelezioneLibera"));
    // The board's look and its numbers come from the preset; board() hands it out, so other code
    // can load and read it.
    m_board = new NumberBoard(SelectionPresets::supernumberBoard(), this);

    auto *frame = new QGroupBox(QStringLiteral("Precursori"), this);
    m_one = new QRadioButton(QStringLiteral("1 Numero"), frame);
    m_one->setObjectName(QStringLiteral("Option1"));
    m_two = new QRadioButton(QStringLiteral("2 Numeri"), frame);
    m_two->setObjectName(QStringLiteral("Option2"));
    // With "2 Numeri" checked from the start, sorte() gives 2 until the user picks "1 Numero".
    m_two->setChecked(true);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_one);
    frameLayout->addWidget(m_two);

    auto *add = pageButton(QStringLiteral("Command2"), QString(), QStringLiteral("Aggiunge previsione"));
    auto *help =
        iconButton(this, QStringLiteral("Command25"), QStringLiteral("Help in linea"), QStyle::SP_DialogHelpButton);

    auto *layout = new QGridLayout(this);
    // The board spans rows 0 to 4 of column 0, and row 4 is the stretching row, so the buttons
    // stay packed at the top of column 1.
    layout->addWidget(m_board, 0, 0, 5, 1);
    layout->addWidget(frame, 0, 1);
    layout->addWidget(add, 1, 1);
    // The board may have no clear button; the layout takes it only when there is one.
    if (m_board->clearButton())
        layout->addWidget(m_board->clearButton(), 2, 1);
    layout->addWidget(help, 3, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(4, 1);

    connect(add, &QPushButton::clicked, this, [this] {
        const std::vector<int> numbers = m_board->markedNumbers();
        // With no numbers marked the click does nothing: no forecast with an empty number list is
        // ever requested.
        if (!numbers.empty())
            emit addRequested(numbers, sorte());
    });
    connect(help, &QToolButton::clicked, this, [this] { HelpButton(this, kHelpContext); });
}

int SupernumberSelezionePage::sorte() const
{
    return m_one->isChecked() ? 1 : 2;
}

}  // namespace qv
