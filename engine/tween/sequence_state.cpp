#include "engine/tween/sequence_state.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace {

// Added at the very end, so that rounding leaves no member a hair short of its own.
constexpr double kSlack = 1e-6;

}  // namespace

SequenceState::SequenceState(Tracked& owner) : TweenState(owner, {}, 0) { settings.ease = Ease::Linear; }

void SequenceState::Then(TweenState& member) {
  _lastStart = _duration;
  With(member);
}

void SequenceState::At(double start, TweenState& member) {
  const TweenState* outermost = this;
  while (outermost->_sequence) outermost = &**outermost->_sequence;
  if (member._sequence || &member == outermost) throw std::logic_error("a tween can be put into one sequence only");

  if (member.settings.bySpeed) member.FixDuration(member.Begin());
  member._sequence = *this;
  _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::start), {start, member});
  _duration = std::max(_duration, start + member.Span());
}

TweenState& SequenceState::Timer(float seconds, Action action) {
  TweenState& timer = Start(std::make_unique<TweenState>(*_owner, nullptr, seconds));
  timer.settings.call = std::move(action);
  return timer;
}

void SequenceState::Show(const Moment& moment) {
  const double share = settings.ease == Ease::Linear ? moment.share : Progress(moment);
  const double time = moment.share >= 1 ? _duration + kSlack : share * _duration;
  if (moment.silent || moment.backwards) return PoseMembers(time);
  // By index, because a callback may add members.
  for (std::size_t i = 0; i < _members.size() && _members[i].start <= time; ++i) {
    const Member member = _members[i];
    if (member.tween) member.tween->Play(time - member.start);
  }
}

// Those still to come go back first, the latest before the others, so that the earliest start value stands.
void SequenceState::PoseMembers(double time) {
  const auto pose = [time](auto&& members, bool reached) {
    for (const auto& [start, tween] : members) {
      if (tween && (time - start >= tween->settings.delay) == reached) tween->Pose(time - start);
    }
  };
  const std::vector<Member> members = _members;
  pose(members | std::views::reverse, false);
  pose(members, true);
}

void SequenceState::Rewound() {
  const bool goesOn = settings.repeat == Repeat::Incremental;
  if (!goesOn) PoseMembers(-1);
  for (const Member& member : _members) {
    if (!member.tween) continue;
    member.tween->Rewind();
    if (goesOn) member.tween->_begun = false;
  }
}

// A member that has had its last turn no longer needs its target.
bool SequenceState::HasLostTarget() const {
  return std::ranges::any_of(_members, [this](const Member& member) {
    const Handle<TweenState>& tween = member.tween;
    return tween && !tween->_killed && (!tween->_finished || settings.cycles != 1) && tween->HasLostTarget();
  });
}
