#pragma once
// Text: a UI label. With `richText` on, tags such as <b> or <color=#f00> are
// markup (see host/tween/typewriter.h); visibleText() is what a reader sees.
#include <string>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class Registry;

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  std::string visibleText() const;

  int fontSize() const { return fontSize_; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = clamp01(a); }
  bool richText() const { return richText_; }
  // Unknown names read as MiddleCenter.
  TextAlignment alignment() const;

 private:
  friend void registerUiKinds(Registry&);
  std::string text_;
  int fontSize_ = 14;
  Color color_{0.2f, 0.2f, 0.2f, 1.0f};
  bool richText_ = true;
  std::string alignment_ = "MiddleCenter";
};

}  // namespace host
