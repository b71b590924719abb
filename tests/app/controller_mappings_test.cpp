// The config folder's gamecontrollerdb.txt: this platform's lines are given
// to SDL, other platforms' are passed over, and a line SDL refuses is named
// by its number. A missing file is no fault.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "host/services/scratch_dir.h"
#include "render/sdl_input.h"

namespace render {
namespace {

constexpr const char* kGuid = "03000000de2800000112000001000000";

class ControllerMappingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }
  host::ScratchDir dir;
};

TEST_F(ControllerMappingsTest, TakesThisPlatformsLinesAndNamesTheFaultyOnes) {
  const std::filesystem::path file = dir.path() / "gamecontrollerdb.txt";
  const std::string here = SDL_GetPlatform();
  std::ofstream(file) << "# Game controller mappings\n"
                         "\n"
                      << kGuid << ",Site Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:" << here << ",\r\n"
                      << "03000000aaaa00000000000000000000,Other Pad,a:b0,platform:NoSuchSystem,\n"
                         "not a mapping at all\n";
  const ControllerMappings m = addControllerMappings(file);
  EXPECT_TRUE(m.found);
  EXPECT_EQ(m.added, 1);
  ASSERT_EQ(m.faults.size(), 1u);
  EXPECT_TRUE(m.faults[0].starts_with(file.string() + ":5: ")) << m.faults[0];
  char* known = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(kGuid));
  ASSERT_NE(known, nullptr);
  EXPECT_NE(std::string(known).find("Site Pad"), std::string::npos);
  SDL_free(known);
}

TEST_F(ControllerMappingsTest, AMissingFileIsNoFault) {
  const ControllerMappings m = addControllerMappings(dir.path() / "gamecontrollerdb.txt");
  EXPECT_FALSE(m.found);
  EXPECT_EQ(m.added, 0);
  EXPECT_TRUE(m.faults.empty());
}

}  // namespace
}  // namespace render
