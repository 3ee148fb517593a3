#pragma once

#include "engine/scene/object.h"

class Animator;

// How the forest's customers come and go. `walker` owns the walk, and `arrived` runs at its end.
namespace ForestWalk {

// Units a second.
inline constexpr float kSpeed = 4;

// Chatters in the state "walk_talk_foot", and goes on in "walk_foot" if the chatter ends before the way does.
void Arrive(Owner& walker, Object& body, Animator& animator, Vec2 goal, Action arrived);
// With footsteps in the grass.
void Walk(Owner& walker, Object& body, Vec2 goal, Action arrived = {});
void WalkSilently(Owner& walker, Object& body, Vec2 goal, Action arrived = {});

}  // namespace ForestWalk
