#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"
#include "analysis/SelectionBits.h"

#include <array>

namespace qv {

// Where a case's window lies: the play window after the case draw, or the
// precursor window before it.
enum class CaseWindow { After, Before };

// How the last draw a window may reach is chosen.
enum class SearchEndRule {
    None,                // no search end: windows run their full length, no pending or in-play marks
    ReferenceOrLastDraw  // the reference draw when "Fine ricerca" is ticked, else the archive's last draw
};

// The case search written once: every case list of the program is this search with
// its own policy. A case is a draw, walking back from the reference draw, in which a
// number of interest stands on a detection wheel at a selected position.
struct CaseSearchPolicy {
    NumberMask interest = [] {
        NumberMask m;
        m.set(90);
        return m;
    }();
    unsigned detectionWheels = 1;  // wheels on which the numbers are sought
    unsigned positions = kAllPositionBits;
    int requestedCases = 12;  // N: the search stops once N cases are listed
    int referenceDraw = 0;    // the newest draw examined
    int playCount = 10;       // Colpi: the length of every window
    CaseWindow window = CaseWindow::After;
    SearchEndRule endRule = SearchEndRule::ReferenceOrLastDraw;
    bool endAtReference = true;    // "Fine ricerca"
    bool clampToSearchEnd = true;  // a window after the case ends at searchEnd at the latest
    bool overlapMarks = true;      // mark windows that reach the next newer case
    bool cutOverlaps = true;       // ... and end them at the newer case's draw
    bool pendingMarks = true;      // mark the newest cases whose window does not fit before searchEnd
    bool inPlayMark = true;        // mark the newest case when it stands on searchEnd
};

// Walks back from the reference draw and lists the cases, newest first. Never reads
// outside the draw table; a reference beyond the last draw starts at the last draw, and
// Colpi and the cases asked for are held to 0..kMaxDraws. Detection wheels above 10 are
// no wheels, and a window side or end rule outside its values lists no case.
CaseList searchCases(const DrawTable &table, const CaseSearchPolicy &policy);

// What a case-list window reads from its controls.
struct CaseSearchSettings {
    int referenceDraw = 0;
    bool endAtReference = true;  // "Fine ricerca"
    int detectionWheel = 0;      // the wheel list's index
    unsigned playWheels = 1;     // green cells of the play-wheel strip (the precursor list searches them)
    unsigned positions = kAllPositionBits;
    int requestedCases = 12;
    int playCount = 10;         // the shared Colpi as last written
    bool avoidOverlaps = true;  // "Evita sovrapposizioni"
};

// The presets of the program's windows, as policies and as ready searches.
CaseSearchPolicy spyCasePolicy(const CaseSearchSettings &s);
CaseSearchPolicy precursorCasePolicy(const CaseSearchSettings &s);
CaseSearchPolicy followerCasePolicy(const CaseSearchSettings &s);
CaseSearchPolicy ambataCasePolicy(const CaseSearchSettings &s);
CaseSearchPolicy signalCasePolicy(const CaseSearchSettings &s);

// Spy window "ELENCO": play windows after the case, cut at the next newer case when
// overlaps are avoided, marked pending and in play against searchEnd.
CaseList ListSpyCases(const DrawTable &table, const CaseSearchSettings &s);
// Precursor window: the 90 on any play wheel, the Colpi draws before each case; windows
// overlap freely; pending and in-play marks as in the spy list.
CaseList ListPrecursorCases(const DrawTable &table, const CaseSearchSettings &s);
// Followers window "CERCA 90": full play windows d + 1 .. d + Colpi, no marks.
CaseList ListFollowerCases(const DrawTable &table, const CaseSearchSettings &s);
// Ambata window "ELENCO": as the spy list with overlap marks but windows never cut.
CaseList listAmbataCases(const DrawTable &table, const CaseSearchSettings &s);
// Workbench "CERCA 90": precursor windows e - Colpi .. e - 1, no marks.
CaseList ListSignalCases(const DrawTable &table, const CaseSearchSettings &s);

}  // namespace qv
