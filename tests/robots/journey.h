#pragma once

#include <string>
#include <string_view>

#include "game/core/progress/age_controller.h"
#include "tools/harness/harness.h"

// The way from the start of the game into a mini-game, by touch. A game is named by the scene that it starts in.
//
//   StartWithPreferences(Journey::UnlockedUpTo("FairFind"));
//   ASSERT_TRUE(Journey::ChooseAge(*this, Age::AGE_FIVE_PLUS));
//   ASSERT_TRUE(Journey::Enter(*this, "FairFind"));
namespace Journey {

// The preferences of a child who has finished every game of the chain before this one.
std::string UnlockedUpTo(std::string_view scene);

// Both close the offers on the way, and return whether they arrived.
// Waits for the menu, taps the age's button and waits for the map.
bool ChooseAge(Harness& game, Age age);
// Waits for the map, taps the game's star and waits for its scene. A locked game is not reached.
bool Enter(Harness& game, std::string_view scene);

// The game's star, while the map shows.
Object& StarOf(std::string_view scene);

}  // namespace Journey
