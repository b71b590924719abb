/*
 * Derives the image type and fill method from their stored strings on each call; an unknown string
 * falls back to Simple or Horizontal.
 */
#include "host/ui/image.h"

#include "host/scene/scene_object.h"
#include "host/ui/rect_transform.h"

namespace host {

ImageType Image::type() const { return type_ == "Filled" ? ImageType::Filled : ImageType::Simple; }

FillMethod Image::fillMethod() const {
  if (fillMethod_ == "Vertical") return FillMethod::Vertical;
  if (fillMethod_ == "Radial360") return FillMethod::Radial360;
  return FillMethod::Horizontal;
}

RectTransform* Image::rect() const { return object().getComponent<RectTransform>(); }

}  // namespace host
