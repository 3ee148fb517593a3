#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/draw/picture.h"

struct Node;

// One property of one part over a clip's time.
struct Track {
  // From Picture on, they jump from key to key.
  enum class Property { X, Y, Turn, ScaleX, ScaleY, Red, Green, Blue, Alpha, Picture, Order, Visible, Active };

  bool Jumps() const { return property >= Property::Picture; }

  // Below the animator; "." is its own object.
  std::string path;
  Property property;
  // Where it was written. Referenced files stay loaded for the whole run.
  const Node* source;
  Curve curve;
  // The curve of a picture track counts among these.
  std::vector<PictureRef> pictures;
};

// Events by their time in the clip.
using Cues = std::multimap<float, std::string>;

struct Clip {
  float length = 0;
  bool loop = false;
  bool linear = false;
  std::vector<Track> tracks;
  Cues cues;
};

// The clips of one file, by name.
using ClipLibrary = std::map<std::string, Clip, std::less<>>;

// The library that `name` refers to. It is read once for as long as something holds it, and so are its pictures.
std::shared_ptr<const ClipLibrary> LoadClips(const Node& name);
