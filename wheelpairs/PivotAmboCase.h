#pragma once

#include <array>

namespace qv {

// How the verification of a case ended.
enum class PivotAmboOutcome {
    Negative,  // its Colpi draws all passed without a hit
    Positive,  // something came out within its Colpi draws
    Pending,   // no hit yet and its Colpi draws reach past the archive's last draw
};

// The numbers derived from one generating pair and its derived pair.
struct PivotAmboDerivation {
    int n1 = 0, n2 = 0;  // generating ambo
    int n3 = 0, n4 = 0;  // its sum (reduced to 1..90) and plain difference
    int n5 = 0, n6 = 0;  // sum and difference of the derived ambo
    int n7 = 0, n8 = 0, n9 = 0;
    int a = 0, b = 0, c = 0, d = 0;  // the quadrature
    std::array<int, 4> sides{};      // distances A-B, B-C, C-D, D-A
    int n10 = 0;                     // the repeated distance; 0 when no side has a distance
    int n11 = 0, n12 = 0, n13 = 0, n14 = 0;
    std::array<int, 4> e{};  // n11..n14 ascending
    int v1 = 0, v2 = 0;
    int aa = 0;  // the ambata
};

// One case of the pivot-ambo scan with its verification: everything its result row and
// its detail view show is read from here, never from the grid.
struct PivotAmboCase {
    int number = 0;  // 1, 2, ... in the order found
    int draw = 0;
    int firstWheel = 0;       // g, 0..9
    int p1 = 0, p2 = 0;       // generating positions, p1 < p2
    int secondWheel = 0;      // w, 0..10
    int q1 = 0, q2 = 0;       // derived positions, q1 < q2
    bool majorMinor = false;  // found with "Considera maggiore e minore ambo ricavo"
    bool largerDistance = true;
    PivotAmboDerivation values;

    // Verification.
    int colpi = 0;                // the play length it was verified on
    bool ambataOnFirst = false;   // AA came out on the first wheel
    bool ambataOnSecond = false;  // AA came out on the second wheel
    unsigned amboV1Wheels = 0;    // bit x: AA and V1 came out together on wheel x
    unsigned amboV2Wheels = 0;    // the same for AA and V2
    unsigned terzinaWheels = 0;   // bit x: two or more of AA, V1, V2 on wheel x
    unsigned ternoWheels = 0;     // bit x: all three on wheel x (a subset of terzinaWheels)
    int colpo = 0;                // the colpo of the hit draw, 0 = none
    PivotAmboOutcome outcome = PivotAmboOutcome::Negative;
    int g = 0;  // for a pending case: the archive's last draw minus its draw
};

// The counts of one run.
struct PivotAmboTallies {
    int ambate = 0;
    int ambiSecchi = 0;
    int ambiIn3 = 0;
    int terniIn3 = 0;
    int positives = 0;
    int negatives = 0;
    int pending = 0;
    int cases = 0;
};

}  // namespace qv
