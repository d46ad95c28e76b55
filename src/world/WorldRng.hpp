#pragma once

// The world's own xorshift generator. Each generation pass builds one from the
// world seed plus a fixed offset, so passes never disturb each other.
struct WorldRng {
    unsigned mState;

    explicit WorldRng(unsigned seed) {
        mState = seed * 2654435761u + 12345u;
        if (mState == 0) {
            mState = 1;
        }
    }

    unsigned next() {
        unsigned s = mState;
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        mState = s;
        return s;
    }

    // 0 ... < 1
    float f() { return static_cast<float>(next() & 0xFFFFFFu) / 16777216.0f; }

    float range(float a, float b) { return a + f() * (b - a); }

    unsigned i(unsigned n) { return next() % n; }
};
