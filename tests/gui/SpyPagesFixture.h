#pragma once

// A spy window stand-in for the candidate pages and the tables window: a small archive,
// three cases and a recorder of the adds.

#include "core/AppState.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/ForecastList.h"
#include "spy/gui/SpyWindowContext.h"
#include "tests/support/SearchFixtures.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace qv::test {

constexpr int kBari = 0, kCagliari = 1, kNapoli = 5, kRoma = 7;

// 30 draws; wheels are not drawn unless set here.
//   case A: window 21..25, uncovered   Bari 22 and 23: 7 12 45 with 60 70 / 61 71; Roma 24: 33 50 51 52 53
//   case B: window 11..15, uncovered   Napoli 13: 7 12 45 33 44, Napoli 14: 7 12 45 34 46; Cagliari 13: 2..6
//   case C: window 2..6, covered       Bari 3: 60..64, Bari 4: 7 12 80 81 82
// The strip's play wheels are Bari and Napoli.
inline qv::test::ArchiveBuilder pagesArchiveBuilder()
{
    qv::test::ArchiveBuilder b(30);
    b.set(22, kBari, {7, 12, 45, 60, 70}).set(23, kBari, {7, 12, 45, 61, 71}).set(24, kRoma, {33, 50, 51, 52, 53});
    b.set(13, kNapoli, {7, 12, 45, 33, 44}).set(14, kNapoli, {7, 12, 45, 34, 46}).set(13, kCagliari, {2, 3, 4, 5, 6});
    b.set(3, kBari, {60, 61, 62, 63, 64}).set(4, kBari, {7, 12, 80, 81, 82});
    return b;
}

inline qv::DrawTable pagesArchive()
{
    return pagesArchiveBuilder().build();
}

class TestSpyContext final : public qv::SpyWindowContext {
public:
    struct Added {
        qv::ForecastCandidate candidate;
        int sorte = 0;
    };

    TestSpyContext()
    {
        state.setDraws(std::make_shared<qv::DrawTable>(pagesArchive()));
        caseList = qv::test::caseList(
            {qv::test::windowCase(21, 25), qv::test::windowCase(11, 15), qv::test::windowCase(2, 6, true)});
        strip[kBari] = strip[kNapoli] = true;
    }

    // The shared play-wheel flags as another window might have left them.
    void setShared(std::initializer_list<int> wheels)
    {
        state.wheelSelected.fill(false);
        for (int w : wheels)
            state.wheelSelected[static_cast<std::size_t>(w)] = true;
    }

    qv::AppState &appState() override { return state; }
    qv::CaseList &cases() override { return caseList; }
    qv::ForecastList &forecasts() override { return list; }
    qv::PlayWheels playWheels() const override { return strip; }
    int referenceDraw() const override { return 30; }
    int searchEnd() const override { return caseList.searchEnd; }
    int refreshSearchEnd() override
    {
        ++refreshes;
        caseList.searchEnd = 30;
        return caseList.searchEnd;
    }
    int requestedCases() const override { return caseList.requestedCases; }
    int searchSorte() const override { return sorte; }
    void setSearchSorte(int s) override { sorte = s; }
    bool addCandidate(const qv::ForecastCandidate &candidate, int s) override
    {
        added.push_back({candidate, s});
        return true;
    }

    QTemporaryDir dir;
    qv::AppState state{dir.path()};
    qv::CaseList caseList;
    qv::ForecastList list;
    qv::PlayWheels strip{};
    int sorte = 0;
    int refreshes = 0;
    std::vector<Added> added;
};

// A click on a grid row followed by a double-click, as the user does.
inline void doubleClickRow(qv::FlexGrid *grid, int row, int col = 1)
{
    grid->setCurrentCell(row, col);
    emit grid->cellClicked(row, col);
    emit grid->cellDoubleClicked(row, col);
}

inline int cell(const qv::FlexGrid *grid, int r, int c)
{
    return static_cast<int>(grid->grid()->value(r, c));
}

}  // namespace qv::test
