// The drag's value flashes up when it changes, in both languages, and only then.
#include "DragFlash.hpp"
#include "../support/ProcessState.hpp"
#include "Lang.hpp"

#include <gtest/gtest.h>

// Resetting process state on both sides keeps language changes from leaking into other tests.
class DragFlashTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// The first value and any value after forget() are silent baselines. update returns true only when
// the shown tenths change, and the flash stays visible for DRAG_FLASH_MS.
TEST_F(DragFlashTest, ShownForAMomentAfterEachChangeAndRebuiltOnlyForNewTenths) {
    DragFlash flash;
    EXPECT_FALSE(flash.update(3.0f, 16.0f)) << "the first value seen is no change";
    EXPECT_FALSE(flash.visible());
    EXPECT_FALSE(flash.update(3.0f, 16.0f));

    EXPECT_TRUE(flash.update(3.5f, 16.0f));
    EXPECT_TRUE(flash.visible());
    EXPECT_FLOAT_EQ(flash.shownKg(), 3.5f);
    EXPECT_FALSE(flash.update(3.52f, 16.0f)) << "the same tenths: the text stands";
    EXPECT_TRUE(flash.visible());
    EXPECT_TRUE(flash.update(3.62f, 16.0f));

    EXPECT_FALSE(flash.update(3.62f, DRAG_FLASH_MS - 20.0f));
    EXPECT_TRUE(flash.visible());
    // The extra 40 ms carries the elapsed time past DRAG_FLASH_MS.
    flash.update(3.62f, 40.0f);
    EXPECT_FALSE(flash.visible());

    flash.forget();
    EXPECT_FALSE(flash.update(9.0f, 16.0f)) << "a loaded game's drag is taken without a flash";
    EXPECT_FALSE(flash.visible());
}

TEST_F(DragFlashTest, TextInBothLanguages) {
    EXPECT_EQ(DragFlashText(3.5f), "Drag 3.5 kg");
    SetLanguage(LANG_DE);
    EXPECT_EQ(DragFlashText(3.5f), "Bremse 3.5 kg");
}
