#include "archive/QuotedText.h"

namespace qv {

namespace {

constexpr char32_t kUnreadable = 0xFFFD;
constexpr char16_t kEllipsis = 0x2026;

bool readable(char32_t c)
{
    // Line and paragraph separators count as printable, but break the message's line.
    const QChar::Category category = QChar::category(c);
    return QChar::isPrint(c) && category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

}  // namespace

QString readableText(QStringView text)
{
    QString out;
    out.reserve(qMin<qsizetype>(text.size(), 2 * kMaxQuotedChars + 1));
    int chars = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (chars == kMaxQuotedChars) {
            out += QChar(kEllipsis);
            break;
        }
        // A whole pair is one character; a lone half of one is not readable.
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!readable(c))
            c = kUnreadable;
        out += QStringView(QChar::fromUcs4(c));
        ++chars;
    }
    return out;
}

QString quotedText(QStringView text)
{
    return QLatin1Char('"') + readableText(text) + QLatin1Char('"');
}

}  // namespace qv
