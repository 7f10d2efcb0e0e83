#include "archive/gui/EntryBoxGrid.h"

#include "archive/gui/EntryBox.h"
#include "core/Tables.h"

#include <QGridLayout>
#include <QLabel>

namespace qv {

EntryBoxGrid::EntryBoxGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EntryBoxes"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    for (int w = 0; w < kWheelCount; ++w) {
        // The last row is captioned "NAZ" by a label of its own.
        const bool nazionale = w == kWheelCount - 1;
        auto *label = new QLabel(nazionale ? QStringLiteral("NAZ") : wheelAbbrev(w), this);
        label->setObjectName(nazionale ? QStringLiteral("Label11") : QStringLiteral("label_r_%1").arg(w + 1));
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        grid->addWidget(label, w, 0);
        for (int p = 1; p <= kPositions; ++p) {
            const int k = entryBoxIndex(w, p);
            // Each box says its wheel itself ("Bari, 1"), so the row's caption is no box's label.
            auto *b = new EntryBox(k, this);
            m_boxes[static_cast<std::size_t>(k - 1)] = b;
            grid->addWidget(b, w, p);
            connect(b, &EntryBox::moveRequested, this, &EntryBoxGrid::focusBox);
        }
    }
    // Tab walks the boxes in their numbering, wheel by wheel.
    for (int k = 1; k < 55; ++k)
        setTabOrder(box(k), box(k + 1));
}

EntryBoxTexts EntryBoxGrid::texts() const
{
    EntryBoxTexts out;
    for (int k = 1; k <= 55; ++k)
        out[static_cast<std::size_t>(k - 1)] = box(k)->text();
    return out;
}

void EntryBoxGrid::setTexts(const EntryBoxTexts &texts)
{
    for (int k = 1; k <= 55; ++k)
        box(k)->setText(texts[static_cast<std::size_t>(k - 1)]);
}

void EntryBoxGrid::clearAll()
{
    for (EntryBox *b : m_boxes)
        b->clear();
}

void EntryBoxGrid::focusBox(int k)
{
    if (k < 1 || k > 55)
        return;
    box(k)->setFocus(Qt::OtherFocusReason);
    box(k)->selectAll();
}

}  // namespace qv
