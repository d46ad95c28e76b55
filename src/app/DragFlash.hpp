// The drag's value, shown for a moment whenever it changes, so a tap of the drag keys can be read.
#pragma once

#include <string>

constexpr float DRAG_FLASH_MS = 1500.0f;

class DragFlash {
  public:
    // Follows the drag; true when the text must be rendered again.
    bool update(float brakeKg, float dtMs);
    bool visible() const { return mLeftMs > 0.0f; }
    float shownKg() const { return mShownKg; }
    // Forgets the value seen, so the next one (a new or loaded game) is taken without a flash.
    void forget();

  private:
    float mSeenKg = -1.0f;
    float mShownKg = -1.0f;
    float mLeftMs = 0.0f;
};

std::string DragFlashText(float brakeKg);
