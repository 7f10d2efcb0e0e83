#pragma once

#include "analysis/SelectionBits.h"

namespace qv {

// Which wheels may stand together in a case: "Tutte", or any of the ticked relations.
struct WheelRelationChoice {
    bool all = true;         // "Tutte"
    bool adjacent = false;   // "Adiacenti"
    bool diametral = false;  // "Diametrali"
    bool twin = false;       // "Gemelle"
    bool gmtv = false;       // "GMTV"
    bool cfrz = false;       // "CFRZ"
    bool bnp = false;        // "BNP"
};

// Everything one run of the pivot-ambo scan reads, as the window's options give it.
struct PivotAmboOptions {
    WheelRelationChoice relations;
    bool evenPairs = true;           // "PP": two even numbers
    bool oddPairs = true;            // "DD": two odd numbers
    bool mixedPairs = true;          // "PD": one even, one odd
    bool consecutiveFirst = false;   // "Adiacenti 1° ruota"
    bool consecutiveSecond = false;  // "Adiacenti 2° ruota"
    bool isotopy = false;            // the "Isotopia" frame's check
    int isotopyPositions = 2;        // 1: one position shared, 2: both
    bool majorMinor = false;         // "Considera maggiore e minore ambo ricavo"
    bool largerDistance = true;      // "Distanza maggiore" (else "Distanza minore")
    int colpi = 9;
    int quota = 20;                         // "N° Casi"
    unsigned wheels = kAllWheelBits;        // bit w: wheel w selected
    unsigned positions = kAllPositionBits;  // bit p: position p enabled
    // What the verification looks for.
    bool checkAmbata = true;   // "Ambata"
    bool checkAmbi = true;     // "2 Ambi a tutte"
    bool checkTerzina = true;  // "Terzina a tutte"

    bool anyParity() const { return evenPairs || oddPairs || mixedPairs; }
};

}  // namespace qv
