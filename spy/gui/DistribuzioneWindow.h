#pragma once

#include "spy/VerificationPeriods.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace qv {

class VerificationPeriodsModel;

// "Controllo periodi di verifica": the play windows of the spy window's cases on one
// axis of draws, one row per case and one narrow column per draw. Filled by the spy
// window; a click on a case row scrolls the strip to that case's draw.
class DistribuzioneWindow : public QWidget {
    Q_OBJECT
public:
    explicit DistribuzioneWindow(QWidget *parent = nullptr);
    // Leaves the headers before the base class hides them, as hiding moves their geometry.
    ~DistribuzioneWindow() override;

    // Rebuilds the strip and shows the oldest case's row at the top, as far as it scrolls.
    void fill(VerificationPeriods periods);
    // Brings the column of the case's draw to the left edge of the strip; the header
    // row (0) moves nothing.
    void scrollToCaseDraw(int gridRow);

    VerificationPeriodsModel *model() const { return m_model; }
    QString cornerText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeCorner();

    QTableView *m_view = nullptr;  // Fg1
    VerificationPeriodsModel *m_model = nullptr;
    QLabel *m_corner = nullptr;
};

}  // namespace qv
