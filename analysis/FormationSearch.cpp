#include "analysis/FormationSearch.h"

#include "analysis/FormationCoverage.h"
#include "core/DrawBounds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace qv {

std::vector<Formation> DeduplicateFormations(std::vector<Formation> kept)
{
    std::sort(kept.begin(), kept.end(), [](const Formation &a, const Formation &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.numbers < b.numbers;
    });
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

namespace {

using Gains = std::array<std::int32_t, 91>;

// Rows of 91 counts, four at a time in 128-bit vectors for the numbers 0..87 and one by
// one for 88..90 (a row may be the last of its table, so nothing is read past it). The
// baseline build does not turn these loops into vector code by itself.
using Lanes = std::int32_t __attribute__((vector_size(16)));
constexpr int kLaneEnd = 88;

inline Lanes lanesAt(const std::int32_t *p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// out += add - sub (sub may be null)
inline void addDifference(std::int32_t *out, const std::int32_t *add, const std::int32_t *sub)
{
    for (int k = 0; k < kLaneEnd; k += 4) {
        Lanes v = lanesAt(out + k) + lanesAt(add + k);
        if (sub)
            v -= lanesAt(sub + k);
        std::memcpy(out + k, &v, sizeof v);
    }
    for (int k = kLaneEnd; k <= 90; ++k)
        out[k] += add[k] - (sub ? sub[k] : 0);
}

// out -= row
inline void subtractRow(std::int32_t *out, const std::int32_t *row)
{
    for (int k = 0; k < kLaneEnd; k += 4) {
        const Lanes v = lanesAt(out + k) - lanesAt(row + k);
        std::memcpy(out + k, &v, sizeof v);
    }
    for (int k = kLaneEnd; k <= 90; ++k)
        out[k] -= row[k];
}

struct Pick {
    std::int32_t gain;
    int number;
};

// A slot's gains as a scorer offers them: at(k) is the gain of number k, lanes(k) the
// gains of k..k+3.
struct StoredGains {
    const std::int32_t *e;
    std::int32_t at(int k) const { return e[k]; }
    Lanes lanes(int k) const { return lanesAt(e + k); }
};
// a - b, worked out as it is read.
struct GainDifference {
    const std::int32_t *a, *b;
    std::int32_t at(int k) const { return a[k] - b[k]; }
    Lanes lanes(int k) const { return lanesAt(a + k) - lanesAt(b + k); }
};

// The largest of gain(k) | blocked[k] over 0..90 and the highest k that holds it, in one
// pass from the top down: a lane takes a later (lower) k only for a strictly larger value.
template <typename View> inline Pick bestFree(const View &gain, const Gains &blocked)
{
    Pick top{gain.at(90) | blocked[90], 90};
    for (int k = 89; k >= kLaneEnd; --k)
        if (const std::int32_t v = gain.at(k) | blocked[k]; v > top.gain)
            top = {v, k};
    constexpr int kTopLanes = kLaneEnd - 4;
    Lanes best = gain.lanes(kTopLanes) | lanesAt(blocked.data() + kTopLanes);
    Lanes at = Lanes{0, 1, 2, 3} + kTopLanes;
    for (int k = kTopLanes - 4; k >= 0; k -= 4) {
        const Lanes v = gain.lanes(k) | lanesAt(blocked.data() + k);
        const Lanes larger = v > best;
        best = larger ? v : best;
        at = larger ? Lanes{0, 1, 2, 3} + k : at;
    }
    for (int i = 0; i < 4; ++i)
        if (best[i] > top.gain || (best[i] == top.gain && at[i] > top.number))
            top = {best[i], at[i]};
    return top;
}

// Every scorer offers init (the score of a new formation), gains (E for slot p, stored
// in e or worked out as it is read) and taken (slot p, still holding its old number,
// takes a new one). Besides the score S of the whole formation they keep a running sum
// over the slots, so that a step costs one or a few rows of 90 additions instead of a
// full recount. E[n] is the gain of number n in slot p with the slot's own pairs or
// triples left out; E[o] of the number o that the slot held is what o brought, so the
// score without the slot is S - E[o].
struct SingleScorer {
    const CoOccurrenceCounts &c;
    int init(const int *s, int n)
    {
        int score = 0;
        for (int i = 0; i < n; ++i)
            score += c.singleRow()[s[i]];
        return score;
    }
    StoredGains gains(const int *, int, int, Gains &) const { return {c.singleRow()}; }
    void taken(const int *, int, int, int, const Gains &) {}
};

struct PairScorer {
    const CoOccurrenceCounts &c;
    Gains g{};  // g[n]: sum over every slot i of pair(slot i, n)
    int init(const int *s, int n)
    {
        g.fill(0);
        int score = 0;
        for (int i = 0; i < n; ++i) {
            addDifference(g.data(), c.pairRow(s[i]), nullptr);
            for (int j = i + 1; j < n; ++j)
                score += c.pairRow(s[i])[s[j]];
        }
        return score;
    }
    GainDifference gains(const int *s, int, int p, Gains &) const { return {g.data(), c.pairRow(s[p])}; }
    void taken(const int *s, int, int p, int newNumber, const Gains &)
    {
        addDifference(g.data(), c.pairRow(newNumber), c.pairRow(s[p]));
    }
};

struct TripleScorer {
    const CoOccurrenceCounts &c;
    Gains t{};  // t[n]: sum over every slot pair i < k of triple(slot i, slot k, n)
    int init(const int *s, int n)
    {
        t.fill(0);
        int score = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const std::int32_t *row = c.tripleRow(s[i], s[j]);
                addDifference(t.data(), row, nullptr);
                for (int k = j + 1; k < n; ++k)
                    score += row[s[k]];
            }
        return score;
    }
    StoredGains gains(const int *s, int n, int p, Gains &e) const
    {
        e = t;
        const int o = s[p];
        for (int i = 0; i < n; ++i)
            if (i != p)
                subtractRow(e.data(), c.tripleRow(o, s[i]));
        return {e.data()};
    }
    void taken(const int *s, int n, int p, int newNumber, const Gains &e)
    {
        t = e;
        for (int i = 0; i < n; ++i)
            if (i != p)
                addDifference(t.data(), c.tripleRow(newNumber, s[i]), nullptr);
    }
};

template <typename Scorer>
std::vector<Formation> searchWith(Scorer scorer, const FormationSearchSettings &st, Random &random,
                                  ProgressSink *progress, const FormationSearchTrace &trace)
{
    const int n = st.formationSize;
    std::vector<Formation> kept;
    kept.reserve(static_cast<std::size_t>(std::max(0, st.restartCount)));
    if (progress)
        progress->setMaximum(st.restartCount);
    int s[kMaxFormationSize];
    // -1 for a number in the formation, 0 for a free one: or-ed into the gains it leaves
    // only the free numbers at 0 or above, so the best one comes out of a plain maximum.
    Gains blocked{};
    Gains e{};
    // A slot's best pick depends only on the formation: while the formation stays as it
    // is, a slot asked again keeps its number and the score (its pick was the number it
    // holds), so only the first visit of each slot is computed, and a slot that has just
    // taken a new number is settled in the formation it made. Once every slot is settled
    // the restart's remaining steps change nothing: they only draw their slots.
    std::array<unsigned, kMaxFormationSize> settledAt{};
    unsigned formationVersion = 0;
    int settledSlots = 0;
    for (int r = 1; r <= st.restartCount; ++r) {
        if (progress)
            progress->setValue(r);
        blocked.fill(0);
        blocked[0] = -1;  // 0 is no number
        for (int i = 0; i < n; ++i) {
            int v;
            do
                v = random.oneTo(90);
            while (blocked[v] != 0);
            blocked[v] = -1;
            s[i] = v;
        }
        int score = scorer.init(s, n);
        ++formationVersion;
        settledSlots = 0;
        int stall = 0;
        while (stall < st.stallLimit) {
            if (settledSlots == n && !trace) {
                random.discard(st.stallLimit - stall);
                break;
            }
            const int p = static_cast<int>(random.next() * n);
            const int o = s[p];
            if (settledAt[p] == formationVersion) {
                if (trace)
                    trace({r, p, o, o, score, score});
                ++stall;
                continue;
            }
            blocked[o] = 0;
            const auto gain = scorer.gains(s, n, p, e);
            const int base = score - gain.at(o);
            // Only free numbers compete; ties go to the highest. The number just taken
            // out is free and brings e[o] >= 0 back, so a pick always exists.
            const auto [bestGain, pick] = bestFree(gain, blocked);
            blocked[pick] = -1;
            if (pick != o) {
                scorer.taken(s, n, p, pick, e);
                s[p] = pick;
                settledAt[p] = ++formationVersion;
                settledSlots = 1;
            } else {
                settledAt[p] = formationVersion;
                ++settledSlots;
            }
            const int next = base + bestGain;
            if (trace)
                trace({r, p, o, pick, score, next});
            stall = next == score ? stall + 1 : 0;
            score = next;
        }
        Formation f{score, std::vector<int>(s, s + n)};
        std::sort(f.numbers.begin(), f.numbers.end());
        kept.push_back(std::move(f));
    }
    return kept;
}

}  // namespace

FormationSearch::FormationSearch(FormationSearchSettings settings) : m_settings(settings)
{
    m_settings.restartCount = clampCount(settings.restartCount);
    m_settings.stallLimit = clampCount(settings.stallLimit);
    m_settings.rowsKept = clampCount(settings.rowsKept);
}

std::vector<Formation> FormationSearch::runRestarts(const CoOccurrenceCounts &counts, Random &random,
                                                    ProgressSink *progress, const FormationSearchTrace &trace) const
{
    const FormationSearchSettings &st = m_settings;
    if (st.formationSize < 1 || st.formationSize > kMaxFormationSize || counts.allZero())
        return {};
    switch (counts.kind()) {
    case FormationScore::Single:
        return searchWith(SingleScorer{counts}, st, random, progress, trace);
    case FormationScore::Pair:
        return searchWith(PairScorer{counts}, st, random, progress, trace);
    case FormationScore::Triple:
        return searchWith(TripleScorer{counts}, st, random, progress, trace);
    }
    return {};
}

FormationSearchResult FormationSearch::run(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                           Random &random, ProgressSink *progress) const
{
    FormationSearchResult r;
    r.sorte = m_settings.sorte;
    if (m_settings.formationSize < 1 || m_settings.formationSize > kMaxFormationSize)
        return r;
    const CaseWindows counted(table, cases, wheels, m_settings.countScope);
    if (counted.refused() || windowDrawCount(table, cases, m_settings.coverageScope) > kMaxWindowDraws) {
        r.refusal = windowDrawsRefusal();
        return r;
    }
    const CoOccurrenceCounts counts(m_settings.score, table, counted);
    r.formations = DeduplicateFormations(runRestarts(counts, random, progress));
    if (sameWindows(cases, m_settings.countScope, m_settings.coverageScope)) {
        r.candidates = countFormationCoverage(r.formations, counted, m_settings.coverageThreshold, m_settings.rowsKept);
        return r;
    }
    const CaseWindows covered(table, cases, wheels, m_settings.coverageScope);
    r.candidates = countFormationCoverage(r.formations, covered, m_settings.coverageThreshold, m_settings.rowsKept);
    return r;
}

}  // namespace qv
