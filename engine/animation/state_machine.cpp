/*
 * Builds state machines, either from an animator file or straight from clip libraries with one
 * state per clip, and shares each one while something holds it. Load and OfClips both go through
 * Shared, which looks for a living machine and otherwise fills a new one. Filling has a fixed
 * order: libraries, then states, then the links and transitions that refer to states by name.
 * States point to clips inside the libraries, which the machine therefore keeps.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/runtime.h"

namespace {

using State = StateMachine::State;

// Finds the index of a part and adds what is missing on the way, parents before children, as
// Puppet needs. If only the root is there, `body/arm` adds body as 1 and arm as 2; `body/leg` then
// reuses 1 and adds 3.
int PartAt(StateMachine& machine, std::string_view path) {
  if (path == ".") return 0;
  auto& parts = machine.parts;
  int part = 0;
  for (const std::string& name : Text::Split(path, '/')) {
    const int parent = part;
    const auto found =
        std::ranges::find_if(parts, [&](const auto& it) { return it.parent == parent && it.name == name; });
    // Taken before push_back, which can invalidate the iterator. For a missing name it is the old
    // size, which is the index that the new part gets.
    part = static_cast<int>(found - parts.begin());
    if (found == parts.end()) parts.push_back({parent, name});
  }
  return part;
}

// A state of the same name is overwritten. The cues are copied, so that a state can add its own
// without touching the shared clip.
State& AddState(StateMachine& machine, const std::string& name, const Clip& clip) {
  State& state = machine.states[name] = {.name = name, .clip = &clip, .loop = clip.loop, .cues = clip.cues};
  // One entry for each track, in the order of the tracks; Puppet pairs the two by index.
  for (const Track& track : clip.tracks) state.parts.push_back(PartAt(machine, track.path));
  return state;
}

// One name, or a list of them.
std::span<const Node> Names(const Node& node) {
  // A single node is viewed as a span of one, without a copy, so the node must outlive the span.
  return node.kind == Node::Kind::List ? std::span(node.items) : std::span(&node, 1);
}

void AddLibraries(StateMachine& machine, const Node& names) {
  for (const Node& name : Names(names)) machine.libraries.push_back(LoadClips(name));
}

// No name gives null, which is how an absent `start` or `next` is stored. A name that is given
// must belong to a state already added.
const State* StateNamed(const StateMachine& machine, const Node* name) {
  if (!name) return nullptr;
  const State* state = machine.FindState(name->AsText());
  if (!state) name->Fail("there is no state \"" + name->text + "\"");
  return state;
}

void ReadState(StateMachine& machine, const Node& node) {
  Fields fields(node, nullptr);
  const Node* clipName = nullptr;
  fields.Optional("clip", clipName);
  // A state without a clip plays the machine's own empty-handed `still`, so the clip pointer is
  // null only for an unknown name.
  const Clip* clip = clipName ? machine.FindClip(clipName->AsText()) : &machine.still;
  if (!clip) clipName->Fail("there is no clip \"" + clipName->text + "\"");

  // The state comes first with the clip's loop and cues, and the fields below then override or
  // extend them.
  State& state = AddState(machine, node.key, *clip);
  std::map<float, std::string> events;
  // It may name a later state, so it is linked when all of them stand.
  const Node* next = nullptr;
  fields.Optional("speed", state.speed);
  fields.Optional("loop", state.loop);
  fields.Optional("next", next);
  fields.Optional("events", events);
  fields.RefuseUnknown();
  fields.Check(state.speed > 0, "a state's speed must be above 0");
  // The map is sorted by time, so checking the last event covers them all.
  fields.Check(events.empty() || events.rbegin()->first <= clip->length, "an event lies after the end of the clip");
  state.cues.insert(events.begin(), events.end());
}

void ReadTransition(StateMachine& machine, const Node& node) {
  StateMachine::Transition& transition = machine.transitions.emplace_back();
  Fields fields(node, nullptr);
  const Node* from = nullptr;
  const Node* to = nullptr;
  fields.Optional("from", from);
  fields.Required("to", to);
  fields.Optional("trigger", transition.trigger);
  fields.Optional("when", transition.when);
  fields.Optional("unless", transition.unless);
  fields.RefuseUnknown();
  // The joined text is empty only if all three names are.
  fields.Check(!(transition.trigger + transition.when + transition.unless).empty(),
               "a transition needs `trigger`, `when` or `unless`; a state's `next` follows without one");
  transition.to = StateNamed(machine, to);
  // Without `from`, the list of source states stays empty.
  if (!from) return;
  for (const Node& name : Names(*from)) transition.from.push_back(StateNamed(machine, &name));
}

void ReadMachine(StateMachine& machine, const Node& file) {
  Fields fields(file, nullptr);
  const Node* clips = nullptr;
  const Node* start = nullptr;
  const Node* states = nullptr;
  const Node* transitions = nullptr;
  fields.Optional("clips", clips);
  fields.Optional("start", start);
  fields.Optional("blend", machine.blend);
  fields.Required("states", states);
  fields.Optional("transitions", transitions);
  fields.RefuseUnknown();

  if (clips) AddLibraries(machine, *clips);
  for (const Node& state : states->AsMap()) ReadState(machine, state);
  // A second pass over the same nodes, so that a state's `next` can name one written below it.
  for (const Node& state : states->AsMap()) machine.states.at(state.key).next = StateNamed(machine, state.Find("next"));
  machine.start = StateNamed(machine, start);
  if (!transitions) return;
  for (const Node& transition : transitions->AsList()) ReadTransition(machine, transition);
}

// By the animator file, or by the files of the libraries.
struct LoadedMachines : std::map<std::vector<const Node*>, std::weak_ptr<const StateMachine>> {};

template <class Fill>
std::shared_ptr<const StateMachine> Shared(const std::vector<const Node*>& files, Fill fill) {
  // The key is the list of files in order, because with two libraries the later one wins: A, B and
  // B, A are different machines.
  auto& loaded = Runtime::State<LoadedMachines>()[files];
  if (auto machine = loaded.lock()) return machine;
  // Filled where it will stay, since states hold pointers into the machine itself, such as to
  // `still` and to each other.
  const auto machine = std::make_shared<StateMachine>();
  fill(*machine);
  // Stored only after filling, so a file that fails leaves no half-read machine in the cache.
  loaded = machine;
  return machine;
}

}  // namespace

std::shared_ptr<const StateMachine> StateMachine::Load(const Node& name) {
  const Node& file = Content::Referenced(name, ".animator.yaml");
  return Shared({&file}, [&](StateMachine& machine) { ReadMachine(machine, file); });
}

std::shared_ptr<const StateMachine> StateMachine::OfClips(const Node& names) {
  std::vector<const Node*> files;
  // The files are the key rather than the names as written, so two references to one file share a
  // machine.
  for (const Node& name : Names(names)) files.push_back(&Content::Referenced(name, ".clips.yaml"));
  return Shared(files, [&](StateMachine& machine) {
    AddLibraries(machine, names);
    for (const auto& library : machine.libraries) {
      // Libraries are taken in order, so a later clip of the same name takes over the state, in
      // line with FindClip.
      for (const auto& [name, clip] : *library) AddState(machine, name, clip);
    }
  });
}

// The pointer leads into the machine and is good only while the machine lives.
const State* StateMachine::FindState(std::string_view name) const {
  const auto found = states.find(name);
  return found == states.end() ? nullptr : &found->second;
}

// A later library's clip replaces an earlier one's.
const Clip* StateMachine::FindClip(std::string_view name) const {
  for (const auto& library : libraries | std::views::reverse) {
    if (const auto found = library->find(name); found != library->end()) return &found->second;
  }
  return nullptr;
}

// A trigger exists only through a transition that names it; there is no separate list of them.
bool StateMachine::HasTrigger(std::string_view name) const {
  return std::ranges::any_of(transitions, [name](const Transition& each) { return each.trigger == name; });
}

// Flags are known by their use as well, in either `when` or `unless`.
bool StateMachine::HasFlag(std::string_view name) const {
  return std::ranges::any_of(transitions,
                             [name](const Transition& each) { return each.when == name || each.unless == name; });
}
