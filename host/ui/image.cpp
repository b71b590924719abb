/*
 * Reads the type, fill method and shape that an image stores as strings into enums. A string that
 * matches nothing falls back to Simple, Horizontal or Rect.
 */
#include "host/ui/image.h"

#include <array>

#include "host/scene/scene_object.h"
#include "host/ui/rect_transform.h"

namespace host {
namespace {

// Must keep the order of ImageShape: shape() and setShape() cast between index and enum, so
// "circle" at 2 is Circle.
constexpr std::array<std::string_view, 3> kShapeNames{"rect", "rounded", "circle"};

}  // namespace

bool checkImageShape(std::string_view name, std::string& why) {
  for (std::string_view n : kShapeNames)
    if (n == name) return true;
  // The shapes are spelled out by hand here, so a new entry in kShapeNames needs adding to this
  // message too.
  why = "unknown image shape \"" + std::string(name) + "\" (rect, rounded or circle)";
  return false;
}

// The match is exact, including case: "filled" reads as Simple.
ImageType Image::type() const { return type_ == "Filled" ? ImageType::Filled : ImageType::Simple; }

FillMethod Image::fillMethod() const {
  if (fillMethod_ == "Vertical") return FillMethod::Vertical;
  if (fillMethod_ == "Radial360") return FillMethod::Radial360;
  return FillMethod::Horizontal;
}

ImageShape Image::shape() const {
  for (std::size_t i = 0; i < kShapeNames.size(); ++i)
    if (kShapeNames[i] == shape_) return static_cast<ImageShape>(i);
  return ImageShape::Rect;
}

void Image::setShape(ImageShape s) { shape_ = std::string(kShapeNames[static_cast<std::size_t>(s)]); }

SceneObject* Image::picture() const { return picture_.get(); }
void Image::setPicture(SceneObject* model) { picture_ = model; }

RectTransform* Image::rect() const { return object().getComponent<RectTransform>(); }

}  // namespace host
