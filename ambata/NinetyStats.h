#pragma once

#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"
#include "core/DrawTable.h"

#include <QString>

#include <array>

namespace qv {

// What the statistics of the 90 read when "ELABORA" runs: the range first..last
// (draw indices), the positions that count (bit p) and the wheels of the strip (bit w).
struct NinetyStatsInput {
    int first = 1;
    int last = 0;
    unsigned positions = kAllPositionBits;
    unsigned selectedWheels = kAllWheelBits;
};

// The mark a cell of the wheel rows gets: bold red for the largest value of its
// column, bold blue for the smallest.
enum class StatMark { None, Largest, Smallest };

// One row of the main table: a wheel, or the combined rows "Selezionate" and "Tutte".
struct NinetyStatsRow {
    QString name;
    int presences = 0;            // "Pres.": occurrences, counted once per wheel
    int validDraws = 0;           // "N° valide": draws of the range with the wheel(s) drawn
    int currentDelay = 0;         // "R.Att": last minus the newest occurrence
    QString currentDate;          // "Data Att": the date of the newest occurrence
    int maxDelay = 0;             // "R.Max": the longest gap between two occurrences
    QString maxDate;              // "Data Max": the last draw of that gap (the draw before it)
    bool showsQuotient = false;   // "Freq." and "Margine" are shown (wheel rows with a 90)
    double quotient = 0;          // validDraws / presences
    bool marginNegative = false;  // 18 - quotient is below 0 as shown with two decimals
    bool validShort = false;      // validDraws below the draws of the range
    StatMark currentMark = StatMark::None;
    StatMark maxMark = StatMark::None;
    StatMark presenceMark = StatMark::None;

    // A row without any occurrence shows its name, "Pres." 0 and "N° valide" only.
    bool hasOccurrences() const { return presences > 0; }
    // The nine cell texts: "Ruota", "R.Att", "Data Att", "R.Max", "Data Max", "Pres.",
    // "Freq.", "Margine", "N° valide".
    std::array<QString, 9> texts() const;
};

// The main table of the statistics of the 90 over a range.
struct NinetyStats {
    int first = 1;
    int last = 0;
    std::array<bool, kWheelCount> selected{};  // the wheels of "Selezionate"
    std::array<NinetyStatsRow, kWheelCount> wheels;
    NinetyStatsRow selectedRow;  // "Selezionate": the selected wheels together
    NinetyStatsRow allRow;       // "Tutte": Bari .. Venezia together, never the Nazionale

    int rangeLength() const { return last >= first ? last - first + 1 : 0; }
};

// The statistics of the index's number over the range on every wheel, on the selected
// wheels together and on the ten regional wheels together, with the marks of the
// wheel rows. A draw counts once per wheel; on a combined row a draw with the number on
// three of its wheels adds 3 presences, while its delays are measured between draws.
// The range is clamped to 1..drawCount.
NinetyStats ComputeNinetyStats(const OccurrenceIndex &index, const DrawTable &table, NinetyStatsInput input);

}  // namespace qv
