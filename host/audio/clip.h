#pragma once
// An audio clip: mono float samples in [-1, 1] at a sample rate.
#include <memory>
#include <string>
#include <vector>

namespace host {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  double length() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace host
