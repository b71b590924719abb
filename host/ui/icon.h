#pragma once
// Icon: a small picture drawn with lines and filled shapes in its element's
// rectangle (the largest centred square inside it), named from content:
// "pause", "play", "help", ... (iconNames()). Pictures rather than letters,
// so a button never depends on what glyphs a font happens to have. Its
// colour's alpha fades it; a button on the same object or its parent (the
// icon of an icon button) shades it as it shades the button's face.
#include <span>
#include <string>
#include <string_view>

#include "host/core/math.h"
#include "host/scene/component.h"

namespace host {

class Registry;

enum class IconKind {
  Pause, Play, Help, Replay, Next, Home, Menu, Close, Lock, Check, Star,
  ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Gear, Exit, Sound, Music,
};

// Every icon's name, in the order of IconKind.
std::span<const std::string_view> iconNames();
// Scene files name the icon; anything else is refused when a file loads.
bool checkIconName(std::string_view name, std::string& why);

class Icon : public Component {
 public:
  IconKind kind() const;
  const std::string& name() const { return name_; }
  // Unknown names are refused (false) and leave the icon as it was.
  bool setName(std::string_view name);
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }

 private:
  friend void registerUiKinds(Registry&);
  std::string name_ = "play";
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace host
