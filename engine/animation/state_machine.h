#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

// What an animator file says. It never changes, and animators share it.
struct StateMachine {
  struct State {
    std::string name;
    // Without tracks or length if the state animates nothing.
    const Clip* clip = nullptr;
    float speed = 1;
    bool loop = false;
    const State* next = nullptr;
    Cues cues;
    // For each track of the clip, its place among the machine's parts.
    std::vector<int> parts;
  };

  struct Transition {
    // Empty for any state.
    std::vector<const State*> from;
    const State* to = nullptr;
    std::string trigger;
    std::string when;
    std::string unless;
  };

  // An object that the clips reach or pass through. The first is the animator's own, and parents come first.
  struct Part {
    int parent;
    std::string name;
  };

  // From an animator file; or from one library or a list of them, with a state for each clip.
  static std::shared_ptr<const StateMachine> Load(const Node& name);
  static std::shared_ptr<const StateMachine> OfClips(const Node& names);

  // Null for an unknown name.
  const State* FindState(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;
  bool HasTrigger(std::string_view name) const;
  bool HasFlag(std::string_view name) const;

  std::vector<std::shared_ptr<const ClipLibrary>> libraries;
  std::map<std::string, State, std::less<>> states;
  std::vector<Transition> transitions;
  std::vector<Part> parts{{-1, "."}};
  const State* start = nullptr;
  float blend = 0;
  const Clip still;
};
