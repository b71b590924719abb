/*
 * Gives the content tests components to load into, so that they do not depend on the kinds of a
 * real scene. A test calls registerTestKinds on the engine's registry before it prepares a scene;
 * that call ties the names used in JSON to the members and methods here. The loader can then fill
 * the fields by name, and Holder and Receiver keep a record of what happened to them for a test to
 * read.
 */
#pragma once
// Component kinds used only by the content tests: one with a field of every
// kind, one with required references that checks them in awake(), a small
// class hierarchy for component references, and a receiver of event calls.
#include <string>
#include <vector>

#include "host/engine/engine.h"

namespace gwtest {

using namespace host;

// Each field is registered as optional, so a scene can set just the one under test and the others
// keep the defaults given here.
struct Gauge : Component {
  bool on = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  Vec2 offset{0.0f};
  Vec3 axis{0.0f};
  Color tint;
  Ref<SceneObject> target;
  Ref<Transform> pivot;
  ClipRef clip;
  SpriteRef sprite;
  Event onDone;
  std::vector<int> numbers;
  std::vector<float> weights;
  std::vector<std::string> names;
  std::vector<Vec3> points;
  std::vector<Ref<SceneObject>> others;
};

// A Derived can stand where a Ref<Base> is wanted; an Unrelated cannot, and gives the "has no
// Base" fault.
struct Base : Component {};
struct Derived : Base {};
struct Unrelated : Component {};

// Required references; awake() records what it could see.
struct Holder : Component {
  Ref<SceneObject> target;
  Ref<Base> base;
  std::vector<Ref<Base>> bases;
  Ref<Gauge> gauge;
  bool sawTarget = false;
  bool sawBase = false;
  int awakes = 0;
  void awake() override {
    ++awakes;
    sawTarget = target.alive();
    sawBase = base.alive();
  }
};

// Logs each call as the operation's name and its argument, in the order made. std::to_string
// prints a float with six decimals, so setSpeed(1.5f) logs "SetSpeed 1.500000".
struct Receiver : Component {
  std::vector<std::string> calls;
  void ping() { calls.push_back("Ping"); }
  void setCount(int v) { calls.push_back("SetCount " + std::to_string(v)); }
  void setSpeed(float v) { calls.push_back("SetSpeed " + std::to_string(v)); }
  void setLabel(const std::string& v) { calls.push_back("SetLabel " + v); }
  void setFlag(bool v) { calls.push_back(std::string("SetFlag ") + (v ? "true" : "false")); }
  // A null object is logged as "none", so the call can be told from one that never came.
  void setTarget(SceneObject* o) { calls.push_back("SetTarget " + (o ? o->path() : std::string("none"))); }
};

inline void registerTestKinds(Registry& r) {
  r.add<Gauge>("Gauge")
      .field("on", &Gauge::on, kOptional)
      .field("count", &Gauge::count, kOptional)
      .field("speed", &Gauge::speed, kOptional)
      .field("label", &Gauge::label, kOptional)
      .field("offset", &Gauge::offset, kOptional)
      .field("axis", &Gauge::axis, kOptional)
      .field("tint", &Gauge::tint, kOptional)
      .field("target", &Gauge::target, kOptional)
      .field("pivot", &Gauge::pivot, kOptional)
      .field("clip", &Gauge::clip, kOptional)
      .field("sprite", &Gauge::sprite, kOptional)
      .field("onDone", &Gauge::onDone, kOptional)
      .field("numbers", &Gauge::numbers, kOptional)
      .field("weights", &Gauge::weights, kOptional)
      .field("names", &Gauge::names, kOptional)
      .field("points", &Gauge::points, kOptional)
      .field("others", &Gauge::others, kOptional);
  r.add<Base>("Base");
  r.add<Derived>("Derived");
  r.add<Unrelated>("Unrelated");
  // Fields without kOptional are required: a scene that leaves out target fails with "required
  // reference is missing".
  r.add<Holder>("Holder")
      .field("target", &Holder::target)
      .field("base", &Holder::base)
      .field("bases", &Holder::bases)
      .field("gauge", &Holder::gauge, kOptional);
  r.add<Receiver>("Receiver")
      .op("Ping", &Receiver::ping)
      .op("SetCount", &Receiver::setCount)
      .op("SetSpeed", &Receiver::setSpeed)
      .op("SetLabel", &Receiver::setLabel)
      .op("SetFlag", &Receiver::setFlag)
      .op("SetTarget", &Receiver::setTarget);
}

}  // namespace gwtest
