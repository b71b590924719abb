/*
 * Chains the stages of a talk: StartAnim() starts conversation(), which starts typing(), whose
 * wipe tween calls typeMessage() on completion.
 */
#include "tutorial/first_level.h"

#include "host/engine/engine.h"
#include "host/scene/scene_object.h"
#include "host/ui/text.h"
#include "host/ui/ui_tweens.h"

namespace groundworks {

void firstLevel::start() {
  if (startOnOwn) StartAnim();
}

void firstLevel::StartAnim() {
  engine().clock.setTimeScale(1.0f);
  if (host::SceneObject* panel = conversationPenal1.get()) panel->setActive(true);
  startSequence(conversation());
}

host::Sequence firstLevel::conversation() {
  co_await host::wait(kOpenWait);
  startSequence(typing());
}

host::Sequence firstLevel::typing() {
  co_await host::wait(0.0f);
  host::Text* text = ownerTxt.get();
  if (!text) {
    log("firstLevel on \"" + object().path() + "\": no text to type into");
    co_return;
  }
  // Copied here so that a change to write or timeofAnim during the wipe can't alter the message
  // about to be typed.
  message_ = write;
  messageSeconds_ = timeofAnim;
  host::TweenEngine& tweens = engine().tweens;
  tweens.kill(*text);
  // Typing waits for the completion callback so that the wipe is over first; the Ref covers this
  // component being gone by then.
  host::tweenText(tweens, *text, "", kWipeSeconds)
      .ease(host::Ease::Linear)
      .onComplete([self = host::Ref<firstLevel>(this)] {
        if (self) self->typeMessage();
      });
}

void firstLevel::typeMessage() {
  if (host::Text* text = ownerTxt.get())
    host::tweenText(engine().tweens, *text, message_, messageSeconds_).ease(host::Ease::Linear);
}

}  // namespace groundworks
