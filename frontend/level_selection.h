#pragma once
// LevelSelection: the level panel. Each time it opens it switches on the
// buttons the current mode's unlocked count allows (positions 0..U) and hides
// their "lock" badges; the levels already played through (below U) show
// their "done" badge and the next one to play (U) its "next" mark, so the
// row reads at a glance. A level button stores its index as the mode's level
// and leaves for "LoadingScene"; back returns to the mode panel and leaves
// the row all locked (every button off, every lock up to U shown again, no
// done or next marks).
// A level with a best run shows its stars ("stars" child, icons lit left to
// right in starLit, the rest in starUnlit); one never completed shows none.
// A button reacts only while switched on here and interactable (set by the
// scrolling row's trigger areas, levelSelectionTriggers).
#include <vector>

#include "host/core/handle.h"
#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {
class Button;
}

namespace groundworks {

class LevelSelection : public host::Component {
 public:
  host::Ref<host::SceneObject> panelMode;
  host::Ref<host::SceneObject> levelSelection;
  std::vector<host::Ref<host::Button>> levels;  // position i plays level index i
  host::Color starLit{0.1f, 0.1f, 0.12f, 1.0f};
  host::Color starUnlit{0.0f, 0.0f, 0.0f, 0.18f};

  void onEnable() override;

  void btnSelectLevel(int levelNum);
  void btn_back();
  // The scene's MainMenuUI plays its click.
  void PlaySound();

 private:
  void openButtons();
  void showStars(host::Button& button, int index) const;
};

}  // namespace groundworks
