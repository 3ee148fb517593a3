#pragma once

#include "engine/scene/object.h"

// The button that closes a full-screen advertisement card or the rate dialog, if one can be touched now.
Handle<Object> OfferCloseButton();
