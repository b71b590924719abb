/*
 * Plays one preset tween on the component's own transform. play() ends the running tween, has
 * begin() pick the tween by type name, then sets ease, delay and loops on it. The id kept in id_
 * is what stopAll() and isPlaying() work from.
 */
#include "host/kits/tween_animation.h"

#include "host/engine/engine.h"
#include "host/tween/tween_engine.h"

namespace host {

void TweenAnimation::start() {
  if (autoPlay) play();
}

bool TweenAnimation::begin(TweenId& id) {
  Transform& t = transform();
  TweenEngine& tw = engine().tweens;
  // The pose is read when play() runs, so a relative tween played again moves on from there: at
  // (1,0,0) an endValue of (0,2,0) gives (1,2,0).
  auto goal = [&](Vec3 current) { return isRelative ? current + endValue : endValue; };
  if (animationType == "localMove") id = tw.moveLocal(t, goal(t.localPosition()), duration);
  else if (animationType == "move") id = tw.moveWorld(t, goal(t.position()), duration);
  else if (animationType == "localRotate")
    id = tw.rotateLocal(t, goal(t.localEulerAngles()), duration);
  else if (animationType == "rotate") id = tw.rotateWorld(t, goal(t.eulerAngles()), duration);
  else if (animationType == "scale") id = tw.scale(t, goal(t.localScale()), duration);
  else return false;
  return true;
}

void TweenAnimation::play() {
  stopAll();
  Ease e = kDefaultEase;
  if (!easeFromName(ease, e))
    log("TweenAnimation on " + object().path() + ": unknown ease \"" + ease + "\"");
  TweenId id;
  if (!begin(id)) {
    log("TweenAnimation on " + object().path() + ": unknown animation type \"" + animationType +
        "\"");
    return;
  }
  // Every name other than "Restart" falls back to Yoyo, without a log line.
  const LoopMode mode = loopType == "Restart" ? LoopMode::Restart : LoopMode::Yoyo;
  TweenBuilder(engine().tweens, id).ease(e).delay(delay).loops(loops, mode);
  id_ = id;
}

void TweenAnimation::stopAll() {
  if (id_) engine().tweens.kill(id_);
  id_ = {};
}

bool TweenAnimation::isPlaying() const { return id_ && engine().tweens.alive(id_); }

}  // namespace host
