/*
 * Binds text names to the members of three machine components, so that fields can be filled and
 * operations called by name. Each helper adds one kind to the registry it is given and chains its
 * fields and ops onto it; fields not marked kOptional are the parts the machine cannot work
 * without. The compiler checks the member pointers but not the strings, so a misspelt name still
 * builds. The members named here must stay public, since the helpers are free functions.
 */
#include "machines/earthworks_register.h"

#include "host/scene/registry.h"
#include "host/scene/scene_object.h"
#include "machines/buildozer.h"
#include "machines/mixture.h"
#include "machines/pump_filler.h"

namespace groundworks {
namespace {

using host::kOptional;

// The blade and its arm are what every bulldozer level moves; the rest
// belongs to the levels that use it.
void bulldozer(host::Registry& r) {
  using B = Buildozer;
  // buildozerControls and buldozerControls differ by one letter and have the same type, so
  // swapping them would compile and exchange what the loader and mixer hand-offs hide.
  // totalObjects can be given here, but start() counts it afresh. Normal, SwitchToLoader and
  // SwitchToMixture are also called by the component after a dump; as ops they can be started
  // without a dump, and the two switches without their count being reached. load_ is not
  // registered, so it changes only through scooping and dumping.
  r.add<B>("Buildozer")
      .field("front", &B::front)
      .field("hand", &B::hand)
      .field("frontAngleMax", &B::frontAngleMax, kOptional)
      .field("frontAngleMin", &B::frontAngleMin, kOptional)
      .field("handAngleMin", &B::handAngleMin, kOptional)
      .field("handAngleMax", &B::handAngleMax, kOptional)
      .field("silencerParticles", &B::silencerParticles, kOptional)
      .field("loadParticles", &B::loadParticles, kOptional)
      .field("unloadParticles", &B::unloadParticles, kOptional)
      .field("handMesh", &B::handMesh, kOptional)
      .field("driveControls", &B::driveControls, kOptional)
      .field("buildozerControls", &B::buildozerControls, kOptional)
      .field("buldozerControls", &B::buldozerControls, kOptional)
      .field("level9Position", &B::level9Position, kOptional)
      .field("container1", &B::container1, kOptional)
      .field("container2", &B::container2, kOptional)
      .field("upcomingSand", &B::upcomingSand, kOptional)
      .field("loader", &B::loader, kOptional)
      .field("loaderSand", &B::loaderSand, kOptional)
      .field("freeRegCame", &B::freeRegCame, kOptional)
      .field("playerCam", &B::playerCam, kOptional)
      .field("animatObject", &B::animatObject, kOptional)
      .field("arrows3", &B::arrows3, kOptional)
      .field("level6Arrows", &B::level6Arrows, kOptional)
      .field("mixture", &B::mixture, kOptional)
      .field("mixturePositio", &B::mixturePositio, kOptional)
      .field("mixtureControls", &B::mixtureControls, kOptional)
      .field("activForMixturelevel9", &B::activForMixturelevel9, kOptional)
      .field("totalObjects", &B::totalObjects, kOptional)
      .field("yAxis", &B::yAxis, kOptional)
      .op("LoadFront", &B::LoadFront)
      .op("UnloadFront", &B::UnloadFront)
      .op("Normal", &B::Normal)
      .op("SwitchToLoader", &B::SwitchToLoader)
      .op("SwitchToMixture", &B::SwitchToMixture);
}

// The drum is what every mixer level turns; the rest is per level.
void mixer(host::Registry& r) {
  using M = Mixture;
  // The strings repeat the members' spelling exactly, as in btnUnlod, camFollwPart and
  // forLifterPosition. Renaming a member leaves its string as it was, and changing the string
  // breaks whatever still uses the old one. Names such as loader and mixtureControls are also
  // fields of the bulldozer's kind; each kind binds its own member, so setting one does not set
  // the other.
  r.add<M>("Mixture")
      .field("rotatePart", &M::rotatePart)
      .field("btnUnlod", &M::btnUnlod, kOptional)
      .field("fillingParticles", &M::fillingParticles, kOptional)
      .field("controls", &M::controls, kOptional)
      .field("thrower", &M::thrower, kOptional)
      .field("fillingConcrete", &M::fillingConcrete, kOptional)
      .field("newPosition", &M::newPosition, kOptional)
      .field("level7NewPosition", &M::level7NewPosition, kOptional)
      .field("pumpFillingObject", &M::pumpFillingObject, kOptional)
      .field("camFollwPart", &M::camFollwPart, kOptional)
      .field("pumpControls", &M::pumpControls, kOptional)
      .field("forkLifter", &M::forkLifter, kOptional)
      .field("forkLifterContrls", &M::forkLifterContrls, kOptional)
      .field("forLifterPosition", &M::forLifterPosition, kOptional)
      .field("mixtureControls", &M::mixtureControls, kOptional)
      .field("loader", &M::loader, kOptional)
      .field("loaderPosition", &M::loaderPosition, kOptional)
      .field("activForForklifter", &M::activForForklifter, kOptional)
      .field("crane", &M::crane, kOptional)
      .field("craneFreak", &M::craneFreak, kOptional)
      .field("cranControls", &M::cranControls, kOptional)
      .field("cranPosition", &M::cranPosition, kOptional)
      .field("placer", &M::placer, kOptional)
      .field("activeObjects", &M::activeObjects, kOptional)
      .op("UnloadMixture", &M::UnloadMixture)
      .op("ParkMixture", &M::ParkMixture)
      .op("BlinkingButton", &M::BlinkingButton)
      .op("SwitchToPump", &M::SwitchToPump)
      .op("SwitchToForkLifter", &M::SwitchToForkLifter)
      .op("SwitchToCrane", &M::SwitchToCrane);
}

// The turntable and the five sections are the pump; the panels, the stream
// and the detector are the level's.
void pump(host::Registry& r) {
  using P = PumpFiller;
  // The sections are listed from part6 down to part2, and each string must stay beside its own
  // member: two swapped sections would still compile. The pointer ops come in pairs, a Down and an
  // Up for each side, so press and release are bound separately and a button needs both.
  r.add<P>("PumpFiller")
      .field("controls", &P::controls, kOptional)
      .field("controlsParent", &P::controlsParent, kOptional)
      .field("basePart", &P::basePart)
      .field("part6", &P::part6)
      .field("part5", &P::part5)
      .field("part4", &P::part4)
      .field("part3", &P::part3)
      .field("part2", &P::part2)
      .field("fillingParticles", &P::fillingParticles, kOptional)
      .field("rotateSpeed", &P::rotateSpeed, kOptional)
      .field("collectionDetector", &P::collectionDetector, kOptional)
      .op("StartFilling", &P::StartFilling)
      .op("DownPointerLeft", &P::DownPointerLeft)
      .op("UpPointerLeft", &P::UpPointerLeft)
      .op("DownPointerRight", &P::DownPointerRight)
      .op("UpPointerRight", &P::UpPointerRight)
      .op("MissionDone", &P::MissionDone)
      .op("CommingUp", &P::CommingUp)
      .op("Blinking", &P::Blinking)
      .op("ForLevel9", &P::ForLevel9);
}

}  // namespace

// The helpers have internal linkage, so this is the one way to reach them from other sources. A
// further kind needs its own helper and a call here; without the call it compiles but is not
// registered.
void registerEarthworksKinds(host::Registry& registry) {
  bulldozer(registry);
  mixer(registry);
  pump(registry);
}

}  // namespace groundworks
