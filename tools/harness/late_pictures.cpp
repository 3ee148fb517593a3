/*
 * Listens for needed picture files and records those that come up while no transition is loading.
 */
#include "tools/harness/late_pictures.h"

#include "engine/scene/world.h"
#include "platform/folders.h"
#include "tools/harness/game_probe.h"

LatePictures::LatePictures() { Picture::FileNeeded().Add(*this, &LatePictures::Note); }

void LatePictures::Note(const Picture& picture) {
  if (GameProbe::IsLoading()) return;
  // A file needed twice is listed twice.
  _names.push_back(World::ActiveScene().Name() + ": " +
                   picture.File().lexically_relative(platform::ArtFolder()).string());
}
