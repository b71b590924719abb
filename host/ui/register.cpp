/*
 * Binds scene-file names to members of the UI components, one chain of calls per kind. Fields are
 * bound by member pointer, many of them private and reached through friendship, so a value loaded
 * this way runs no setter. Classes that must adjust such a value do it later, in awake() or when
 * it is read.
 */
#include "host/ui/register.h"

#include "host/scene/registry.h"
#include "host/ui/box_collider_2d.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/rect_mask.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_row.h"
#include "host/ui/slider.h"
#include "host/ui/slider_value.h"
#include "host/ui/text.h"

namespace host {

void registerUiKinds(Registry& r) {
  // anchoredPosition goes to pendingAnchored_ and not to the Transform: the position depends on
  // the parent's rectangle, so it waits until the element is first used. The anchors also go to
  // the raw members, which skips the position-keeping step of setAnchorMin() and setAnchorMax().
  r.add<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin_, kOptional)
      .field("anchorMax", &RectTransform::anchorMax_, kOptional)
      .field("pivot", &RectTransform::pivot_, kOptional)
      .field("sizeDelta", &RectTransform::sizeDelta_, kOptional)
      .field("anchoredPosition", &RectTransform::pendingAnchored_, kOptional);
  r.add<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution_, kOptional)
      .field("matchWidthOrHeight", &Canvas::match_, kOptional)
      .field("sortingOrder", &Canvas::sortingOrder_, kOptional);
  // The check stands right after shape, as checkIconName stands right after icon; keep each pair
  // together when adding fields.
  r.add<Image>("Image")
      .field("color", &Image::color_, kOptional)
      .field("sprite", &Image::sprite_, kOptional)
      .field("type", &Image::type_, kOptional)
      .field("fillMethod", &Image::fillMethod_, kOptional)
      .field("fillAmount", &Image::fillAmount_, kOptional)
      .field("raycastTarget", &Image::raycastTarget_, kOptional)
      .field("shape", &Image::shape_, kOptional)
      .check(checkImageShape)
      .field("cornerRadius", &Image::cornerRadius_, kOptional)
      .field("outlineColor", &Image::outlineColor_, kOptional)
      .field("outlineWidth", &Image::outlineWidth_, kOptional)
      .field("shadow", &Image::shadow_, kOptional)
      .field("shine", &Image::shine_, kOptional)
      .field("picture", &Image::picture_, kOptional);
  r.add<Icon>("Icon")
      .field("icon", &Icon::name_, kOptional)
      .check(checkIconName)
      .field("color", &Icon::color_, kOptional);
  r.add<Text>("Text")
      .field("text", &Text::text_, kOptional)
      .field("fontSize", &Text::fontSize_, kOptional)
      .field("color", &Text::color_, kOptional)
      .field("richText", &Text::richText_, kOptional)
      .field("alignment", &Text::alignment_, kOptional);
  r.add<Button>("Button")
      .field("interactable", &Button::interactable_, kOptional)
      .field("onClick", &Button::onClick, kOptional)
      .field("onPointerDown", &Button::onPointerDownEvent, kOptional)
      .field("onPointerUp", &Button::onPointerUpEvent, kOptional)
      .op("SetInteractable", &Button::setInteractable);
  // The order of minValue, maxValue and value does not matter: they are stored raw, and value is
  // clamped in awake() and at each read. SetValue is bound to the notifying setter, so using it
  // can raise onValueChanged.
  r.add<Slider>("Slider")
      .field("minValue", &Slider::min_, kOptional)
      .field("maxValue", &Slider::max_, kOptional)
      .field("wholeNumbers", &Slider::whole_, kOptional)
      .field("value", &Slider::value_, kOptional)
      .field("interactable", &Slider::interactable_, kOptional)
      .field("fillRect", &Slider::fillRect_, kOptional)
      .field("handleRect", &Slider::handleRect_, kOptional)
      .field("onValueChanged", &Slider::onValueChanged, kOptional)
      .op("SetValue", &Slider::setValue);
  r.add<SliderValue>("SliderValue")
      .field("slider", &SliderValue::slider)
      .field("scale", &SliderValue::scale)
      .field("suffix", &SliderValue::suffix);
  // content is the one field here without kOptional; an empty viewport falls back to the row's own
  // rectangle. Speed, slide target and held finger are not bound, being state of a running row.
  r.add<ScrollRow>("ScrollRow")
      .field("content", &ScrollRow::content_)
      .field("viewport", &ScrollRow::viewport_, kOptional)
      .field("inertia", &ScrollRow::inertia_, kOptional)
      .field("decelerationRate", &ScrollRow::decelerationRate_, kOptional)
      .field("slideRate", &ScrollRow::slideRate_, kOptional);
  // Needs no fields: it looks up its Button and the row above it at the time of the tap.
  r.add<CentreOnTap>("CentreOnTap");
  r.add<RectMask2D>("RectMask2D");
  r.add<BoxCollider2D>("BoxCollider2D")
      .field("size", &BoxCollider2D::size_, kOptional)
      .field("offset", &BoxCollider2D::offset_, kOptional)
      .field("isTrigger", &BoxCollider2D::isTrigger_, kOptional);
}

}  // namespace host
