// A parametric fish: body outline, fins, eye and markings, bent by a tail wave. Used for the
// catchable species, the sprats, the sharks and the deep-sea fish.
#pragma once

#include "Model3D.hpp"

#include <functional>
#include <vector>

// All lengths are fractions of the total length (nose to tail tip); s runs nose (0) … tail (1).
struct MidFin {
    float mStart = 0.4f; // s of the leading edge's root
    float mEnd = 0.55f;  // s of the trailing edge's root
    float mHeight = 0.1f;
    float mPeak = 0.25f;   // where along the base the fin is tallest (0 … 1)
    float mSweep = 0.3f;   // how far the tip leans back, in base lengths
    float mRounded = 0.5f; // 0 pointed, 1 round
    bool mBelow = false;   // on the belly instead of the back
    int mRays = 8;
};

struct PairedFin {
    float mS = 0.25f; // root position
    float mH = 0.4f;  // root height on the flank (-1 top … 1 bottom)
    float mLength = 0.14f;
    float mRoot = 0.04f;  // root length
    float mSpread = 0.6f; // angle out from the body side (radians)
    float mDroop = 0.5f;  // angle downwards (radians)
    float mFlutter = 0.2f;
    float mWidth = 0.5f; // fan width relative to length
    int mRays = 7;
};

enum TailShape { TAIL_FORKED, TAIL_SQUARE, TAIL_ROUND, TAIL_SHARK, TAIL_POINT };

struct FishDesign {
    float mBodyEnd = 0.8f;  // s where the caudal fin starts
    float mDepth = 0.22f;   // greatest body depth
    float mDepthAt = 0.35f; // where (fraction of the body)
    float mTopShare = 0.55f;
    float mWidth = 0.45f;    // half-width as a share of the depth
    float mHeadPower = 0.7f; // < 1 blunt head, 1 pointed
    float mPeduncle = 0.18f; // peduncle depth as a share of the greatest depth
    float mSquare = 2.0f;
    float mSnoutDrop = 0.0f; // nose height offset (share of depth, + lower)
    float mFlatBelly = 0.0f; // 0 … 1 flattens the underside
    int mSections = 44;
    int mRing = 26;

    TailShape mTail = TAIL_FORKED;
    float mTailHeight = 0.22f; // span of the caudal fin
    float mFork = 0.5f;
    float mTailUpper = 1.0f; // lobe balance: > 1 upper lobe longer (sharks)

    std::vector<MidFin> mMidFins;
    std::vector<PairedFin> mPairedFins;
    SDL_Color mFinColor{150, 150, 150, 220};
    SDL_Color mFinEdge{120, 120, 120, 150};

    float mEyeS = 0.08f;
    float mEyeH = -0.2f;
    float mEyeR = 0.03f;
    SDL_Color mIris{210, 190, 120, 255};
    float mPupil = 0.55f;

    float mWaveAmp = 0.09f;
    float mWaveHead = 0.012f;
    float mWaves = 0.85f;
    bool mVerticalWave = false;

    // Paint of the body by s, a and relative height h.
    std::function<Paint(float s, float a, float h)> mPaint;
    // Extra markings, drawn after the body and fins exist in the scene.
    std::function<void(Scene&, const Body&, const FishDesign&, float phase)> mMarks;
    // Extra parts (jaws, barbels, hammer), drawn with the body.
    std::function<void(Scene&, const Body&, const TailWave&, const FishDesign&, float phase)> mExtras;
};

// Builds the fish at total length `length` centred on the model origin, tail-beat phase in radians.
void AddFish(Scene& scene, const FishDesign& d, float length, float phase, Body* bodyOut = nullptr,
             TailWave* waveOut = nullptr);

// Eye on both sides of a body.
void AddEyes(Scene& scene, const Body& body, float s, float h, float r, SDL_Color iris, float pupil);

// Countershading: back colour above, flank in the middle, belly below (h: -1 top … 1 bottom).
SDL_Color Countershade(float h, SDL_Color back, SDL_Color flank, SDL_Color belly, float backTo = -0.3f,
                       float bellyFrom = 0.3f);

// Simple deterministic hash in [0, 1) for markings.
float Hash01f(int i, unsigned seed);
float Noise2(float x, float y, unsigned seed); // smooth value noise in [-1, 1]
