#pragma once

#include "engine/scene/component.h"

// Nothing of its object's tree is drawn or pressed outside the upright box around the object's rectangle. No fields.
class Mask : public Component {};
