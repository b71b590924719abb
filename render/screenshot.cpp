/*
 * Copies the back buffer into an RGB image, writes such an image as a PNG and finds a free file
 * name for it. Read the frame before swapping buffers, which leaves the back buffer undefined.
 */
#include "render/screenshot.h"

#include <stb_image_write.h>

#include <cstring>
#include <ctime>

#include "render/gl_api.h"

namespace render {

Image8 readFramebuffer(int width, int height) {
  Image8 img;
  img.width = width;
  img.height = height;
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  // The default alignment of 4 would pad a 5-pixel row from 15 bytes to 16 and overrun the buffer.
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadBuffer(GL_BACK);
  gl.ReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  img.rgb.resize(bottomUp.size());
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  // OpenGL returns the bottom row first, so the rows are copied in reverse.
  for (int y = 0; y < height; ++y)
    std::memcpy(&img.rgb[static_cast<std::size_t>(y) * row],
                &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
  return img;
}

bool writePng(const Image8& image, const std::filesystem::path& file, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "no picture to write";
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::filesystem::path screenshotName(const std::filesystem::path& dir) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::error_code ec;
  // Adds -1, -2 and so on when several pictures fall in the same second.
  for (int n = 0;; ++n) {
    std::filesystem::path p = dir / ("groundworks-" + std::string(stamp) + (n ? "-" + std::to_string(n) : "") + ".png");
    if (!std::filesystem::exists(p, ec)) return p;
  }
}

}  // namespace render
