#pragma once

#include "archive/EntryBoxes.h"

#include <QWidget>

#include <array>

namespace qv {

class EntryBox;

// The 55 entry boxes of the draw editor: eleven rows, one per wheel, labelled "BA"
// to "VE" and "NAZ", and five columns, positions 1 to 5. Box 5w + p is wheel w at
// position p; the arrow keys and Enter move the focus between them.
class EntryBoxGrid : public QWidget {
    Q_OBJECT
public:
    explicit EntryBoxGrid(QWidget *parent = nullptr);

    // Box k, 1..55.
    EntryBox *box(int k) const { return m_boxes[static_cast<std::size_t>(k - 1)]; }
    EntryBoxTexts texts() const;
    // Writes every box; each box keeps what its rules allow.
    void setTexts(const EntryBoxTexts &texts);
    // Empties boxes 1..55 (ClearEntryGrid).
    void clearAll();
    // Gives box k the focus, its text selected.
    void focusBox(int k);

private:
    std::array<EntryBox *, 55> m_boxes{};
};

}  // namespace qv
