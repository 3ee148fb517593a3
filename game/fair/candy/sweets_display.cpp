/*
 * Keeps what is on show purely as the on or off state of picture objects, which are found by the
 * end of their names.
 */
#include "game/fair/candy/sweets_display.h"

#include <stdexcept>

#include "engine/scene/object.h"

void SweetsDisplay::Show(const std::string& word) { PictureOf(word).SetOn(true); }

bool SweetsDisplay::Shows(const std::string& word) const { return PictureOf(word).IsOn(); }

void SweetsDisplay::Clear() {
  for (const Handle<Object>& holder : Self().Children()) {
    // Only the pictures are switched off; their holders stay as they are.
    for (const Handle<Object>& picture : holder->Children()) picture->SetOn(false);
  }
}

Object& SweetsDisplay::PictureOf(const std::string& word) const {
  for (const Handle<Object>& picture : Self().Descendants()) {
    // The underscore keeps a word from matching the tail of a longer one: "red" fits "cup_red" but
    // not "cup_colored".
    if (picture->Name().ends_with("_" + word)) return *picture;
  }
  throw std::out_of_range(Self().Path() + " has no picture whose name ends in _" + word);
}
