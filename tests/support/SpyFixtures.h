#pragma once

#include "core/DrawTable.h"
#include "analysis/ForecastList.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <array>
#include <vector>

namespace qv::test {

// Numbers every wheel of a fixture holds unless a test sets it: tests keep their own
// numbers out of 81..85.
inline constexpr std::array<int, kPositions> kFillerNumbers{81, 82, 83, 84, 85};

// The date a fixture gives draw d (1-based): a draw every three days from 04/01/2000.
QString fixtureDate(int draw);

// A small archive built by hand: every wheel of every draw holds the filler numbers
// until a test writes it.
class SpyArchiveBuilder {
public:
    explicit SpyArchiveBuilder(int drawCount);

    // The five numbers of a wheel in a draw (0 for an empty field).
    SpyArchiveBuilder &wheel(int draw, int wheel, std::array<int, kPositions> numbers);
    // The 90 at a position of a wheel, the other positions keeping their numbers.
    SpyArchiveBuilder &ninety(int draw, int wheel, int position = 1);
    // A wheel that was not drawn: all five fields 0.
    SpyArchiveBuilder &notDrawn(int draw, int wheel);

    DrawTable build() const { return DrawTable(m_draws); }

private:
    std::vector<DrawRecord> m_draws;
};

// A spy case list with five forecasts, worked by hand for the verification and its views.
// 65 draws; the 90 on Bari at 60, 57, 50, 40, 30 and 10; reference 60 with "Fine ricerca",
// Colpi 5, 12 cases asked for; play wheels Bari, Napoli, Roma and Venezia.
//   case 60: in play (empty window 61..60)   case 57: pending, window 58..60, no hit
//   case 50: draw 52 holds 7 12 45 on Bari, 7 45 on Roma, 12 on Napoli (colpo 2)
//   case 40: 7 45 on Roma only in draw 46, after its window
//   case 30: 12 on Napoli in draw 32 (colpo 2), 7 45 on Roma in draw 33
//   case 10: 20 21 22 on Venezia, 20 21 on Bari, 20 21 22 23 on Torino (not played) in
//            draw 14 (colpo 4); Napoli not drawn in draws 11..15
//   after the reference draw: 45 7 on Roma in draw 63, 12 on Napoli in draw 64
// Forecasts: 1 {7 45} ambo, 2 {12} ambata, 3 {81} ambata inactive (81 is in every
// draw), 4 {20 21 22 23} terno, 5 {7 12} with a blank sorte.
struct HandWorkedSpy {
    DrawTable table;
    CaseList cases;
    ForecastList forecasts;
    unsigned playWheels = 0;
};
HandWorkedSpy makeHandWorkedSpy();

}  // namespace qv::test
