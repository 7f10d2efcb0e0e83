#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

inline constexpr int kWheelCount = 11;  // Bari .. Nazionale
inline constexpr int kAllWheels = 11;   // index that stands for every wheel ("TU")
inline constexpr int kPositions = 5;
inline constexpr int kMaxDraws = 9999;

// The numbers 1..90 of one wheel of one draw as a bit set, for fast membership
// and intersection counts. Bit n stands for number n; bit 0 is never set.
struct NumberMask {
    std::uint64_t lo = 0;  // numbers 1..63
    std::uint64_t hi = 0;  // numbers 64..90

    constexpr bool has(int n) const
    {
        if (n <= 0 || n > 90)
            return false;
        return n < 64 ? (lo >> n) & 1U : (hi >> (n - 64)) & 1U;
    }
    constexpr void set(int n)
    {
        if (n <= 0 || n > 90)
            return;
        if (n < 64)
            lo |= std::uint64_t{1} << n;
        else
            hi |= std::uint64_t{1} << (n - 64);
    }
    constexpr void reset(int n)
    {
        if (n <= 0 || n > 90)
            return;
        if (n < 64)
            lo &= ~(std::uint64_t{1} << n);
        else
            hi &= ~(std::uint64_t{1} << (n - 64));
    }
    constexpr NumberMask &operator|=(const NumberMask &o)
    {
        lo |= o.lo;
        hi |= o.hi;
        return *this;
    }
    constexpr int count() const { return __builtin_popcountll(lo) + __builtin_popcountll(hi); }
    constexpr int commonWith(const NumberMask &o) const
    {
        return __builtin_popcountll(lo & o.lo) + __builtin_popcountll(hi & o.hi);
    }
    constexpr bool empty() const { return lo == 0 && hi == 0; }
    friend constexpr bool operator==(const NumberMask &, const NumberMask &) = default;
};

// One draw as the loader reads it: the date text and the 5 numbers of each wheel
// in drawing order (0 where the wheel was not drawn).
struct DrawRecord {
    QString date;  // "dd/mm/yyyy"
    std::array<std::array<std::uint8_t, kPositions>, kWheelCount> numbers{};
};

// The in-memory archive: draws 1..drawCount() in date order. Draw 0 holds no draw.
// Every accessor answers 0 (or empty text) outside 1..drawCount(), so no caller can
// read outside the table. Built only by the loader; read by every window.
class DrawTable {
public:
    DrawTable() = default;
    // Builds the table from draws in ascending date order; also builds the month and
    // year progressives and a model list that starts at draw 1.
    explicit DrawTable(std::vector<DrawRecord> draws);

    int drawCount() const { return m_count; }
    // Equal to drawCount() except after a partial re-read that kept the old value.
    int lastDrawIndex() const { return m_lastDrawIndex; }
    void setLastDrawIndex(int v) { m_lastDrawIndex = v; }

    // Number at position 1..5 of a wheel 0..10 of a draw; 0 outside the table.
    int number(int draw, int wheel, int position) const
    {
        if (!validDraw(draw) || wheel < 0 || wheel >= kWheelCount || position < 1 || position > kPositions)
            return 0;
        return m_numbers[index(draw, wheel) + position - 1];
    }
    // The five numbers of a wheel; all 0 outside the table.
    std::array<int, kPositions> wheel(int draw, int wheel) const;
    // The number at position 1..5 counted once per wheel and draw: as number(), but 0 at a
    // place that repeats a number standing at an earlier place of the wheel (archives
    // written elsewhere can hold one twice). Whatever counts or lists a wheel's numbers
    // reads them here, so a repeated number counts once, at its first place.
    int distinctNumber(int draw, int wheel, int position) const
    {
        if (!validDraw(draw) || wheel < 0 || wheel >= kWheelCount || position < 1 || position > kPositions)
            return 0;
        return m_distinct[index(draw, wheel) + position - 1];
    }
    // The five places of a wheel as distinctNumber() reads them; all 0 outside the table.
    std::array<int, kPositions> distinctWheel(int draw, int wheel) const;
    // Membership set of a wheel's numbers; empty outside the table.
    NumberMask mask(int draw, int wheel) const
    {
        if (!validDraw(draw) || wheel < 0 || wheel >= kWheelCount)
            return {};
        return m_masks[static_cast<std::size_t>(draw) * kWheelCount + wheel];
    }
    // The sets of wheels 0..10 of draws first..last, one draw after the other; empty when
    // the range is not within the table.
    std::span<const NumberMask> wheelMasks(int first, int last) const
    {
        if (!validDraw(first) || !validDraw(last) || last < first)
            return {};
        return {m_masks.data() + static_cast<std::size_t>(first) * kWheelCount,
                static_cast<std::size_t>(last - first + 1) * kWheelCount};
    }
    // True when the number stands on the wheel at one of the given positions (bit p for position p).
    bool numberAt(int draw, int wheel, int n, unsigned positionBits = 0x3E) const;
    // Position 1..5 of n on the wheel, 0 when absent. A wheel holding n twice (archives
    // written elsewhere can) has it at the first place it stands in.
    int positionOf(int draw, int wheel, int n) const;
    bool wheelDrawn(int draw, int wheel) const { return !mask(draw, wheel).empty(); }
    // The wheel's five numbers in ascending order when it holds five distinct numbers
    // (the usual draw); all 0 for a wheel not drawn, one with a number repeated or
    // missing, and outside the table. The wheels of a draw follow one another: wheel w's
    // five start kPositions * w places after wheel 0's.
    const std::uint8_t *ascendingFive(int draw, int wheel) const
    {
        if (!validDraw(draw) || wheel < 0 || wheel >= kWheelCount)
            return m_ascending.data();
        return &m_ascending[index(draw, wheel)];
    }

    // Date text "dd/mm/yyyy"; empty for draw 0 and outside the table.
    QString date(int draw) const { return validDraw(draw) ? m_dates[draw] : QString(); }
    int day(int draw) const;
    int month(int draw) const;
    int year(int draw) const;

    int monthProgressive(int draw) const { return validDraw(draw) ? m_monthProg[draw] : 0; }
    int yearProgressive(int draw) const { return validDraw(draw) ? m_yearProg[draw] : 0; }

    // The model archive: draw indices by place 1..modelCount(); 0 outside.
    int modelCount() const { return static_cast<int>(m_modelOrder.size()) - 1; }
    int modelOrder(int place) const { return place >= 1 && place <= modelCount() ? m_modelOrder[place] : 0; }
    // Rebuilds the model list as first..drawCount(); false when first < 1.
    bool buildModelOrder(int first);
    // Takes the model list and lastDrawIndex of an earlier table, for a re-read that
    // renews only the draws themselves.
    void keepModelOf(const DrawTable &previous)
    {
        m_modelOrder = previous.m_modelOrder;
        m_lastDrawIndex = previous.m_lastDrawIndex;
    }

    // First draw i in 1..limit whose date text equals text exactly; 0 when none.
    int findDate(const QString &text, int limit) const;

private:
    bool validDraw(int d) const { return d >= 1 && d <= m_count; }
    static std::size_t index(int draw, int wheel)
    {
        return (static_cast<std::size_t>(draw) * kWheelCount + wheel) * kPositions;
    }
    void buildProgressives();

    int m_count = 0;
    int m_lastDrawIndex = 0;
    std::vector<std::uint8_t> m_numbers;    // (draw, wheel, position-1)
    std::vector<std::uint8_t> m_distinct;   // as m_numbers, 0 where a place repeats an earlier one
    std::vector<NumberMask> m_masks;        // (draw, wheel)
    std::vector<std::uint8_t> m_ascending;  // (draw, wheel, 0..4); draw 0 all zeros
    std::vector<QString> m_dates;           // by draw, [0] empty
    std::vector<std::int16_t> m_dmy;        // day, month, year by draw
    std::vector<std::int16_t> m_monthProg;
    std::vector<std::int16_t> m_yearProg;
    std::vector<std::int16_t> m_modelOrder{0};
};

}  // namespace qv
