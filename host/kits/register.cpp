/*
 * Describes the component kinds to the Registry: each add names a kind, and the calls chained to
 * it tie names to C++ members as fields and operations. registerKitKinds is the single entry point
 * and runs four helpers, grouped by what the kinds serve. The strings need not match the members:
 * "material" stands for sharedMaterial and "playByName" for playNamed. Renaming a member is
 * therefore a local edit here, while changing a string changes the name the registry is given.
 */
#include "host/kits/register.h"

#include "host/audio/audio_source.h"
#include "host/kits/animation_player.h"
#include "host/kits/camera.h"
#include "host/kits/camera_rig.h"
#include "host/kits/camera_view.h"
#include "host/kits/character_controller.h"
#include "host/kits/chase_camera.h"
#include "host/kits/contact_sound.h"
#include "host/kits/engine_sound.h"
#include "host/kits/fracturable.h"
#include "host/kits/free_look_rig.h"
#include "host/kits/hydraulic_cylinder.h"
#include "host/kits/mesh_collider.h"
#include "host/kits/mesh_renderer.h"
#include "host/kits/motion_sound.h"
#include "host/kits/particle_system.h"
#include "host/kits/step_smoothing.h"
#include "host/kits/tween_animation.h"
#include "host/kits/vehicle_controller.h"
#include "host/kits/wheel_spin.h"
#include "host/scene/registry.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

// Adapts parseMeshShape to the check on MeshRenderer's mesh field. The parsed shape is thrown away
// and only the verdict and its reason are passed on: "tyre(rim=2)" gives false, with "tyre: rim=2
// is out of range 0.2..0.9" in why.
bool checkMeshShape(std::string_view text, std::string& why) {
  MeshShape ignored;
  return parseMeshShape(text, ignored, why);
}

void drawing(Registry& r) {
  // Registered as a kind of its own because the material field of MeshRenderer below refers to
  // one, so several renderers can point at the same asset.
  r.add<MaterialAsset>("MaterialAsset")
      .field("color", &MaterialAsset::color, kOptional)
      .field("texture", &MaterialAsset::texture, kOptional);
  // Keep check directly after the mesh field, since that is the string it parses. The renderer's
  // parsed shape, normal name and closest primitive have no field here; content gives only the
  // mesh string.
  r.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh, kOptional)
      .check(checkMeshShape)
      .field("material", &MeshRenderer::sharedMaterial, kOptional)
      .field("color", &MeshRenderer::color, kOptional)
      .field("accent", &MeshRenderer::accent, kOptional)
      .field("texture", &MeshRenderer::texture, kOptional);
  // isTrigger, center and setTrigger are named through Collider, so their plain addresses can be
  // pointers to members of that base. The casts turn them into pointers to members of
  // MeshCollider, the kind being described; convex is named through MeshCollider itself and needs
  // none.
  r.add<MeshCollider>("MeshCollider")
      .field("isTrigger", static_cast<bool MeshCollider::*>(&Collider::isTrigger), kOptional)
      .field("center", static_cast<Vec3 MeshCollider::*>(&Collider::center), kOptional)
      .field("convex", &MeshCollider::convex, kOptional)
      .op("setTrigger", static_cast<void (MeshCollider::*)(bool)>(&Collider::setTrigger));
}

void cameras(Registry& r) {
  r.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView, kOptional)
      .field("nearClipPlane", &Camera::nearClipPlane, kOptional)
      .field("farClipPlane", &Camera::farClipPlane, kOptional);
  r.add<CameraMotor>("CameraMotor")
      .field("distance", &CameraMotor::distance, kOptional)
      .field("height", &CameraMotor::height, kOptional);
  // setAnchor is bound to setAnchorObject. FreeLookCameraRig and ChaseCamera follow the same
  // pattern below, with setTarget and setTargetVehicle bound to members whose names end in Object.
  r.add<CameraRigController>("CameraRigController")
      .field("anchor", &CameraRigController::anchor, kOptional)
      .field("anchorOffset", &CameraRigController::anchorOffset, kOptional)
      .field("motors", &CameraRigController::motors, kOptional)
      .field("followRate", &CameraRigController::followRate, kOptional)
      .op("setAnchor", &CameraRigController::setAnchorObject);
  using V = CameraView;
  // None of these fields is marked kOptional, unlike those of the other kinds in this function.
  // Decide on the mark deliberately when adding one here, rather than copying a line from a
  // neighbouring kind.
  r.add<V>("CameraView")
      .field("camera", &V::camera)
      .field("degreesPerPixel", &V::degreesPerPixel)
      .field("zoomPerStep", &V::zoomPerStep)
      .field("minZoom", &V::minZoom)
      .field("maxZoom", &V::maxZoom)
      .field("minPitch", &V::minPitch)
      .field("maxPitch", &V::maxPitch)
      .field("cabOffset", &V::cabOffset)
      .field("cabYaw", &V::cabYaw)
      .field("cabPitch", &V::cabPitch)
      .field("clipMargin", &V::clipMargin)
      .field("returnDelay", &V::returnDelay)
      .field("returnRate", &V::returnRate)
      .field("view", &V::view)
      .field("yaw", &V::yaw)
      .field("pitch", &V::pitch)
      .field("zoom", &V::zoom)
      .op("CycleView", &V::CycleView)
      .op("ResetView", &V::ResetView);
  r.add<FreeLookCameraRig>("FreeLookCameraRig")
      .field("target", &FreeLookCameraRig::target, kOptional)
      .field("closestDistance", &FreeLookCameraRig::closestDistance, kOptional)
      .field("distance", &FreeLookCameraRig::distance, kOptional)
      .field("pivotHeight", &FreeLookCameraRig::pivotHeight, kOptional)
      .field("yaw", &FreeLookCameraRig::yaw, kOptional)
      .field("pitch", &FreeLookCameraRig::pitch, kOptional)
      .field("followRate", &FreeLookCameraRig::followRate, kOptional)
      .op("setTarget", &FreeLookCameraRig::setTargetObject)
      .op("setClosestDistance", &FreeLookCameraRig::setClosestDistance);
  r.add<ChaseCamera>("ChaseCamera")
      .field("targetVehicle", &ChaseCamera::targetVehicle, kOptional)
      .field("distance", &ChaseCamera::distance, kOptional)
      .field("height", &ChaseCamera::height, kOptional)
      .field("followRate", &ChaseCamera::followRate, kOptional)
      .op("setTargetVehicle", &ChaseCamera::setTargetVehicleObject);
}

void machines(Registry& r) {
  // Driving can be switched through two routes, the drivingEnabled field and the setDrivingEnabled
  // operation.
  r.add<VehicleController>("VehicleController")
      .field("drivingEnabled", &VehicleController::drivingEnabled, kOptional)
      .field("tracked", &VehicleController::tracked, kOptional)
      .field("maxSpeed", &VehicleController::maxSpeed, kOptional)
      .field("acceleration", &VehicleController::acceleration, kOptional)
      .field("maxSteerAngle", &VehicleController::maxSteerAngle, kOptional)
      .field("turnRate", &VehicleController::turnRate, kOptional)
      .field("wheelBase", &VehicleController::wheelBase, kOptional)
      .field("trackWidth", &VehicleController::trackWidth, kOptional)
      .field("wheelHeight", &VehicleController::wheelHeight, kOptional)
      .field("wheelRadius", &VehicleController::wheelRadius, kOptional)
      .field("suspensionLength", &VehicleController::suspensionLength, kOptional)
      .op("setDrivingEnabled", &VehicleController::setDrivingEnabled);
  r.add<CharacterController>("CharacterController")
      .field("radius", &CharacterController::radius, kOptional)
      .field("height", &CharacterController::height, kOptional)
      .field("center", &CharacterController::center, kOptional)
      .field("slopeLimit", &CharacterController::slopeLimit, kOptional)
      .field("skinWidth", &CharacterController::skinWidth, kOptional);
  r.add<WheelSpin>("WheelSpin")
      .field("radius", &WheelSpin::radius, kOptional)
      .field("axle", &WheelSpin::axle, kOptional)
      .field("machine", &WheelSpin::machine, kOptional);
  // Has no fields to author: the component takes its rest pose from its own transform when first
  // enabled, and follows whatever parent that transform has.
  r.add<StepSmoothing>("StepSmoothing");
  // Only engine lacks kOptional here; the track and reverse sounds, the clips and the tuning
  // values all carry it.
  r.add<EngineSound>("EngineSound")
      .field("engine", &EngineSound::engine)
      .field("tracks", &EngineSound::tracks, kOptional)
      .field("reverseBeep", &EngineSound::reverseBeep, kOptional)
      .field("startClip", &EngineSound::startClip, kOptional)
      .field("stopClip", &EngineSound::stopClip, kOptional)
      .field("idlePitch", &EngineSound::idlePitch, kOptional)
      .field("fullPitch", &EngineSound::fullPitch, kOptional)
      .field("idleShare", &EngineSound::idleShare, kOptional)
      .field("topSpeed", &EngineSound::topSpeed, kOptional);
  r.add<ContactSound>("ContactSound")
      .field("clip", &ContactSound::clip, kOptional)
      .field("tag", &ContactSound::tag, kOptional);
  // sound and parts lack kOptional, while holdSeconds has it and starts at 0.1 s from its
  // initializer. Poses are compared in the parent's space, so a part merely carried along by a
  // moving parent counts as still; the list has to name the transform that itself moves.
  r.add<MotionSound>("MotionSound")
      .field("sound", &MotionSound::sound)
      .field("parts", &MotionSound::parts)
      .field("holdSeconds", &MotionSound::holdSeconds, kOptional);
  // Only rodEnd lacks kOptional here; base, rod and barrelLength carry it.
  r.add<HydraulicCylinder>("HydraulicCylinder")
      .field("rodEnd", &HydraulicCylinder::rodEnd)
      .field("base", &HydraulicCylinder::base, kOptional)
      .field("rod", &HydraulicCylinder::rod, kOptional)
      .field("barrelLength", &HydraulicCylinder::barrelLength, kOptional);
}

void effects(Registry& r) {
  // The emitting field and setEmissionEnabled change the same flag. clear drops the particles in
  // flight but leaves emission as it was, and burst works with emission off, up to maxParticles:
  // with 490 alive and a maximum of 500, burst(50) adds 10.
  r.add<ParticleSystem>("ParticleSystem")
      .field("emitting", &ParticleSystem::emitting, kOptional)
      .field("rate", &ParticleSystem::rate, kOptional)
      .field("speed", &ParticleSystem::speed, kOptional)
      .field("lifetime", &ParticleSystem::lifetime, kOptional)
      .field("spread", &ParticleSystem::spread, kOptional)
      .field("gravityModifier", &ParticleSystem::gravityModifier, kOptional)
      .field("maxParticles", &ParticleSystem::maxParticles, kOptional)
      .field("collides", &ParticleSystem::collides, kOptional)
      .op("setEmissionEnabled", &ParticleSystem::setEmissionEnabled)
      .op("clear", &ParticleSystem::clear)
      .op("burst", &ParticleSystem::burst);
  r.add<Fracturable>("Fracturable")
      .field("breakSpeed", &Fracturable::breakSpeed, kOptional)
      .field("chunkMass", &Fracturable::chunkMass, kOptional)
      .op("breakChunk", &Fracturable::breakChunk)
      .op("breakAll", &Fracturable::breakAll)
      .op("makeChunks", &Fracturable::makeChunks);
  r.add<FractureChunk>("FractureChunk")
      .field("breakSpeed", &FractureChunk::breakSpeed, kOptional)
      .op("breakOff", &FractureChunk::breakOff);
  // The level run's broken-off chunk count: made by the level's mission, so
  // content never lists it; registered so copies keep it and scenarios see it.
  r.add<BrokenChunkCount>("BrokenChunkCount");
  r.add<AnimationClip>("AnimationClip")
      .field("clipName", &AnimationClip::clipName, kOptional)
      .field("target", &AnimationClip::target, kOptional)
      .field("times", &AnimationClip::times, kOptional)
      .field("positions", &AnimationClip::positions, kOptional)
      .field("rotations", &AnimationClip::rotations, kOptional)
      .field("scales", &AnimationClip::scales, kOptional)
      .field("wrapMode", &AnimationClip::wrapMode, kOptional);
  // The cast spells out the wanted signature, play without arguments, so an overload of play
  // cannot make the address ambiguous. Playing by name is a separate operation, playByName, bound
  // to playNamed.
  r.add<AnimationPlayer>("AnimationPlayer")
      .field("clip", &AnimationPlayer::clip, kOptional)
      .field("clips", &AnimationPlayer::clips, kOptional)
      .field("playAutomatically", &AnimationPlayer::playAutomatically, kOptional)
      .op("play", static_cast<void (AnimationPlayer::*)()>(&AnimationPlayer::play))
      .op("playByName", &AnimationPlayer::playNamed)
      .op("stop", &AnimationPlayer::stop);
  r.add<TweenAnimation>("TweenAnimation")
      .field("animationType", &TweenAnimation::animationType, kOptional)
      .field("endValue", &TweenAnimation::endValue, kOptional)
      .field("isRelative", &TweenAnimation::isRelative, kOptional)
      .field("duration", &TweenAnimation::duration, kOptional)
      .field("delay", &TweenAnimation::delay, kOptional)
      .field("loops", &TweenAnimation::loops, kOptional)
      .field("loopType", &TweenAnimation::loopType, kOptional)
      .field("ease", &TweenAnimation::ease, kOptional)
      .field("autoPlay", &TweenAnimation::autoPlay, kOptional)
      .op("play", &TweenAnimation::play)
      .op("stopAll", &TweenAnimation::stopAll);
}

}  // namespace

// A kind added inside one of the helpers needs no change here. A new helper does need its own
// call, or its kinds never reach the registry through this function.
void registerKitKinds(Registry& r) {
  drawing(r);
  cameras(r);
  machines(r);
  effects(r);
}

}  // namespace host
