#pragma once

#include <cstdint>

namespace qv {

// The program's one random generator: a fixed algorithm (xorshift64*) and a fixed
// start state, so every run draws the same sequence on every machine. Values in
// [0, 1) are made here, never by the standard library's distributions.
class Random {
public:
    static constexpr std::uint64_t kStartState = 0x9E3779B97F4A7C15ULL;

    explicit Random(std::uint64_t state = kStartState) : m_state(state ? state : kStartState) {}

    std::uint64_t nextBits()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    // A value in [0, 1) with 53 random bits.
    double next() { return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0); }
    // A whole number in 1..n, as Int(n * value) + 1 (n >= 1).
    int oneTo(int n) { return static_cast<int>(next() * n) + 1; }

    // Moves on as count calls of next() would.
    void discard(int count)
    {
        for (int i = 0; i < count; ++i)
            nextBits();
    }

    std::uint64_t state() const { return m_state; }

private:
    std::uint64_t m_state;
};

}  // namespace qv
