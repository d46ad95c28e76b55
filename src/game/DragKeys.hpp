// The drag keys: a tap moves the drag one step, holding moves it steadily after a short delay.
#pragma once

constexpr float DRAG_STEP_KG = 0.5f;  // one tap: a step the drag display shows plainly
constexpr float DRAG_KG_PER_S = 3.0f; // while held
// Holding starts to move after the time a held key would have taken for one step, so a long hold
// moves exactly as far as before and a short tap moves exactly one step.
constexpr float DRAG_HOLD_DELAY_MS = 1000.0f * DRAG_STEP_KG / DRAG_KG_PER_S;

class DragKeys {
  public:
    void reset() { mLooserMs = mTighterMs = -1.0f; }
    // The drag after this step with the keys held as given.
    float step(float brakeKg, bool looser, bool tighter, float dtMs);

  private:
    float mLooserMs = -1.0f; // held for so long; negative while up
    float mTighterMs = -1.0f;
};

// The next step of the drag grid above (dir > 0) or below (dir < 0) the value.
float DragGridStep(float brakeKg, int dir);
