#pragma once

#include "core/DrawTable.h"

#include <vector>

namespace qv::test {

// A small archive for the month analysis: in every year 2021..2024, eight draws in January
// and eight in February, on days 3, 7, 10, 14, 17, 21, 24 and 28 (places 1..8 of the
// month); 64 draws. Every wheel holds the filler numbers 81..85, and the 90 stands on
// Bari in
//   Jan 2021 place 2 (draw 2)   Jan 2022 place 5 (draw 21, also on Cagliari)
//   Jan 2023 place 1 (draw 33)  Feb 2023 place 3 (draw 43)   Jan 2024 place 8 (draw 56)
std::vector<DrawRecord> monthFixtureDraws();
// The index of the draw at a place (1..8) of January or February of a fixture year.
int monthFixtureDraw(int year, int month, int place);

}  // namespace qv::test
