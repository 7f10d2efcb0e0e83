#pragma once

#include "analysis/CaseWindows.h"
#include "analysis/CoOccurrenceCounts.h"

namespace qv {

// One formation search as a window runs it. The spy window's "AMBI" and "TERNI", the
// workbench's precursor searches and the followers' set search are the same search with
// these values; the factories below hold each window's set.
struct FormationSearchSettings {
    int restartCount = 100;  // random starts
    int stallLimit = 100;    // steps in a row without a change of score that end a start
    FormationScore score = FormationScore::Pair;
    int formationSize = 5;      // numbers of a formation, 1..10
    int rowsKept = 99;          // best formations whose coverage is counted
    int coverageThreshold = 2;  // numbers of a formation on one wheel in one draw that cover a case
    int sorte = 2;              // the sorte an added candidate of two or more numbers gets
    WindowScope countScope;     // the draws whose co-occurrences are counted
    WindowScope coverageScope;  // the draws on which the coverage is counted

    // "AMBI" of the spy window: pairs over the uncovered windows as listed, coverage up
    // to searchEnd, the best 99 kept.
    static FormationSearchSettings spyPairs(int formationSize, int searchEnd)
    {
        FormationSearchSettings s;
        s.formationSize = formationSize;
        s.coverageScope.lastDraw = searchEnd;
        return s;
    }
    // "TERNI" of the spy window: triples, coverage at three numbers.
    static FormationSearchSettings spyTriples(int formationSize, int searchEnd)
    {
        FormationSearchSettings s = spyPairs(formationSize, searchEnd);
        s.score = FormationScore::Triple;
        s.coverageThreshold = 3;
        s.sorte = 3;
        return s;
    }
    // The workbench's "2": longer search, draws up to the reference draw, 20 rows kept.
    static FormationSearchSettings workbenchPairs(int formationSize, int referenceDraw)
    {
        FormationSearchSettings s;
        s.restartCount = 200;
        s.stallLimit = 300;
        s.formationSize = formationSize;
        s.rowsKept = 20;
        s.countScope.lastDraw = referenceDraw;
        s.coverageScope.lastDraw = referenceDraw;
        return s;
    }
    // The workbench's search on single numbers run by a configuration load; its
    // candidates are covered, and added, as pairs.
    static FormationSearchSettings workbenchSingles(int formationSize, int referenceDraw)
    {
        FormationSearchSettings s = workbenchPairs(formationSize, referenceDraw);
        s.restartCount = 100;
        s.stallLimit = 100;
        s.score = FormationScore::Single;
        return s;
    }
};

}  // namespace qv
