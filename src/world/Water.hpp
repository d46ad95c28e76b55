#pragma once

// The moving sea surface: a sum of three travelling sine waves.
class Water {
  public:
    float mRoughness = 1.0f; // multiplier of all wave amplitudes
    float mTime = 0.0f;      // seconds since start; drives all animation

    Water() = default;

    void update(int dtMs);
    // Displacement of the surface at worldX, px, positive down.
    float surfaceY(float worldX) const;
    // d surfaceY / dx.
    float surfaceSlope(float worldX) const;
};
