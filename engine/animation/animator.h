#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

class Puppet;
struct Node;
struct StateMachine;

// Plays clips on its object's tree, as a state machine. It starts over whenever its object is switched on, and holds
// still while it is disabled. A state, trigger, flag or clip that its files do not name throws.
// Fields: `animator`, or `clips` with an optional `play`; `speed` (1); `realTime` (false);
// `offset`, seconds into the first state, so that neighbours do not move in step.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Raised with the name of each clip or state event that the play passes.
  Event<const std::string&> Cue;

  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ClearTrigger(std::string_view name);
  void SetFlag(std::string_view name, bool value);
  bool Flag(std::string_view name) const;

  // Enters a state at a share of its length. Asking for the state that plays, without a share, changes nothing.
  void PlayState(std::string_view state);
  void PlayState(std::string_view state, float share);
  bool HasState(std::string_view state) const;
  bool HasClip(std::string_view clip) const;

  // Empty while nothing plays.
  const std::string& State() const;
  // How many times the state's length has passed since it was entered.
  float Progress() const;
  // The seconds of one pass through the state of that name, at the state's speed; or else of the clip of that name.
  float Length(std::string_view name) const;

  // The same states as a track: play one from its start, dropping the queue; or let one follow when a pass has ended.
  void SetTrack(std::string_view state, bool loop);
  void QueueTrack(std::string_view state, bool loop);

  void SetSpeed(float speed);
  void SetClock(Clock clock) { _realTime = clock == Clock::Real; }

  void ListFields(Fields& fields) override;

  // For the Runtime.
  static void UpdateAll();

 private:
  struct Playback;

  // The two ways in which a content file gives it its states.
  struct MachineFile {
    std::shared_ptr<const StateMachine> machine;
  };
  struct ClipFiles {
    std::shared_ptr<const StateMachine> machine;
    // Clips of the library that are meant for other objects.
    std::vector<std::string> strangers;
  };
  friend void Parse(const Node& node, Object* from, MachineFile& value);
  friend void Parse(const Node& node, Object* from, ClipFiles& value);

  void OnCreate() override;
  void OnSwitchedOff() override;

  const StateMachine& Machine() const;
  Playback& Play() const;
  void Require(bool known, std::string_view kind, std::string_view name) const;
  void Enter(std::string_view state, bool loop);
  void Leave();
  void TakeTransition();
  void Update();
  std::vector<std::string> CuesPassed(double from, double to, bool fresh, bool loops) const;

  MachineFile _file;
  ClipFiles _clips;
  std::string _play;
  float _speed = 1;
  bool _realTime = false;
  float _offset = 0;

  std::unique_ptr<Puppet> _puppet;
  mutable std::unique_ptr<Playback> _playback;
  // It has a pose to blend from.
  bool _posed = false;
};
