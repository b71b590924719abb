/*
 * Checks a slider's value through code and through the pointer: clamping, rounding, notification
 * and the mapping from position to value.
 */
#include <gtest/gtest.h>

#include "host/ui/slider.h"
#include "tests/host/ui/ui_fixture.h"

namespace host::test {
namespace {

struct SliderFixture : UiFixture {
  SceneObject& o = element("Music", {400, 300}, {200, 20});
  Slider& s = o.addComponent<Slider>();
  std::vector<float> heard;
  SliderFixture() {
    // Reads the slider rather than an argument, so the new value must be stored before listeners
    // run.
    s.onValueChanged.addListener([this] { heard.push_back(s.value()); });
  }
};

TEST(Slider, ValuesAreClampedAndEachChangeIsHeardWithTheNewValue) {
  SliderFixture f;
  f.s.setValue(0.3f);
  f.s.setValue(1.7f);
  f.s.setValue(-2.0f);
  f.s.setValue(-3.0f);  // already at the minimum: no change, nothing heard
  EXPECT_EQ(f.heard, (std::vector<float>{0.3f, 1.0f, 0.0f}));
  f.s.setValueWithoutNotify(0.5f);
  EXPECT_FLOAT_EQ(f.s.value(), 0.5f);
  EXPECT_EQ(f.heard.size(), 3u);
}

// 4.6 rounds to 5, which is (5 - 1) / (10 - 1) = 4/9 of the range.
TEST(Slider, WholeNumbersAndARangeOtherThanZeroToOne) {
  SliderFixture f;
  f.s.setRange(1.0f, 10.0f);
  f.s.setWholeNumbers(true);
  f.s.setValue(4.6f);
  EXPECT_FLOAT_EQ(f.s.value(), 5.0f);
  EXPECT_FLOAT_EQ(f.s.normalizedValue(), 4.0f / 9.0f);
}

// The slider spans x 300 to 500, so 460 means 160 / 200 = 0.8. The last press misses it and must
// leave that value alone.
TEST(Slider, AFingerSetsTheValueFromLeftToRight) {
  SliderFixture f;
  Pointer& p = f.ui.pointer();
  p.press({350, 300});  // a quarter of the way along 300..500
  EXPECT_NEAR(f.s.value(), 0.25f, 1e-5f);
  p.moveTo({460, 300}, 3);
  p.release({460, 300});
  EXPECT_NEAR(f.s.value(), 0.8f, 1e-5f);
  p.press({900, 300});  // off the slider: nothing
  p.release({900, 300});
  EXPECT_NEAR(f.s.value(), 0.8f, 1e-5f);
}

}  // namespace
}  // namespace host::test
