#pragma once
// Placeholder until the tween engine lands: advances nothing.
namespace host {
class TweenEngine {
 public:
  void advance(float /*scaledDt*/, float /*unscaledDt*/) {}
};
}  // namespace host
