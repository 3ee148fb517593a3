#pragma once

// What nearly every source file of a game needs. Headers include only what they use.

#include "engine/animation/animator.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/content/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/sprite.h"
#include "engine/scene/world.h"
#include "engine/touch/collider.h"
#include "engine/touch/input.h"
