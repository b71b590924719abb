/*
 * Binds the mission components to the host registry: a kind name, the fields content may set and
 * the methods callable by name. registerMissionKinds is the entry; it adds MissionAI itself and
 * hands the same registry to file-local helpers, one per group of scripts. A field without
 * host::kOptional is required. Run-time state, such as ProgressBar's count or the list of objects
 * SandParticles has raised, stays out of the tables. The strings match the C++ member names, odd
 * spellings included.
 */
#include "missions/register.h"

#include "flow/game_manager.h"
#include "host/kits/animation_player.h"
#include "host/kits/camera_rig.h"
#include "host/kits/character_controller.h"
#include "host/kits/material.h"
#include "host/kits/mesh_renderer.h"
#include "host/physics/rigidbody.h"
#include "host/scene/registry.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "missions/animat_objects.h"
#include "missions/change_animation.h"
#include "missions/collision_detector.h"
#include "missions/crane_load.h"
#include "missions/delivery_trucks.h"
#include "missions/dig_water.h"
#include "missions/follow_way_points.h"
#include "missions/generic_parking.h"
#include "missions/mission_ai.h"
#include "missions/move_ofset.h"
#include "missions/pick_objects.h"
#include "missions/placing_objects.h"
#include "missions/player_follower.h"
#include "missions/ponit.h"
#include "missions/progress_bar.h"
#include "missions/rotator.h"
#include "missions/sand_particles.h"
#include "missions/scratcher_logic.h"
#include "missions/vehicle_spawn.h"
#include "missions/water_flow.h"
#include "missions/way_points.h"
#include "missions/well_construction.h"
#include "missions/wheel_mover.h"

namespace groundworks {

namespace {

// The short aliases are local to each function: P is ProgressBar here, PlayerFollower in
// motionPaths and PlacingObjects in constructionObjectives. A block moved between functions needs
// its alias moved with it.
void progressBar(host::Registry& r) {
  using P = ProgressBar;
  // The text and the fill image are required, although the code still tests both before use.
  // WaitInComplete has to stay an op under this exact string, because onFillUpdate schedules it by
  // name through invoke.
  r.add<P>("ProgressBar")
      .field("progressBar", &P::progressBar, host::kOptional)
      .field("allControls", &P::allControls, host::kOptional)
      .field("craneConstrols", &P::craneConstrols, host::kOptional)
      .field("progressCount", &P::progressCount)
      .field("fillImage", &P::fillImage)
      .field("totalObjects", &P::totalObjects)
      .op("Progress", &P::Progress)
      .op("WaitInComplete", &P::WaitInComplete);
}

// Scene motion scripts. The references a script cannot work without are
// required; the loops' objects and the clips are optional, as a level may
// leave a loop off or a character unanimated.
void motionLoops(host::Registry& r) {
  using A = AnimatObjects;
  r.add<A>("AnimatObjects")
      .field("blinking", &A::blinking, host::kOptional)
      .field("mat1", &A::mat1, host::kOptional)
      .field("mat2", &A::mat2, host::kOptional)
      .field("animatPointingArea", &A::animatPointingArea, host::kOptional)
      .field("animateArea", &A::animateArea, host::kOptional)
      .field("animateValue", &A::animateValue, host::kOptional)
      .field("animatUpDown", &A::animatUpDown, host::kOptional)
      .field("animateObject", &A::animateObject, host::kOptional)
      .field("moveValue", &A::moveValue, host::kOptional)
      .op("BlinkingObject", &A::BlinkingObject);
  r.add<WheelMover>("WheelMover")
      .field("turnSpeed", &WheelMover::turnSpeed, host::kOptional)
      .field("X", &WheelMover::X, host::kOptional)
      .field("Y", &WheelMover::Y, host::kOptional)
      .field("Z", &WheelMover::Z, host::kOptional)
      .field("direction", &WheelMover::direction, host::kOptional);
  // There is nothing to set: the turn rates are a compile-time constant, so all rotators turn at
  // the same speed.
  r.add<rotator>("rotator");
  r.add<MoveOfset>("MoveOfset")
      .field("scrollSpeed", &MoveOfset::scrollSpeed, host::kOptional)
      .field("rend", &MoveOfset::rend, host::kOptional);
  // This kind takes no settings from content; it only offers Anim to be called by name.
  r.add<ChangeAnimation>("ChangeAnimation").op("Anim", &ChangeAnimation::Anim);
}

void motionPaths(host::Registry& r) {
  // The point list may be left empty because WayPoints::awake then collects the active objects
  // below the path object. A list with even one entry turns that collection off.
  r.add<WayPoints>("WayPoints")
      .field("rayColor", &WayPoints::rayColor, host::kOptional)
      .field("paht_objs", &WayPoints::paht_objs, host::kOptional);
  using F = FollowWayPoints;
  // The path is the one thing a follower must be given; the start index and both speeds may be
  // omitted.
  r.add<F>("FollowWayPoints")
      .field("pathToFollow", &F::pathToFollow)
      .field("currentWayPointID", &F::currentWayPointID, host::kOptional)
      .field("speed", &F::speed, host::kOptional)
      .field("rotationSpeed", &F::rotationSpeed, host::kOptional);
  using P = PlayerFollower;
  // Only the target is required. Nothing clears isNear at run time, so content that saves it as
  // true gives a character that never starts walking.
  r.add<P>("PlayerFollower")
      .field("controller", &P::controller, host::kOptional)
      .field("moveDirection", &P::moveDirection, host::kOptional)
      .field("maxForwardSpeed", &P::maxForwardSpeed, host::kOptional)
      .field("gravity", &P::gravity, host::kOptional)
      .field("Idle", &P::Idle, host::kOptional)
      .field("Walk", &P::Walk, host::kOptional)
      .field("targetPlayer", &P::targetPlayer)
      .field("followRange", &P::followRange, host::kOptional)
      .field("isNear", &P::isNear, host::kOptional);
  // Required here, yet awake still checks the reference, since the vehicle may be gone by the time
  // the marker is created.
  r.add<VehicleSpawn>("VehicleSpawn").field("vehicle", &VehicleSpawn::vehicle);
  r.add<Ponit>("Ponit").field("Assigned", &Ponit::Assigned, host::kOptional);
}

// Material and contact scripts. GenericParking's `car` is needed only with
// `fixrigidbody`, and its `completion` may be left empty in a level that only
// logs the arrival.
void contactScripts(host::Registry& r) {
  // The object name, heights and times are fixed in code and picked by level index, so a new
  // rising level means a new case in risingTargetFor, not a new field.
  r.add<SandParticles>("SandParticles");
  r.add<DigWater>("DigWater").field("objScale", &DigWater::objScale, host::kOptional);
  // No reference is exposed because start looks the particle system up on the object and its
  // children.
  r.add<scratcherLogic>("scratcherLogic");
  // Both speeds can be omitted, as the members already hold 0.1 and -0.1 per second.
  r.add<WaterFlow>("WaterFlow")
      .field("m_SpeedU", &WaterFlow::m_SpeedU, host::kOptional)
      .field("m_SpeedV", &WaterFlow::m_SpeedV, host::kOptional);
  r.add<CollisionDetector>("CollisionDetector")
      .field("moveUp", &CollisionDetector::moveUp, host::kOptional)
      .field("upCommingObject", &CollisionDetector::upCommingObject, host::kOptional);
  r.add<PickObjects>("PickObjects");
  using G = GenericParking;
  // Tag is the only field a level must always give.
  r.add<G>("GenericParking")
      .field("completion", &G::completion, host::kOptional)
      .field("Tag", &G::Tag)
      .field("fixrigidbody", &G::fixrigidbody, host::kOptional)
      .field("car", &G::car, host::kOptional);
}

// The groups and the placer matter only where a finished list opens the
// next group (level index 9); the lists themselves are required.
void constructionObjectives(host::Registry& r) {
  using P = PlacingObjects;
  // The optional marks hold for every level alike, so the table itself does not tell when a level
  // that opens a next group lacks its placer or parents.
  r.add<P>("PlacingObjects")
      .field("placingParents", &P::placingParents, host::kOptional)
      .field("placingObjects", &P::placingObjects)
      .field("placingObjectsPositions", &P::placingObjectsPositions)
      .field("placer", &P::placer, host::kOptional)
      .field("animationSpeed", &P::animationSpeed, host::kOptional)
      .field("count", &P::count, host::kOptional)
      .field("placing", &P::placing, host::kOptional)
      .op("PlacingNow", &P::PlacingNow)
      .op("WaitForAnother", &P::WaitForAnother);
  // The camera targets matter only at the levels that retarget the camera.
  using W = WellConstruction;
  // The template is required because flyPiece stops the build without it. isAllow gates the
  // trigger that starts the build, and timeSpeed is the duration of each piece's flight, so a
  // larger value builds more slowly. No op is listed: the build starts in onTriggerEnter and
  // carries on from tween callbacks.
  r.add<W>("WellConstruction")
      .field("placingPrefab", &W::placingPrefab)
      .field("level5NewCamTarget", &W::level5NewCamTarget, host::kOptional)
      .field("level6NewCamTarget", &W::level6NewCamTarget, host::kOptional)
      .field("isAllow", &W::isAllow, host::kOptional)
      .field("timeSpeed", &W::timeSpeed, host::kOptional);
}

// The delivery trucks and the crane's loads. A truck's hand-off targets are
// optional: a truck outside its hand-off level only stops at its marker.
void deliveries(host::Registry& r) {
  // All references are optional, so the table accepts a Loader with none of them set. UnloadLoader
  // is the only method of the three kinds here that can be called by name.
  r.add<Loader>("Loader")
      .field("trailer", &Loader::trailer, host::kOptional)
      .field("trailerDoor", &Loader::trailerDoor, host::kOptional)
      .field("level1Pillars", &Loader::level1Pillars, host::kOptional)
      .field("mobileCrane", &Loader::mobileCrane, host::kOptional)
      .field("activatedObjects", &Loader::activatedObjects, host::kOptional)
      .field("mobileCraneControls", &Loader::mobileCraneControls, host::kOptional)
      .field("excvator", &Loader::excvator, host::kOptional)
      .field("excvatorControls", &Loader::excvatorControls, host::kOptional)
      .op("UnloadLoader", &Loader::UnloadLoader);
  // This kind's key is mobileCranControls while Loader's is mobileCraneControls. Each follows its
  // own class, so the two cannot be swapped when content is copied from one truck to the other.
  r.add<Trailer>("Trailer")
      .field("mobileCrane", &Trailer::mobileCrane, host::kOptional)
      .field("level8NewPosition", &Trailer::level8NewPosition, host::kOptional)
      .field("mobileCranControls", &Trailer::mobileCranControls, host::kOptional)
      .field("pillars", &Trailer::pillars, host::kOptional);
  // Unlike the trucks' references, the carrier must be set; the offset may be omitted.
  r.add<CraneLoad>("CraneLoad")
      .field("carrier", &CraneLoad::carrier)
      .field("hangOffset", &CraneLoad::hangOffset, host::kOptional);
}

}  // namespace

// The camera controller, the player reference and the level positions are the required fields of
// MissionAI; the rest may be absent.
void registerMissionKinds(host::Registry& r) {
  using M = MissionAI;
  // The meter's fields are optional: a level sets the count its index reads.
  r.add<M>("MissionAI")
      .field("fill", &M::fill, host::kOptional)
      .field("pe", &M::pe, host::kOptional)
      .field("cameraController", &M::cameraController)
      .field("camDistance", &M::camDistance, host::kOptional)
      .field("camOffset", &M::camOffset, host::kOptional)
      .field("palyer", &M::palyer)
      .field("levelPos", &M::levelPos)
      .field("gm", &M::gm, host::kOptional)
      .field("ec", &M::ec, host::kOptional)
      .field("hk", &M::hk, host::kOptional)
      .field("fl", &M::fl, host::kOptional)
      .field("damageValue", &M::damageValue, host::kOptional)
      .field("levelObjects", &M::levelObjects, host::kOptional)
      .field("offObjects", &M::offObjects, host::kOptional)
      .field("atAnimEnd", &M::atAnimEnd, host::kOptional)
      // The flags are Mission's members, hence the field type named.
      .field<bool>("moveOpen", &M::moveOpen, host::kOptional)
      .field<bool>("moveClose", &M::moveClose, host::kOptional)
      .field<bool>("completeClose", &M::completeClose, host::kOptional)
      .op("UpdateMe", &M::UpdateMe);
  // The helpers are local to this file, so a kind added in a new helper is registered only once
  // that helper is called here.
  progressBar(r);
  motionLoops(r);
  motionPaths(r);
  contactScripts(r);
  constructionObjectives(r);
  deliveries(r);
}

}  // namespace groundworks
