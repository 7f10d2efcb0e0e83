/*
 * Runs the spy, precursor and follower searches on each reference archive and marks their cases
 * from one seeded generator, so the marks depend on the order the lists are made in.
 * randomForecasts fills a forecast list from the caller's generator.
 */
#include "tests/support/GeneratedCases.h"

#include "analysis/CaseSearch.h"
#include "core/Random.h"
#include "tests/support/GeneratedArchives.h"

#include <algorithm>

namespace qv::test {

namespace {

constexpr unsigned kWheelSets[] = {kAllWheelBits, 1U, 1U | (1U << 4) | (1U << 10), (1U << 7) | (1U << 9), 0U};

// The marks of a verification, at random: covered, and a hit with its colpo, draw and
// the wheels that hit.
void markAtRandom(CaseList &list, unsigned wheelBits, Random &random)
{
    for (CaseRecord &c : list.cases) {
        c.covered = random.next() < 0.35;
        // A precursor window may start before draw 1, so the hit draw comes from max(start,
        // 1)..end; a window with no draw at or after draw 1 gets no hit.
        const int first = std::max(c.start, 1);
        if (random.next() < (c.covered ? 0.6 : 0.1) && c.end >= first) {
            c.hitDraw = first + random.oneTo(c.end - first + 1) - 1;
            c.hitColpo = c.hitDraw - c.draw;
            for (int w = 0; w < kWheelCount; ++w)
                if (random.next() < ((wheelBits >> w & 1U) ? 0.5 : 0.1))
                    c.hitNumbers[static_cast<std::size_t>(w)] = QStringLiteral("1-2");
        }
    }
}

}  // namespace

const std::vector<GeneratedCases> &generatedCaseLists()
{
    static const std::vector<GeneratedCases> lists = [] {
        std::vector<GeneratedCases> out;
        Random random(2024);
        std::size_t turn = 0;
        for (const GeneratedArchive &a : referenceArchives()) {
            const int count = a.table.drawCount();
            const auto add = [&](const std::string &what, CaseList cases) {
                // turn runs across all archives; each archive makes eleven lists, and 11 % 5 = 1,
                // so each archive's first list takes the next wheel set.
                const unsigned wheels = kWheelSets[turn++ % std::size(kWheelSets)];
                markAtRandom(cases, wheels, random);
                // The table pointer points into the static archives, which last for the whole run.
                out.push_back({a.name + " " + what, &a.table, std::move(cases), wheels, playWheelsOf(wheels)});
            };
            for (int wheel : {0, 7, 10})
                for (int colpi : {3, 5, 10}) {
                    CaseSearchSettings s;
                    s.detectionWheel = wheel;
                    // Colpi 5 lists stop two draws before the last; colpi 10 lists run to the last
                    // draw and ask for 12 cases; only colpi 3 lists have avoidOverlaps off.
                    s.referenceDraw = colpi == 5 ? count - 2 : count;
                    s.endAtReference = colpi != 10;
                    s.avoidOverlaps = colpi != 3;
                    s.playCount = colpi;
                    s.requestedCases = colpi == 10 ? 12 : 200;
                    add("spy wheel " + std::to_string(wheel) + " colpi " + std::to_string(colpi),
                        ListSpyCases(a.table, s));
                }
            CaseSearchSettings s;
            s.referenceDraw = count;
            s.playWheels = 1U | (1U << 10);
            s.playCount = 6;
            s.requestedCases = 200;
            add("precursor", ListPrecursorCases(a.table, s));
            // The followers list keeps the precursor's play wheels, Colpi 6 and case count, and
            // changes only the detection wheel and the reference draw.
            s.detectionWheel = 7;
            s.referenceDraw = count - 1;
            add("followers", ListFollowerCases(a.table, s));
        }
        return out;
    }();
    return lists;
}

ForecastList randomForecasts(Random &random, int count)
{
    ForecastList list;
    for (int f = 0; f < count; ++f) {
        ForecastCandidate c;
        std::vector<int> numbers;
        const int size = random.oneTo(kForecastNumbers);
        const int pool = f % 2 ? 14 : 90;
        while (static_cast<int>(numbers.size()) < size)
            if (const int n = random.oneTo(pool); std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
        // f % 4 == 3 is odd, so the pool is 1..14 and never yields the 90; each such entry gets
        // the 90 in place of its last number.
        if (f % 4 == 3 && std::find(numbers.begin(), numbers.end(), 90) == numbers.end())
            numbers.back() = 90;
        c.setNumbers(numbers);
        list.append(c, random.oneTo(6) - 1);
        list.at(list.size() - 1).active = random.next() < 0.8;
    }
    return list;
}

}  // namespace qv::test
