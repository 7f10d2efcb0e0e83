/*
 * Checks a configuration name character by character and returns the first reason it cannot be
 * stored, as an Italian message, or an empty string. The name is first decoded from UTF-16 into
 * code points, refusing a lone surrogate. Each code point is then tested for a line break, a
 * control character, and a format or default-ignorable character, in that order. An invisible
 * character is let through only when joinsAnEmoji finds it inside an emoji sequence; that test
 * uses the pictographic table and the keycap and skin-tone checks.
 */
#include "workbench/ConfigurationName.h"

#include <QChar>

#include <algorithm>
#include <iterator>
#include <vector>

namespace qv {

namespace {

// An inclusive span of code points. Both tables must stay sorted by first and must not overlap for
// inRanges to work.
struct Range {
    char32_t first;
    char32_t last;
};

// Unicode's Default_Ignorable_Code_Point, whole (DerivedCoreProperties, Unicode 15).
constexpr Range kDefaultIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Unicode's Extended_Pictographic (emoji-data, Unicode 15): what an emoji sequence joins.
constexpr Range kPictographic[] = {
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},   {0x2122, 0x2122},
    {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x231A, 0x231B},   {0x2328, 0x2328},
    {0x2388, 0x2388},   {0x23CF, 0x23CF},   {0x23E9, 0x23F3},   {0x23F8, 0x23FA},   {0x24C2, 0x24C2},
    {0x25AA, 0x25AB},   {0x25B6, 0x25B6},   {0x25C0, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x2605},
    {0x2607, 0x2612},   {0x2614, 0x2685},   {0x2690, 0x2705},   {0x2708, 0x2712},   {0x2714, 0x2714},
    {0x2716, 0x2716},   {0x271D, 0x271D},   {0x2721, 0x2721},   {0x2728, 0x2728},   {0x2733, 0x2734},
    {0x2744, 0x2744},   {0x2747, 0x2747},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2763, 0x2767},   {0x2795, 0x2797},   {0x27A1, 0x27A1},   {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},   {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},   {0x3299, 0x3299},
    {0x1F000, 0x1F0FF}, {0x1F10D, 0x1F10F}, {0x1F12F, 0x1F12F}, {0x1F16C, 0x1F171}, {0x1F17E, 0x1F17F},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1AD, 0x1F1E5}, {0x1F201, 0x1F20F}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F23A}, {0x1F23C, 0x1F23F}, {0x1F249, 0x1F3FA}, {0x1F400, 0x1F53D},
    {0x1F546, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F774, 0x1F77F}, {0x1F7D5, 0x1F7FF}, {0x1F80C, 0x1F80F},
    {0x1F848, 0x1F84F}, {0x1F85A, 0x1F85F}, {0x1F888, 0x1F88F}, {0x1F8AE, 0x1F8FF}, {0x1F90C, 0x1F93A},
    {0x1F93C, 0x1F945}, {0x1F947, 0x1FAFF}, {0x1FC00, 0x1FFFD},
};

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;
constexpr char32_t kCombiningKeycap = 0x20E3;

template <std::size_t N> bool inRanges(const Range (&ranges)[N], char32_t c)
{
    // Binary search for the first range that starts above c, so the range before it is the only
    // one that can hold c. Example: 0x2061 stops at {0x3164, 0x3164}; the range before it,
    // {0x2060, 0x206F}, ends at or above 0x2061, so 0x2061 is in.
    const auto *at = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                      [](char32_t v, const Range &r) { return v < r.first; });
    return at != std::begin(ranges) && c <= std::prev(at)->last;
}

bool isPictographic(char32_t c)
{
    return inRanges(kPictographic, c);
}

bool isSkinTone(char32_t c)
{
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool isKeycapBase(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

// An invisible character that is part of an emoji sequence: a joiner between two
// pictographs (the first maybe with its presentation selector or skin tone), or the
// presentation selector right after a pictograph or inside a keycap.
bool joinsAnEmoji(const std::vector<char32_t> &points, std::size_t i)
{
    const char32_t c = points[i];
    // Past the end, next reads as 0, which matches neither the keycap mark nor a pictograph.
    const char32_t next = i + 1 < points.size() ? points[i + 1] : 0;
    if (c == kEmojiPresentation)
        return i > 0 && (isPictographic(points[i - 1]) || (isKeycapBase(points[i - 1]) && next == kCombiningKeycap));
    if (c != kZeroWidthJoiner || !isPictographic(next))
        return false;
    std::size_t before = i;
    // Walks back over presentation selectors and skin tones to the pictograph they belong to.
    // Example: for pictograph, skin tone, joiner, pictograph, at the joiner before steps from 2 to
    // 1, and points[0] is a pictograph.
    while (before > 0 && (points[before - 1] == kEmojiPresentation || isSkinTone(points[before - 1])))
        --before;
    return before > 0 && isPictographic(points[before - 1]);
}

bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

QString codePoint(char32_t c)
{
    // At least four hex digits, zero-padded and upper-cased: 0xAD gives U+00AD.
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString refusal(const QString &what)
{
    return QStringLiteral("Attenzione, la denominazione della configurazione ") + what;
}

}  // namespace

QString configurationNameCharacterFault(const QString &name)
{
    // The characters of the name; a lone half of a surrogate pair is told where it stands.
    std::vector<char32_t> points;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar u = name.at(i);
        if (u.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(u, name.at(i + 1)));
            ++i;
        } else if (u.isSurrogate()) {
            // The position is the count of characters decoded so far plus one, so a surrogate pair
            // before it counts once. Example: after 'a' and one pair, a lone half is at position
            // 3.
            return refusal(QStringLiteral("contiene metà di un carattere (%1, in posizione %2): riscriverla.")
                               .arg(codePoint(u.unicode()))
                               .arg(points.size() + 1));
        } else {
            points.push_back(u.unicode());
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        const QString where = QStringLiteral("%1, in posizione %2").arg(codePoint(c)).arg(i + 1);
        // Line breaks are tested before controls so that 0x0A..0x0D and 0x85, which are controls
        // too, get the one-row message.
        if (isLineBreak(c))
            return refusal(QStringLiteral("deve stare su una riga: contiene un a capo (%1).").arg(where));
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control)
            return refusal(
                QStringLiteral("contiene un carattere di controllo (%1), che non si vede: toglierlo.").arg(where));
        if ((category == QChar::Other_Format || inRanges(kDefaultIgnorable, c)) && !joinsAnEmoji(points, i))
            return refusal(QStringLiteral("contiene un carattere invisibile (%1): due nomi che si leggono uguali non "
                                          "si distinguerebbero nell'elenco. Toglierlo.")
                               .arg(where));
    }
    return QString();
}

}  // namespace qv
