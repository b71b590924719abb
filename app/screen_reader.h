#pragma once
// What a player would see, told in plain lines. Installed as the engine's
// drawer in a headless run, it reads the screen after each frame: the scene
// that shows, the texts on it (buttons in brackets, a number labelled by
// what holds it: "Meter: 35%"), the advertisements and the levels unlocked.
// Lines of one frame share its time stamp; texts on one button share its
// brackets ("[4 LOCKED]"), and buttons told together share a line.
// A text is told once it has held still for a moment, so a briefing that
// types itself out or a meter that counts up is told by its final words;
// it is told again when it changes or comes back.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "host/engine/systems.h"

namespace host {
class Engine;
class EventLog;
struct EventRecord;
}  // namespace host

namespace app {

class ScreenReader final : public host::Drawer {
 public:
  // Frames a text must hold before it is told (a fifth of a second).
  static constexpr int kSettleFrames = 12;

  ScreenReader(host::Engine& engine, const host::EventLog& events, std::ostream& out);
  void draw() override;

  // One thing shown on the screen, as read.
  struct Shown {
    std::string key;     // which text it is: its object's path
    std::string line;    // "Play", "Meter: 35%", "Level complete!"
    std::string button;  // the path of the button it is on, or ""
  };

 private:
  void readEvents();
  std::string describe(const host::EventRecord& r);
  void readTexts();
  void tell(const std::string& line);
  std::string stamp();
  void tellTexts(const std::vector<const Shown*>& settled);

  host::Engine& engine_;
  const host::EventLog& events_;
  std::ostream& out_;
  std::size_t eventsRead_ = 0;
  std::uint64_t lastTold_ = ~std::uint64_t{0};  // the frame of the last line
  struct Seen {
    std::string line;
    int stillFrames = 0;
    std::string told;
  };
  std::map<std::string, Seen> seen_;
  std::map<std::string, long long> unlocked_;  // "UnlockedLevels<mode>" -> levels open
};

// The texts on the screen of `engine`'s scene, in the scene's order.
std::vector<ScreenReader::Shown> shownTexts(const host::Engine& engine);

}  // namespace app
