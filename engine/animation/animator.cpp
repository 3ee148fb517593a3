/*
 * Plays an object's clips as a state machine. Callers choose states, queue them or set triggers
 * and flags, and all of that is kept in a Playback that is made on first use. UpdateAll runs each
 * animator once a frame: Update takes a transition if one fits, moves the time on, poses the
 * Puppet and raises the cues that were passed. Every change of state goes through Enter, which
 * restarts the time and the blend.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/animation/puppet.h"
#include "engine/content/fields.h"
#include "engine/runtime.h"

namespace {

// In the order of their creation.
struct AnimatorList : std::vector<Handle<Animator>> {};

// More passes than this in one frame raise no further events.
constexpr int kMostPassesAtOnce = 8;

}  // namespace

// Where the play stands. Switching the object off drops it, and the next use begins a new one.
struct Animator::Playback {
  // A state with its own loop choice, since SetTrack and QueueTrack may override the state's
  // setting.
  struct Turn {
    const StateMachine::State* state = nullptr;
    bool loop = false;
  };

  // The state is null while nothing plays.
  Turn now;
  // Seconds of the clip since the state was entered, and whether an event at that very time is still due.
  double time = 0;
  bool fresh = true;
  float blendLeft = 0;
  std::deque<Turn> queue;
  // A trigger stays until a transition uses it or ClearTrigger removes it; a flag stays until it
  // is set to false.
  std::set<std::string, std::less<>> triggers;
  std::set<std::string, std::less<>> flags;
};

void Parse(const Node& node, Object* from, Animator::MachineFile& value) {
  value.machine = StateMachine::Load(node);
  Puppet puppet;
  puppet.Bind(*value.machine, *from);
  for (const auto& [name, state] : value.machine->states) puppet.Check(state);
}

// Unlike with a machine file, clips that do not fit this object are set aside as strangers, and
// HasState then denies them.
void Parse(const Node& node, Object* from, Animator::ClipFiles& value) {
  value.machine = StateMachine::OfClips(node);
  Puppet puppet;
  puppet.Bind(*value.machine, *from);
  for (const auto& [name, state] : value.machine->states) {
    if (puppet.IsStrangerTo(state)) {
      value.strangers.push_back(name);
    } else {
      puppet.Check(state);
    }
  }
}

Animator::Animator() : _puppet(std::make_unique<Puppet>()) {}
Animator::~Animator() = default;

void Animator::ListFields(Fields& fields) {
  fields.Optional("animator", _file);
  fields.Optional("clips", _clips);
  fields.Optional("play", _play);
  fields.Optional("speed", _speed);
  fields.Optional("realTime", _realTime);
  fields.Optional("offset", _offset);
  fields.Check(_file.machine || _clips.machine, "an Animator needs `animator` or `clips`");
  // Only clips start from `play`; an animator file brings its own start state.
  if (!_file.machine && !_play.empty())
    fields.Check(HasState(_play), "there is no clip \"" + _play + "\" for the parts of this object");
}

// An animator file replaces the clips that a template came with.
const StateMachine& Animator::Machine() const {
  if (!_file.machine && !_clips.machine) throw std::logic_error(Describe() + " has no clips");
  return _file.machine ? *_file.machine : *_clips.machine;
}

void Animator::Require(bool known, std::string_view kind, std::string_view name) const {
  if (!known) throw std::out_of_range(fmt::format("{} has no {} \"{}\"", Describe(), kind, name));
}

Animator::Playback& Animator::Play() const {
  if (!_playback) {
    // For clips the state may be null, and then nothing moves until a state is entered.
    const StateMachine::State* start = _file.machine ? Machine().start : Machine().FindState(_play);
    _playback = std::make_unique<Playback>();
    _playback->now = {start, start && start->loop};
    _playback->time = _offset;
  }
  return *_playback;
}

void Animator::SetTrigger(std::string_view name) {
  Require(Machine().HasTrigger(name), "trigger", name);
  Play().triggers.emplace(name);
}

void Animator::ClearTrigger(std::string_view name) {
  Require(Machine().HasTrigger(name), "trigger", name);
  Play().triggers.erase(std::string(name));
}

void Animator::SetFlag(std::string_view name, bool value) {
  // Flag also checks the name, so an unknown one throws even when it is being set to false.
  if (Flag(name)) Play().flags.erase(std::string(name));
  if (value) Play().flags.emplace(name);
}

bool Animator::Flag(std::string_view name) const {
  Require(Machine().HasFlag(name), "flag", name);
  return Play().flags.contains(name);
}

bool Animator::HasState(std::string_view state) const {
  return Machine().FindState(state) && (_file.machine || std::ranges::count(_clips.strangers, state) == 0);
}

bool Animator::HasClip(std::string_view clip) const { return Machine().FindClip(clip) != nullptr; }

void Animator::PlayState(std::string_view state) {
  // Asking again for the state that plays does not restart it. An empty name goes on to the check,
  // as it would otherwise equal State() when nothing plays and pass silently.
  if (state != State() || state.empty()) PlayState(state, 0);
}

void Animator::PlayState(std::string_view state, float share) {
  Require(HasState(state), "state", state);
  const StateMachine::State& found = *Machine().FindState(state);
  SetTrack(state, found.loop);
  // Has to follow SetTrack, which sets the time to 0. A share of 0.5 in a clip of 4 seconds starts
  // at 2; zero, negative and non-finite shares start at the beginning.
  if (std::isfinite(share) && share > 0) Play().time = share * found.clip->length;
}

void Animator::SetTrack(std::string_view state, bool loop) {
  Require(HasState(state), "state", state);
  // Enter leaves the queue alone, so it is emptied here.
  Play().queue.clear();
  Enter(state, loop);
}

void Animator::QueueTrack(std::string_view state, bool loop) {
  Require(HasState(state), "state", state);
  // With nothing playing there is no end to wait for, so the state starts at once.
  if (!Play().now.state) return Enter(state, loop);
  Play().queue.push_back({Machine().FindState(state), loop});
}

void Animator::Enter(std::string_view state, bool loop) {
  Playback& play = Play();
  play.now = {Machine().FindState(state), loop};
  play.time = 0;
  play.fresh = true;
  // An object that has not been posed since it was switched on has nothing to blend from, and
  // takes the new pose outright.
  play.blendLeft = _posed ? Machine().blend : 0;
}

const std::string& Animator::State() const {
  static const std::string kNone;
  return Play().now.state ? Play().now.state->name : kNone;
}

float Animator::Progress() const {
  const Playback& play = Play();
  if (!play.now.state) return 0;
  const float length = play.now.state->clip->length;
  // The time of a loop is not wrapped, so 5 seconds into a clip of 2 gives 2.5. A clip without
  // length counts as finished.
  return length > 0 ? static_cast<float>(play.time / length) : 1;
}

float Animator::Length(std::string_view name) const {
  // A state's name goes before a clip's. A clip of 2 seconds in a state of speed 2 lasts 1; the
  // animator's own speed is not counted.
  if (const StateMachine::State* state = Machine().FindState(name)) return state->clip->length / state->speed;
  const Clip* clip = Machine().FindClip(name);
  Require(clip != nullptr, "state or clip", name);
  return clip->length;
}

void Animator::SetSpeed(float speed) { _speed = std::isfinite(speed) ? speed : 0; }

void Animator::OnCreate() {
  _puppet->Bind(Machine(), Self());
  Runtime::State<AnimatorList>().emplace_back(*this);
}

// Dropped now and not at the next switching on, so that what is asked of it in between is kept.
void Animator::OnSwitchedOff() {
  // If only the component was switched off, the play is kept.
  if (Self().IsActive()) return;
  _playback.reset();
  _posed = false;
}

void Animator::UpdateAll() {
  AnimatorList& all = Runtime::State<AnimatorList>();
  std::erase_if(all, [](const Handle<Animator>& animator) { return !animator; });
  // By index, because a listener may spawn further animators.
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Refers to the animator and not to its place in the list, which may move when the list grows.
    Animator& animator = *all[i];
    if (animator.IsRunning()) Guarded(animator, [&] { animator.Update(); });
  }
}

void Animator::TakeTransition() {
  Playback& play = Play();
  for (const StateMachine::Transition& each : Machine().transitions) {
    // A transition without a trigger is skipped when its state already plays, or it would restart
    // it every frame. One with a trigger may restart it.
    if (each.trigger.empty() ? each.to == play.now.state : !play.triggers.contains(each.trigger)) continue;
    if (!each.from.empty() && std::ranges::count(each.from, play.now.state) == 0) continue;
    if ((!each.when.empty() && !play.flags.contains(each.when)) || play.flags.contains(each.unless)) continue;
    // The first transition that fits wins, and only its trigger is used up; the others wait for a
    // later frame.
    play.triggers.erase(each.trigger);
    return SetTrack(each.to->name, each.to->loop);
  }
}

void Animator::Update() {
  TakeTransition();
  Playback& play = Play();
  if (!play.now.state) return;
  const StateMachine::State& state = *play.now.state;
  const double length = state.clip->length;
  const float seconds = Frame::Delta(_realTime ? Clock::Real : Clock::Game) * _speed;
  const bool loops = play.now.loop && length > 0;

  const bool fresh = std::exchange(play.fresh, false);
  if (fresh) _puppet->Bind(Machine(), Self());
  if (fresh && play.blendLeft > 0) _puppet->Remember(state);
  play.blendLeft = std::max(0.f, play.blendLeft - std::abs(seconds));
  // With a blend of 0.2 seconds and 0.05 left, the new state weighs 0.75.
  const float weight = play.blendLeft > 0 ? 1 - play.blendLeft / Machine().blend : 1;

  const double from = play.time;
  // The start of the current pass: at 5 seconds in a loop of 2, that is 4.
  const double passStart = loops ? std::floor(from / length) * length : 0;
  // Played backwards, a loop may go below zero, while a single play stops at 0.
  play.time = std::max(from + seconds * state.speed, loops ? -HUGE_VAL : 0);
  const bool leaves = (state.next || !play.queue.empty()) && play.time >= passStart + length;
  // Stops at the end of the pass, so cues up to the end are still raised. The time beyond it is
  // dropped, as Enter starts from 0.
  const double to = leaves ? passStart + length : play.time;
  const double shown = loops && !leaves ? to - std::floor(to / length) * length : std::min(to - passStart, length);

  // The pose and the events come last: either may switch this object off, or choose another state.
  const std::vector<std::string> cues = CuesPassed(from - passStart, to - passStart, fresh, loops && !leaves);
  _posed = true;
  // After the cues are gathered, which reads the current state, and after _posed is set, which
  // lets Enter blend. This frame still shows the state being left.
  if (leaves) Leave();
  _puppet->Pose(state, static_cast<float>(shown), weight);
  for (const std::string& cue : cues) Cue.Raise(cue);
}

std::vector<std::string> Animator::CuesPassed(double from, double to, bool fresh, bool loops) const {
  const StateMachine::State& state = *Play().now.state;
  std::vector<std::string> passed;
  for (int pass = 0; pass < (loops ? kMostPassesAtOnce : 1); ++pass) {
    for (const auto& [time, name] : state.cues) {
      const double at = pass * static_cast<double>(state.clip->length) + time;
      // Returning here needs the cues in order of time.
      if (at > to) return passed;
      // In a loop of 2 seconds, going from 1.8 to 2.6 raises a cue at 0.5, as the second pass puts
      // it at 2.5. The start is left out unless the state is fresh, so no cue is raised twice
      // where two frames meet.
      if (at > from || (fresh && at == from)) passed.push_back(name);
    }
  }
  return passed;
}

void Animator::Leave() {
  Playback& play = Play();
  // The queue goes before the state's own `next`. Update calls this only if one of them exists, so
  // `next` is set here.
  if (play.queue.empty()) return Enter(play.now.state->next->name, play.now.state->next->loop);
  Enter(play.queue.front().state->name, play.queue.front().loop);
  // Removed only after Enter has read the entry.
  play.queue.pop_front();
}
