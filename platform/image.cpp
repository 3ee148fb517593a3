/*
 * Reads and writes PNG files as whole pictures in memory, and premultiplies single colours.
 */
#include "platform/image.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

#include "platform/png_reader.h"

namespace platform {

Rgba Premultiplied(Rgba color) {
  // Adding 127 rounds to the nearest whole value: 200 at alpha 128 gives 25727 / 255 = 100, while
  // alpha 255 leaves a channel unchanged.
  const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

Image LoadPng(const std::filesystem::path& file) {
  PngReader reader(file);
  Image image(reader.Size());
  reader.Read(image.pixels);
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.size.x),
                .height = static_cast<png_uint_32>(image.size.y),
                .format = PNG_FORMAT_RGBA};
  // The zero after the pixels is the row stride: rows are tightly packed, as Image stores them.
  if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), png.message));
  }
}

}  // namespace platform
