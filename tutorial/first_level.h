#pragma once
// firstLevel: the conversation of a first level. It opens a panel and types
// one message into a text, letter by letter, like a typewriter:
//
//   StartAnim    time scale 1 (the talk also runs when the game was paused),
//                show the panel;
//   2 s later    the typing starts: one frame on, every tween of the text is
//                killed, the text is wiped over 0.1 s, then the message is
//                typed over `timeofAnim` s at a constant rate of visible
//                characters (markup tags count as none and stay whole).
//
// Starting again while it types restarts it: the earlier typing goes on
// until the new one wipes the text. A level with several lines of talk has
// one firstLevel per line, each started by the previous line's button.
#include <string>

#include "host/core/handle.h"
#include "host/scene/component.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

namespace groundworks {

class firstLevel : public host::Component {
 public:
  static constexpr float kOpenWait = 2.0f;  // from the panel opening to the typing
  static constexpr float kWipeSeconds = 0.1f;

  host::Ref<host::SceneObject> conversationPenal1;
  host::Ref<host::Text> ownerTxt;
  std::string write;
  // "start" in scene files: open the conversation by itself before the first frame.
  bool startOnOwn = false;
  float timeofAnim = 0.0f;  // typing time for the whole message, in seconds

  void start() override;

  void StartAnim();

 private:
  host::Sequence conversation();
  host::Sequence typing();
  void typeMessage();

  // The message and its time as they were when the typing began.
  std::string message_;
  float messageSeconds_ = 0.0f;
};

}  // namespace groundworks
