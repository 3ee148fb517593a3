/*
 * Stocks the shelf with copies of the switched-off originals, and brings in a new copy when a
 * filled one leaves. _shelf holds the current copy of each colour, and _isFilling bars a second
 * filling until the first is done.
 */
#include "game/circus/stand/popcorn_machine.h"

#include <stdexcept>

#include "engine/engine.h"
#include "game/circus/stand/circus_feeding_popcorn_package.h"
#include "game/core/sound/audio_player.h"

void PopcornMachine::ListFields(Fields& fields) {
  fields.Required("packages", _packages);
  fields.Required("packageStartPosition", _packageStartPosition);
  fields.Required("packageGettingTime", _packageGettingTime);
  fields.Required("coverStartPosition", _coverStartPosition);
  fields.Required("coverEndPosition", _coverEndPosition);
}

void PopcornMachine::OnCreate() {
  for (const CircusFeedingPopCorn color : EnumValues<CircusFeedingPopCorn>()) GetPopCorn(color);
}

void PopcornMachine::GetPopCorn(CircusFeedingPopCorn color) {
  if (!_packages.contains(color)) throw std::invalid_argument("Package color isn't defined");
  AudioPlayer::Instance().Play("Zvyk zaleta");
  const Object& original = *_packages.at(color);
  Object& package = Spawn(original, original.Parent());
  package.SetPosition(_packageStartPosition->Position());
  package.SetOn(true);
  MoveTo(package, original.Position(), _packageGettingTime);
  _shelf[color] = package;
}

bool PopcornMachine::Fill(Object& object) {
  const Handle<CircusFeedingPopcornPackage> package = object.Find<CircusFeedingPopcornPackage>();
  // Comparing addresses refuses a package that has already left: its colour is right, but its
  // replacement is on the shelf.
  if (_isFilling || !package || &PackageOnShelf(package->PackageColor()) != &object) return false;
  _isFilling = true;
  package->Fill(_coverStartPosition->LocalPosition().y, _coverEndPosition->LocalPosition().y, [this, package] {
    _isFilling = false;
    // Listeners still find this package in _shelf, and it must outlive the call, as its colour is
    // read next.
    Filled.Raise(*package);
    GetPopCorn(package->PackageColor());
  });
  return true;
}
