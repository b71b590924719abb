// A sound played each time its object is switched on, at the stored sound volume.
#include <gtest/gtest.h>

#include "flow/enable_sound.h"
#include "flow/progress.h"
#include "host/audio/audio_source.h"
#include "tests/flow/flow_fixture.h"

namespace groundworks {
namespace {

using testing_support::FlowWorld;

// Switches a panel on and off and checks that each opening starts its clip at the volume stored at
// that moment.
TEST(EnableSound, SwitchingTheObjectOnPlaysItsClipAtTheStoredSoundVolume) {
  FlowWorld w;
  w.engine.prefs.setFloat(progress::kSound, 0.3f);
  host::SceneObject& panel = w.held("LevelCompletePanel");
  auto& source = panel.addComponent<host::AudioSource>();
  // Keeps the source from starting by itself, so any sound heard comes from the component under
  // test.
  source.setPlayOnAwake(false);
  panel.addComponent<EnableSound>().clip = host::ClipRef{"complete"};
  w.frame();
  EXPECT_FALSE(source.isPlaying()) << "closed: silent";
  panel.setActive(true);
  // No frame runs in between: the sound starts within the activation itself.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.volume(), 0.3f);
  // Ninety frames, enough for the clip to end; a looping one would still be playing.
  w.seconds(1.5);
  EXPECT_FALSE(source.isPlaying()) << "the tune is played once";
  panel.setActive(false);
  w.engine.prefs.setFloat(progress::kSound, 0.0f);
  panel.setActive(true);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f) << "read again at every opening";
}

}  // namespace
}  // namespace groundworks
