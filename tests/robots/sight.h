#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// What a player can see. Points are screen pixels from the bottom left, and every call is harmless on an empty handle.
namespace Sight {

using Test = std::function<bool(const Object&)>;

// Its name contains `part`, in any letter case; it shows the picture of that name.
Test Named(std::string_view part);
Test Showing(std::string_view picture);

// The name of the picture of its own Sprite or Image; empty without one.
std::string PictureOf(Handle<const Object> object);
// It, or something below it, shows a picture on the screen.
bool IsShown(Handle<Object> object);
// A point of the screen at which a press would reach this very object, well inside where that is so.
std::optional<Vec2> Aim(Handle<Object> object);
inline bool IsTouchable(Handle<Object> object) { return Aim(object).has_value(); }

// Among all active objects, in the tree's order.
std::vector<Handle<Object>> AllShown(const Test& test);
std::vector<Handle<Object>> AllTouchable(const Test& test);
Handle<Object> FirstShown(const Test& test);
Handle<Object> FirstTouchable(const Test& test);

// Where the tutorial finger is in the world, while one shows.
std::optional<Vec2> HintFinger();

// What its picture covers, or else its touch area, or else its origin.
Rect AreaOf(const Object& object);
// What the pictures of it and of everything below it cover, on the screen or off it; none while nothing shows. What
// `leftOut` holds for is not counted, nor what is below it.
std::optional<Rect> ShownArea(const Object& object, const Test& leftOut = {});

// Of these points of the screen, those at which no picture is opaque, so that the camera's bare background shows.
std::vector<Vec2> Bare(const std::vector<Vec2>& points);

}  // namespace Sight
