#pragma once
// The page's sound: the game's mixer (clicks, engines, music) streamed as
// mono float buffers through Emscripten's OpenAL, which plays on Web Audio.
// There is no audio thread in the browser: pump() once a frame refills the
// buffers the source has played, keeping about a tenth of a second queued.
#include <string>

namespace host {
class AudioMixer;
}

namespace render {

class WebAudio {
 public:
  explicit WebAudio(host::AudioMixer& mixer) : mixer_(mixer) {}
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // False with `error` when the page has no audio; the game then runs silent.
  bool open(std::string& error);
  void pump();
  void setMuted(bool muted);
  bool isOpen() const { return context_ != nullptr; }

 private:
  static constexpr int kBuffers = 4;
  static constexpr int kSamples = 1024;

  host::AudioMixer& mixer_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  unsigned source_ = 0;
  unsigned buffers_[kBuffers] = {};
  int sampleRate_ = 48000;
  bool muted_ = false;
};

}  // namespace render
