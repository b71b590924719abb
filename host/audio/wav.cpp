/*
 * Turns the bytes of a WAV file into a mono AudioClip with samples as floats. loadWav reads the
 * whole file into memory and hands it to decodeWav, which walks the chunks in file order: the
 * format chunk has to come before the data chunk, and the first data chunk ends the walk. Failures
 * come back as a null clip with the reason in `error`.
 */
#include "host/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace host {
namespace {

// Little-endian: bytes 44 ac 00 00 give 0xac44, or 44100. The casts to unsigned char stop bytes
// above 0x7f from being sign-extended. The caller makes sure that all four bytes exist.
std::uint32_t u32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}

struct Format {
  int tag = 0, channels = 0, rate = 0, bits = 0;
};

float sampleAt(const std::string& b, std::size_t at, const Format& f) {
  switch (f.bits) {
    case 8: return (static_cast<unsigned char>(b[at]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(u16(b, at)) / 32768.0f;
    case 24: {
      // Reads from one byte early and masks that byte off, which leaves the sample in the top 24
      // bits; the shift down then extends its sign. Bytes 00 00 80 become -8388608, so -1.0. The
      // chunk headers ahead of the data guarantee that the earlier byte exists.
      std::int32_t v = static_cast<std::int32_t>(u32(b, at - 1) & 0xffffff00u) >> 8;
      return static_cast<float>(v) / 8388608.0f;
    }
    case 32: {
      const std::uint32_t raw = u32(b, at);
      if (f.tag == 3) {
        float v;
        std::memcpy(&v, &raw, sizeof v);
        // Float files may hold anything: a NaN would poison every mix it
        // joins, and a clip's samples stay within full scale.
        if (!std::isfinite(v)) return 0.0f;
        return std::clamp(v, -1.0f, 1.0f);
      }
      return static_cast<float>(static_cast<std::int32_t>(raw) / 2147483648.0);
    }
  }
  return 0.0f;
}

// `why` must be empty on entry, since its emptiness is the result.
bool formatUsable(const Format& f, std::string& why) {
  if (f.tag != 1 && f.tag != 3 && f.tag != 0xfffe) why = "not PCM or float samples";
  else if (f.channels < 1 || f.channels > 8) why = "unsupported channel count";
  else if (f.rate < 1000 || f.rate > 192000) why = "unsupported sample rate";
  else if (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32) why = "unsupported sample size";
  else if (f.tag == 3 && f.bits != 32) why = "float samples must be 32-bit";
  return why.empty();
}

}  // namespace

ClipPtr decodeWav(const std::string& b, const std::string& name, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = name + ": " + why;
    return ClipPtr{};
  };
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return fail("not a WAV file");
  Format fmt;
  bool haveFmt = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = u32(b, at + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps `body` within the file, so the subtraction cannot wrap, whereas
    // body + size might.
    if (size > b.size() - body) return fail("chunk '" + id + "' runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16) return fail("format chunk too short");
      fmt = {u16(b, body), u16(b, body + 2), static_cast<int>(u32(b, body + 4)), u16(b, body + 14)};
      // Tag 0xfffe keeps the real tag at offset 24 of the chunk, readable only from 26 bytes up;
      // without a 3 there the samples are taken as integers.
      if (fmt.tag == 0xfffe) fmt.tag = (size >= 26 && u16(b, body + 24) == 3) ? 3 : 1;
      std::string why;
      if (!formatUsable(fmt, why)) return fail(why);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt) return fail("data before the format chunk");
      // Not zero, because formatUsable has required at least one channel and 8 bits. A partial
      // frame at the end is dropped by the division below.
      const std::size_t frameBytes = static_cast<std::size_t>(fmt.channels) * (fmt.bits / 8);
      const std::size_t frames = size / frameBytes;
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      clip->sampleRate = fmt.rate;
      clip->samples.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int ch = 0; ch < fmt.channels; ++ch)
          sum += sampleAt(b, body + i * frameBytes + ch * (fmt.bits / 8), fmt);
        clip->samples[i] = sum / static_cast<float>(fmt.channels);
      }
      return clip;
    }
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  return fail(haveFmt ? "no data chunk" : "no format chunk");
}

ClipPtr loadWav(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return nullptr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  const std::string stem = file.stem().string();
  ClipPtr clip = decodeWav(ss.str(), stem, error);
  // decodeWav starts its message with the stem, which is swapped for the full path: "horn: no data
  // chunk" becomes "sounds/horn.wav: no data chunk".
  if (!clip) error = file.string() + error.substr(stem.size());
  return clip;
}

}  // namespace host
