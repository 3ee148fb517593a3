#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <vector>

namespace platform {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba&) const = default;
};

// Pixels with straight alpha, the top row first.
struct Image {
  Image() = default;
  explicit Image(glm::ivec2 extent, Rgba fill = {})
      : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

  Rgba At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }

  glm::ivec2 size{0};
  std::vector<Rgba> pixels;
};

// The colour multiplied by its own alpha, as the GPU blends it.
Rgba Premultiplied(Rgba color);

// Both throw an error that names the file. Any thread may call them.
Image LoadPng(const std::filesystem::path& file);
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace platform
