/*
 * Reads numbers from text at a moving position. Each read first skips white space, then parses
 * from mPos. mPos advances only on success, so a failed read leaves the cursor where it was for
 * another attempt. literal checks one character without skipping white space. LenientInt and
 * LenientFloat wrap a single read on a fresh scanner.
 */
#include "TextScan.hpp"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// The six characters C's isspace accepts in the "C" locale, here without any locale lookup.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void TextScan::skipSpace() {
    while (mPos < mText.size() && IsSpace(mText[mPos])) {
        ++mPos;
    }
}

// The digit must follow the sign directly, so "- 5" fails. Once value reaches the limit, the
// remaining digits are still consumed but ignored. "99999999999" gives INT_MAX with mPos past
// every digit.
bool TextScan::readInt(int& out) {
    skipSpace();
    size_t p = mPos;
    bool negative = false;
    if (p < mText.size() && (mText[p] == '+' || mText[p] == '-')) {
        negative = mText[p] == '-';
        ++p;
    }
    if (p >= mText.size() || !IsDigit(mText[p])) {
        return false;
    }
    long long value = 0;
    // The negative limit is 2147483648, one more than INT_MAX, so "-2147483648" reaches INT_MIN
    // after negation. value stays below 2^35, far inside long long.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; p < mText.size() && IsDigit(mText[p]); ++p) {
        if (value < limit) {
            value = value * 10 + (mText[p] - '0');
            if (value > limit) {
                value = limit;
            }
        }
    }
    mPos = p;
    out = static_cast<int>(negative ? -value : value);
    return true;
}

// A '-' is not accepted, so "-1" fails instead of wrapping around.
bool TextScan::readUnsigned(unsigned& out) {
    skipSpace();
    size_t p = mPos;
    if (p < mText.size() && mText[p] == '+') {
        ++p;
    }
    if (p >= mText.size() || !IsDigit(mText[p])) {
        return false;
    }
    unsigned long long value = 0;
    for (; p < mText.size() && IsDigit(mText[p]); ++p) {
        if (value < UINT_MAX) {
            value = value * 10 + static_cast<unsigned>(mText[p] - '0');
            if (value > UINT_MAX) {
                value = UINT_MAX;
            }
        }
    }
    mPos = p;
    out = static_cast<unsigned>(value);
    return true;
}

// std::from_chars rejects '+', so it is skipped here. "+-1" is refused explicitly, because
// from_chars would otherwise accept the minus. "inf", "nan" and out-of-range text all return
// false.
bool TextScan::readFloat(float& out) {
    skipSpace();
    size_t p = mPos;
    if (p < mText.size() && mText[p] == '+') {
        ++p; // from_chars takes a minus sign only
        if (p < mText.size() && mText[p] == '-') {
            return false;
        }
    }
    float value = 0.0f;
    const char* first = mText.data() + p;
    const char* last = mText.data() + mText.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    mPos = static_cast<size_t>(end - mText.data());
    out = value;
    return true;
}

bool TextScan::literal(char c) {
    if (mPos < mText.size() && mText[mPos] == c) {
        ++mPos;
        return true;
    }
    return false;
}

// "42abc" gives 42, "  -7" gives -7 and "abc" gives 0.
int TextScan::LenientInt(std::string_view text) {
    int v = 0;
    TextScan scan(text);
    return scan.readInt(v) ? v : 0;
}

// "1.5x" gives 1.5, while "inf" or "" gives 0.
float TextScan::LenientFloat(std::string_view text) {
    float v = 0.0f;
    TextScan scan(text);
    return scan.readFloat(v) ? v : 0.0f;
}
