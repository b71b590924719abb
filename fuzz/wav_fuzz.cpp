// The WAV reader on arbitrary bytes: a clip comes back only with a sample
// rate above zero and every sample a number in [-1, 1]; anything else is an
// error text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/audio/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const host::ClipPtr clip = host::decodeWav(bytes, "fuzz.wav", error);
  if (!clip) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (clip->sampleRate <= 0) std::abort();
  for (float s : clip->samples)
    if (!std::isfinite(s) || s < -1.0f || s > 1.0f) std::abort();
  return 0;
}
