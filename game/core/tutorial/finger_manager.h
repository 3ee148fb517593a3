#pragma once

#include "game/core/tutorial/finger.h"

// The pool of fingers. Each belongs to the scene that it was made in.
namespace FingerManager {

inline constexpr char kTemplatePath[] = "FingerTutorial/Prefabs/FingerPrefab";

// A free finger, or else a new one: occupied, and switched off.
Mirel_Tutorials::Finger& GetAvaliableFinger();

}  // namespace FingerManager
