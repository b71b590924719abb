/*
 * Binds the names used in scene data to members of five component types, so that the registry can
 * reach their fields and operations.
 */
#include "tutorial/register.h"

#include "host/scene/registry.h"
#include "host/scene/scene_object.h"
#include "host/ui/text.h"
#include "tutorial/draggable.h"
#include "tutorial/drop_zone.h"
#include "tutorial/first_level.h"
#include "tutorial/shift_clock.h"
#include "tutorial/tutorial.h"

namespace groundworks {
namespace {

void hints(host::Registry& r) {
  // With i left out, the tutorial begins at its default index 0, the first step.
  r.add<Tutorial>("Tutorial")
      .field("uiElements", &Tutorial::uiElements)
      .field("gesture", &Tutorial::gesture)
      .field("i", &Tutorial::i, host::kOptional)
      .op("Increment", &Tutorial::Increment)
      .op("Skip", &Tutorial::Skip);
  // A data member can't share its name with the start() method, so the key "start" maps to
  // startOnOwn.
  r.add<firstLevel>("firstLevel")
      .field("conversationPenal1", &firstLevel::conversationPenal1)
      .field("ownerTxt", &firstLevel::ownerTxt)
      .field("write", &firstLevel::write)
      .field("start", &firstLevel::startOnOwn, host::kOptional)
      .field("timeofAnim", &firstLevel::timeofAnim)
      .op("StartAnim", &firstLevel::StartAnim);
}

void puzzle(host::Registry& r) {
  r.add<Draggable>("Draggable")
      .field("Sprite", &Draggable::Sprite)
      .op("returntoposition", &Draggable::returntoposition)
      .op("destroy", &Draggable::destroy);
  // There is no op here because a slot acts through its onDrop() override.
  r.add<DropZone>("DropZone")
      .field("dragObj", &DropZone::dragObj)
      .field("activeObject", &DropZone::activeObject)
      .field("fieldname", &DropZone::fieldname, host::kOptional);
  // Only clockText is not optional. With both lists empty the clock never holds and never stops
  // for finished jobs; the member defaults give 180 s, with the warning colour from 30 s down.
  r.add<ShiftClock>("ShiftClock")
      .field("seconds", &ShiftClock::seconds, host::kOptional)
      .field("clockText", &ShiftClock::clockText)
      .field("warnBelow", &ShiftClock::warnBelow, host::kOptional)
      .field("warnColor", &ShiftClock::warnColor, host::kOptional)
      .field("holdWhileActive", &ShiftClock::holdWhileActive, host::kOptional)
      .field("jobs", &ShiftClock::jobs, host::kOptional);
}

}  // namespace

void registerTutorialKinds(host::Registry& r) {
  hints(r);
  puzzle(r);
}

}  // namespace groundworks
