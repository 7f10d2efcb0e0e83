#pragma once

#include "analysis/CaseViews.h"
#include "analysis/Outcomes.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace qv {

class FlexGrid;

// The tab "Estrazione" of the spy window: one draw in "fga" under its caption
// "Label44", and the hits after the reference draw in "FgS".
class DrawTab : public QWidget {
    Q_OBJECT
public:
    // caption is the reference bar's second label, laid out here.
    DrawTab(QLabel *caption, QWidget *parent);

    // Every cell of "fga" from the view, with the colours of its marks.
    void showDraw(const DrawView &view);
    void clearHits();  // header row only
    void showHits(const std::vector<HitAfterReference> &hits);

private:
    QLabel *m_caption;
    FlexGrid *m_draw = nullptr;  // fga
    FlexGrid *m_hits = nullptr;  // FgS
};

}  // namespace qv
