/*
 * Searches the display server's window tree for a title and copies the found window's pixels into
 * an opaque image, top row first. Each call makes its own connection, which closes on return or
 * throw, just as the window lists and the image from Xlib are freed. A missing display, window or
 * image ends in an exception.
 */
#include "tests/window/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <stdexcept>

namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Window FindWindow(Display* display, Window parent, const std::string& title) {
  Window root = 0;
  Window grandparent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &grandparent, &children, &count)) return 0;
  const std::unique_ptr<Window, decltype(&XFree)> freed(children, &XFree);
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    const bool named = XFetchName(display, children[i], &name) && name && title == name;
    if (name) XFree(name);
    if (named) return children[i];
    // Depth first: a child's own title is tried before its descendants, and those before the next
    // sibling. The first match wins, and 0 means none.
    if (const Window found = FindWindow(display, children[i], title)) return found;
  }
  return 0;
}

}  // namespace

platform::Image ShownInWindow(const std::string& title) {
  const Connection display(XOpenDisplay(nullptr), &XCloseDisplay);
  if (!display) throw std::runtime_error("Cannot reach the display");
  const Window window = FindWindow(display.get(), DefaultRootWindow(display.get()), title);
  XWindowAttributes facts{};
  if (!window || !XGetWindowAttributes(display.get(), window, &facts)) throw std::runtime_error("No window " + title);
  // Both are macros of Xlib's.
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  const std::unique_ptr<XImage, decltype(destroy)> shown(
      XGetImage(display.get(), window, 0, 0, facts.width, facts.height, AllPlanes, ZPixmap), destroy);
  if (!shown) throw std::runtime_error("Cannot read the window " + title);
  platform::Image image({facts.width, facts.height});
  for (int y = 0; y < facts.height; ++y) {
    for (int x = 0; x < facts.width; ++x) {
      const unsigned long pixel = XGetPixel(shown.get(), x, y);
      // The shifts fit red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x3060a0 becomes
      // 48, 96, 160.
      image.pixels[static_cast<std::size_t>(y * facts.width + x)] = {
          static_cast<std::uint8_t>((pixel & shown->red_mask) >> 16),
          static_cast<std::uint8_t>((pixel & shown->green_mask) >> 8),
          static_cast<std::uint8_t>(pixel & shown->blue_mask), 255};
    }
  }
  return image;
}
