/*
 * Turns a clips file into a library of clips, whose tracks are curves over time, and shares that
 * library for as long as something holds it. LoadClips finds the file and asks the cache; on a
 * miss, ReadLibrary reads the `rest` tracks and then the clips in file order. ReadClip starts from
 * a copy of the rest or of an earlier clip, and ReadTracks lays the clip's own tracks over it. The
 * curves get their shape last, when length, loop and tracks are settled.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/runtime.h"

namespace {

using Property = Track::Property;

template <class T>
T Read(const Node& node) {
  T value{};
  Parse(node, nullptr, value);
  return value;
}

struct Key {
  float time;
  const Node* value;
};

// A value that is not a map counts as a single key at time 0, so `x: 5` holds 5 throughout. The
// keys point into the file's nodes and copy nothing.
std::vector<Key> ReadKeys(const Node& node) {
  if (node.kind != Node::Kind::Map) return {{0, &node}};
  std::vector<Key> keys;
  for (const Node& entry : node.AsMap()) {
    // The entry's key is parsed as a number through a node that carries the entry's file and line,
    // so that a failure can name the place.
    const float time = Read<float>(Node{.text = entry.key, .file = entry.file, .line = entry.line});
    // The negation makes NaN fail too. Equal times are refused because Curve divides by the time
    // between two keys.
    if (!(time >= 0) || (!keys.empty() && time <= keys.back().time)) entry.Fail("the times of keys must rise from 0");
    keys.push_back({time, &entry});
  }
  if (keys.empty()) node.Fail("a track needs at least one key");
  return keys;
}

// The properties that one word of a file stands for.
std::vector<Property> PropertiesOf(const Node& node, const std::vector<Key>& keys) {
  using enum Track::Property;
  const std::map<std::string_view, std::vector<Property>> words{{"x", {X}},
                                                                {"y", {Y}},
                                                                {"at", {X, Y}},
                                                                {"turn", {Turn}},
                                                                {"scale_x", {ScaleX}},
                                                                {"scale_y", {ScaleY}},
                                                                {"scale", {ScaleX, ScaleY}},
                                                                {"alpha", {Alpha}},
                                                                {"color", {Red, Green, Blue}},
                                                                {"picture", {Picture}},
                                                                {"order", {Order}},
                                                                {"visible", {Visible}},
                                                                {"active", {Active}}};
  const auto found = words.find(node.key);
  if (found == words.end()) node.Fail("a clip cannot animate \"" + node.key + "\"");
  std::vector<Property> properties = found->second;
  // Opaque colours leave the alpha to fades.
  if (node.key == "color" && std::ranges::any_of(keys, [](const Key& key) { return Read<Color>(*key.value).a < 1; })) {
    // One translucent key is enough, and then every key gives its alpha: keys with alpha 1 and 0.5
    // make an alpha track from 1 to 0.5.
    properties.push_back(Alpha);
  }
  return properties;
}

// Gives the number that one key adds to one track. A word for several properties is read again for
// each: `at` with (3, 4) gives 3 to the X track and 4 to the Y track.
float ReadValue(const Node& value, std::string_view word, Track& track) {
  const Property property = track.property;
  if (word == "at" || word == "scale") {
    return Read<Vec2>(value)[property == Property::X || property == Property::ScaleX ? 0 : 1];
  }
  if (word == "color") {
    const Color color = Read<Color>(value);
    // This counts on Red, Green, Blue and Alpha following each other in the enum, in the order of
    // the array.
    return std::array{color.r, color.g, color.b, color.a}[static_cast<int>(property) - static_cast<int>(Property::Red)];
  }
  if (property == Property::Picture) {
    // A curve holds only numbers, so a picture key stores the index of its picture: the third key
    // gets 2.
    track.pictures.push_back(Read<PictureRef>(value));
    return static_cast<float>(track.pictures.size() - 1);
  }
  if (property == Property::Order) return static_cast<float>(Read<int>(value));
  if (track.Jumps()) return Read<bool>(value) ? 1 : 0;
  return Read<float>(value);
}

// Each replaces the clip's track for the same property of the same part.
void ReadTracks(const Node* parts, Clip& clip) {
  if (!parts) return;
  for (const Node& part : parts->AsMap()) {
    for (const Node& word : part.AsMap()) {
      const std::vector<Key> keys = ReadKeys(word);
      for (const Property property : PropertiesOf(word, keys)) {
        Track track{part.key, property, &part};
        for (const Key& key : keys) track.curve.Add(key.time, ReadValue(*key.value, word.key, track));
        // This goes by property and not by word, so an `x` replaces the X half of an inherited
        // `at` and leaves its Y.
        std::erase_if(clip.tracks, [&](const Track& old) { return old.property == property && old.path == part.key; });
        clip.tracks.push_back(std::move(track));
      }
    }
  }
}

Clip ReadClip(const Node& node, const Clip& rest, const ClipLibrary& earlier) {
  Fields fields(node, nullptr);
  const Node* like = nullptr;
  fields.Optional("like", like);
  if (like && !earlier.contains(like->AsText())) {
    like->Fail("there is no clip \"" + like->text + "\" above this one");
  }
  // `like` brings the earlier clip whole, with its length, loop and events. The rest has only
  // tracks, so a clip without `like` must give a length to pass the check below.
  Clip clip = like ? earlier.at(like->text) : rest;

  const Node* tracks = nullptr;
  std::map<float, std::string> events;
  fields.Optional("length", clip.length);
  fields.Optional("loop", clip.loop);
  fields.Optional("linear", clip.linear);
  fields.Optional("tracks", tracks);
  fields.Optional("events", events);
  fields.RefuseUnknown();
  fields.Check(clip.length > 0, "a clip needs a length above 0");
  // These join the events copied through `like`; at equal times the multimap keeps both.
  clip.cues.insert(events.begin(), events.end());
  fields.Check(events.empty() || events.rbegin()->first <= clip.length, "an event lies after the end of the clip");

  ReadTracks(tracks, clip);
  const Curve::Shape glide = clip.linear ? Curve::Shape::Linear : Curve::Shape::Smooth;
  for (Track& track : clip.tracks) {
    // Copied curves are shaped again, since this clip may differ in length, loop or glide. With a
    // period of 0 no curve of two or more keys counts as closed, so its ends stay flat.
    track.curve.SetShape(track.Jumps() ? Curve::Shape::Steps : glide, clip.loop ? clip.length : 0);
  }
  return clip;
}

ClipLibrary ReadLibrary(const Node& file) {
  Fields fields(file, nullptr);
  const Node* restTracks = nullptr;
  const Node* clips = nullptr;
  fields.Optional("rest", restTracks);
  fields.Required("clips", clips);
  fields.RefuseUnknown();

  Clip rest;
  ReadTracks(restTracks, rest);
  ClipLibrary library;
  // The library is passed while it grows, which is why `like` reaches only the clips above.
  for (const Node& clip : clips->AsMap()) library.emplace(clip.key, ReadClip(clip, rest, library));
  return library;
}

// The pointers are weak, so the cache keeps no library alive. An expired entry stays and is filled
// again by the next load.
struct LoadedLibraries : std::map<const Node*, std::weak_ptr<const ClipLibrary>> {};

}  // namespace

std::shared_ptr<const ClipLibrary> LoadClips(const Node& name) {
  const Node& file = Content::Referenced(name, ".clips.yaml");
  auto& loaded = Runtime::State<LoadedLibraries>()[&file];
  auto library = loaded.lock();
  // The local pointer is set first and keeps the new library alive until the caller has it.
  if (!library) loaded = library = std::make_shared<const ClipLibrary>(ReadLibrary(file));
  return library;
}
