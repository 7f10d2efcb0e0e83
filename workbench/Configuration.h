#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace qv {

// One forecast of a saved configuration: its "N°", "Sorte", "Esiti" and numbers.
struct StoredForecast {
    int row = 0;
    int sorte = 0;
    int esiti = 0;
    std::vector<int> numbers;  // ascending, 1..90, at most 10
    friend bool operator==(const StoredForecast &, const StoredForecast &) = default;
};

// The working state of the workbench kept under a name: the reference draw, the list
// indices of "N° Casi", "Mensile" and "Colpi", the play wheels and the forecasts.
struct Configuration {
    std::int64_t id = 0;                    // "Cod", given by the database
    QString name;                           // at most 60 characters, unique ignoring case
    int referenceDraw = 0;                  // NE
    int casesIndex = 0;                     // Mesi: cases asked for minus 5
    int monthlyIndex = 0;                   // Mensile: 0 for "U", k for day k
    int colpiIndex = 0;                     // Colpi minus 1
    QString wheels;                         // Ruote: "1"/"0" for Bari .. Nazionale
    std::vector<StoredForecast> forecasts;  // by "N°" (empty in a listing)
    friend bool operator==(const Configuration &, const Configuration &) = default;
};

}  // namespace qv
