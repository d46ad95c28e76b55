// Reading numbers out of text the same way in every locale: leading white space skipped, the
// longest number taken, the rest left for the next read. Integers saturate to their type; a
// decimal that is nan, infinite or beyond float range counts as no number.
#pragma once

#include <string_view>

class TextScan {
  public:
    explicit TextScan(std::string_view text) : mText(text) {}

    bool readInt(int& out);
    bool readUnsigned(unsigned& out);
    bool readFloat(float& out);
    // True and consumed when the next character is `c` (no white space skipped, as in a format).
    bool literal(char c);

    // A whole value read leniently: the leading number, or 0 when there is none.
    static int LenientInt(std::string_view text);
    static float LenientFloat(std::string_view text);

  private:
    void skipSpace();
    std::string_view mText;
    size_t mPos = 0;
};
