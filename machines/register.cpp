/*
 * Binds the machine components to a registry by name, so that a level can refer to a kind, its
 * fields and its operations as strings. Each helper adds one kind: a field pairs a string with a
 * member pointer and is required unless it carries `kOptional`, and an op pairs a string with a
 * method. One number, the mobile crane's boom limit, also passes through a check function.
 * `registerMachineKinds` is the way in; it runs the helpers in turn and leaves two further groups
 * to their own registration functions.
 */
#include "machines/register.h"

#include <string>

#include "host/audio/audio_source.h"
#include "host/kits/mesh_renderer.h"
#include "host/scene/registry.h"
#include "machines/cran_controller.h"
#include "machines/earthworks_register.h"
#include "machines/excavator_control.h"
#include "machines/fork_machines_register.h"
#include "machines/freak_manager.h"
#include "machines/front_loader.h"
#include "machines/hook.h"
#include "machines/mobile_tower_crane.h"
#include "machines/mobile_cran.h"

namespace groundworks {
namespace {

using host::kOptional;

// A level mounts one tool, so the tool poses and the effects are optional;
// the joints the four axes move are required.
void excavator(host::Registry& r) {
  using E = ExcavatorControl;
  // Only `body`, `lBow` and `arm` are required; `hand` carries `kOptional`, so code that uses it
  // has to allow for an empty one. The strings repeat the member names letter for letter, odd
  // spellings such as `chainRigh` included. Level content depends on the strings, so a member can
  // be renamed freely here, while a changed string breaks the levels that use it.
  r.add<E>("ExcavatorControl")
      .field("body", &E::body)
      .field("lBow", &E::lBow)
      .field("arm", &E::arm)
      .field("hand", &E::hand, kOptional)
      .field("waterhand", &E::waterhand, kOptional)
      .field("grapple", &E::grapple, kOptional)
      .field("grappleleft", &E::grappleleft, kOptional)
      .field("grappleright", &E::grappleright, kOptional)
      .field("minBody", &E::minBody, kOptional)
      .field("maxBody", &E::maxBody, kOptional)
      .field("minLBow", &E::minLBow, kOptional)
      .field("maxLBow", &E::maxLBow, kOptional)
      .field("minArm", &E::minArm, kOptional)
      .field("maxArm", &E::maxArm, kOptional)
      .field("minHand", &E::minHand, kOptional)
      .field("maxHand", &E::maxHand, kOptional)
      .field("maxGrapple", &E::maxGrapple, kOptional)
      .field("minGrapple", &E::minGrapple, kOptional)
      .field("StateBody", &E::StateBody, kOptional)
      .field("StateLBow", &E::StateLBow, kOptional)
      .field("StateArm", &E::StateArm, kOptional)
      .field("StateHand", &E::StateHand, kOptional)
      .field("chainRigh", &E::chainRigh, kOptional)
      .field("chainLeft", &E::chainLeft, kOptional)
      .field("moveSpeed", &E::moveSpeed, kOptional)
      .field("driveControls", &E::driveControls, kOptional)
      .field("operatingControls", &E::operatingControls, kOptional)
      .field("silencerParticles", &E::silencerParticles, kOptional)
      .field("sandInhand", &E::sandInhand, kOptional)
      .field("waterInhand", &E::waterInhand, kOptional)
      .field("sandParticles", &E::sandParticles, kOptional)
      .field("throwerObject", &E::throwerObject, kOptional)
      .field("waterParticles", &E::waterParticles, kOptional)
      .field("pickNow", &E::pickNow, kOptional)
      .field("dropNow", &E::dropNow, kOptional)
      .field("picked", &E::picked, kOptional)
      .field("throwNow", &E::throwNow, kOptional)
      .field("angle", &E::angle, kOptional)
      .field("grappleleftAngle", &E::grappleleftAngle, kOptional)
      .field("grapplerightAngle", &E::grapplerightAngle, kOptional)
      .field("pickObject", &E::pickObject, kOptional)
      .field("Dumper", &E::Dumper, kOptional)
      .field("count", &E::count, kOptional)
      .field("waterObj", &E::waterObj, kOptional)
      .op("DropObject", &E::DropObject);
}

// `excavator` is the single required field. `excavatormachine` is a separate, optional one, so
// setting it does not stand in for `excavator`.
void hook(host::Registry& r) {
  // The op name `LoadFront` is also used by the FrontLoader kind. Each is bound to its own class's
  // method, so the same string runs different code depending on the component it is called on.
  r.add<Hook>("Hook")
      .field("isPick", &Hook::isPick, kOptional)
      .field("completion", &Hook::completion, kOptional)
      .field("placingObject", &Hook::placingObject, kOptional)
      .field("pickObjectPos", &Hook::pickObjectPos, kOptional)
      .field("tree", &Hook::tree, kOptional)
      .field("objPos", &Hook::objPos, kOptional)
      .field("excavatormachine", &Hook::excavatormachine, kOptional)
      .field("cutter", &Hook::cutter, kOptional)
      .field("excavator", &Hook::excavator)
      .field("dropPos", &Hook::dropPos, kOptional)
      .field("topleft", &Hook::topleft, kOptional)
      .field("topright", &Hook::topright, kOptional)
      .field("bottomleft", &Hook::bottomleft, kOptional)
      .field("bottomright", &Hook::bottomright, kOptional)
      .field("frontAngleMax", &Hook::frontAngleMax, kOptional)
      .field("frontAngleMin", &Hook::frontAngleMin, kOptional)
      .field("count", &Hook::count, kOptional)
      .field("PARTICLE", &Hook::PARTICLE, kOptional)
      .field("objects", &Hook::objects, kOptional)
      .field("totalObject", &Hook::totalObject, kOptional)
      .op("LoadFront", &Hook::LoadFront);
}

// Four references must be set: `front`, `hand`, `objPos` and `Loader`. The angles, particles,
// load, stone and counters may be left out, and a member left out should have a usable default in
// its class.
void frontLoader(host::Registry& r) {
  using F = FrontLoader;
  // `count` and `count1` are two distinct members, as are `load` and the op `LoadFront`; keep each
  // string beside its own pointer when editing the chain.
  r.add<F>("FrontLoader")
      .field("front", &F::front)
      .field("hand", &F::hand)
      .field("objPos", &F::objPos)
      .field("Loader", &F::Loader)
      .field("frontAngleMin", &F::frontAngleMin, kOptional)
      .field("handAngleMax", &F::handAngleMax, kOptional)
      .field("silencerParticles", &F::silencerParticles, kOptional)
      .field("load", &F::load, kOptional)
      .field("count1", &F::count1, kOptional)
      .field("stone", &F::stone, kOptional)
      .field("count", &F::count, kOptional)
      .op("LoadFront", &F::LoadFront)
      .op("UnloadFront", &F::UnloadFront)
      .op("Normal", &F::Normal);
}

// The tower crane: its joints, rope and hook are required; the sound, the
// panel and the auxiliary object are optional.
void towerCrane(host::Registry& r) {
  using C = CranController;
  // `hookPosition` is required while the similarly named `position` is optional. The four pointer
  // ops differ only in the order of their words, and `DownPointerUp` and `UpPointerDown` are the
  // pair most easily mixed up: each string must stay with the method of the same name, or a button
  // wired in a level would run the wrong one.
  r.add<C>("CranController")
      .field("rotatPart", &C::rotatPart)
      .field("scrollPart", &C::scrollPart)
      .field("minRotatePart", &C::minRotatePart, kOptional)
      .field("maxRotatePart", &C::maxRotatePart, kOptional)
      .field("minScroll", &C::minScroll, kOptional)
      .field("maxScroll", &C::maxScroll, kOptional)
      .field("StateRotatPart", &C::StateRotatPart, kOptional)
      .field("StateScroll", &C::StateScroll, kOptional)
      .field("controls", &C::controls, kOptional)
      .field("rope", &C::rope)
      .field("hook", &C::hook)
      .field("position", &C::position, kOptional)
      .field("hookPosition", &C::hookPosition)
      .field("audioSource", &C::audioSource, kOptional)
      .field("base1", &C::base1, kOptional)
      .field("basePoint", &C::basePoint, kOptional)
      .field("angle", &C::angle, kOptional)
      .field("stop", &C::stop, kOptional)
      .field("DownUpStat", &C::DownUpStat, kOptional)
      .op("DownPointerDown", &C::DownPointerDown)
      .op("DownPointerUp", &C::DownPointerUp)
      .op("UpPointerDown", &C::UpPointerDown)
      .op("UpPointerUp", &C::UpPointerUp);
}

// The mobile tower crane: its joints, sections, rope, hook and the rope's end
// are required; the sound and the panel are optional.
void mobileTowerCrane(host::Registry& r) {
  using M = MobileTowerCrane;
  // Unlike the other two cranes, this kind registers no op, so a level has no method of it to call
  // by name. Both `extendPart1` and `extendPart2` are required, so a boom with a single moving
  // section does not fit this kind.
  r.add<M>("MobileTowerCrane")
      .field("body", &M::body)
      .field("lBow", &M::lBow)
      .field("minBody", &M::minBody, kOptional)
      .field("maxBody", &M::maxBody, kOptional)
      .field("minLBow", &M::minLBow, kOptional)
      .field("maxLBow", &M::maxLBow, kOptional)
      .field("StateBody", &M::StateBody, kOptional)
      .field("StateLBow", &M::StateLBow, kOptional)
      .field("StateExtexShrink", &M::StateExtexShrink, kOptional)
      .field("DownUpStat", &M::DownUpStat, kOptional)
      .field("audioSource", &M::audioSource, kOptional)
      .field("operatingControls", &M::operatingControls, kOptional)
      .field("extendPart1", &M::extendPart1)
      .field("extendPart2", &M::extendPart2)
      .field("rope", &M::rope)
      .field("hook", &M::hook)
      .field("followPoint", &M::followPoint)
      .field("stop", &M::stop, kOptional)
      .field("angle", &M::angle, kOptional);
}

// A level sets the machines it has; the others stay empty and are skipped.
void axisRelay(host::Registry& r) {
  using F = FreakManager;
  // The third string is spelled `mobilerTowerCrane`, with an extra r that the kind name
  // `MobileTowerCrane` does not have; levels must use it as written. There is no field for a
  // MobileCran here.
  r.add<F>("FreakManager")
      .field("excavator", &F::excavator, kOptional)
      .field("Crane", &F::Crane, kOptional)
      .field("mobilerTowerCrane", &F::mobilerTowerCrane, kOptional);
}

// A boom whose longest extension is below its shortest could only retract.
bool boomAboveItsShortest(const float* values, int count, std::string& why) {
  // The bound is inclusive: a longest extension equal to `kBoomShortest` passes and gives a boom
  // of fixed length. The count is tested first, so `values[0]` is not read from an empty list. A
  // count other than one fails, and so does a NaN, because it compares false.
  if (count == 1 && values[0] >= MobileCran::kBoomShortest) return true;
  // `why` is written only on failure; a passing value leaves the caller's string as it was. The
  // limit is taken from the constant, so the message follows when the constant changes.
  why = "the boom's longest extension must be at least its shortest, " + std::to_string(MobileCran::kBoomShortest);
  return false;
}

// The mobile crane: the slewing part, the boom section, the rope and the hook
// assembly it pins are required; the tool shapes and effects are optional.
void mobileCrane(host::Registry& r) {
  using M = MobileCran;
  // The check follows `maxCranRod` directly because that is the value it judges; a field inserted
  // between the two would separate them. `lBow` is optional here, although the excavator and the
  // mobile tower crane require theirs. `hookParent`, `position` and `hookPosition` are required,
  // while `hook` and `magnet` are not, so a level can supply either tool shape.
  r.add<M>("MobileCran")
      .field("body", &M::body)
      .field("lBow", &M::lBow, kOptional)
      .field("minBody", &M::minBody, kOptional)
      .field("maxBody", &M::maxBody, kOptional)
      .field("minLBow", &M::minLBow, kOptional)
      .field("maxLBow", &M::maxLBow, kOptional)
      .field("StateBody", &M::StateBody, kOptional)
      .field("StateLBow", &M::StateLBow, kOptional)
      .field("DownUpStat", &M::DownUpStat, kOptional)
      .field("cranRod", &M::cranRod)
      .field("rope", &M::rope)
      .field("hookParent", &M::hookParent)
      .field("hook", &M::hook, kOptional)
      .field("magnet", &M::magnet, kOptional)
      .field("position", &M::position)
      .field("cranPosition", &M::cranPosition, kOptional)
      .field("rainParitcles", &M::rainParitcles, kOptional)
      .field("hookPosition", &M::hookPosition)
      .field("audBody", &M::audBody, kOptional)
      .field("stopMove", &M::stopMove, kOptional)
      .field("angle", &M::angle, kOptional)
      .field("SilencerParticles", &M::SilencerParticles, kOptional)
      .field("maxCranRod", &M::maxCranRod, kOptional)
      .check(boomAboveItsShortest)
      .op("DownPointerDown", &M::DownPointerDown)
      .op("DownPointerUp", &M::DownPointerUp)
      .op("UpPointerDown", &M::UpPointerDown)
      .op("UpPointerUp", &M::UpPointerUp);
}

}  // namespace

// A new machine needs both a helper above and a call here; a helper without its call leaves the
// kind unknown to the registry. The helpers in the unnamed namespace share nothing but the
// registry passed in, and none of them reads what another has added.
void registerMachineKinds(host::Registry& registry) {
  registerEarthworksKinds(registry);
  excavator(registry);
  hook(registry);
  frontLoader(registry);
  towerCrane(registry);
  mobileTowerCrane(registry);
  axisRelay(registry);
  // Like the earthworks call, this one adds kinds declared under another header, so their fields
  // and ops are to be changed there.
  registerForkMachineKinds(registry);
  mobileCrane(registry);
}

}  // namespace groundworks
