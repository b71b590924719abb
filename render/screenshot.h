#pragma once
// Reading the drawn frame back and writing it as a PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace render {

struct Image8 {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // top row first, 3 bytes a pixel
  // The pixel at (x, y) from the top-left.
  const std::uint8_t* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
  }
};

// The back buffer of the current context (`width` x `height` pixels).
Image8 readFramebuffer(int width, int height);
// False with `error` when the file cannot be written.
bool writePng(const Image8& image, const std::filesystem::path& file, std::string& error);
// A new file name in `dir` made from the local date and time.
std::filesystem::path screenshotName(const std::filesystem::path& dir);

}  // namespace render
