/*
 * Slides a panel between its anchor and an offset, and scrolls its list to the current language.
 * OnCreate finds the scroller, Init collects the toggles and sets the starting state, and ShowMenu
 * then flips that state and starts the animations. Without a scroller the panel still slides, but
 * has no toggles to scroll to.
 */
#include "framework/localization/sliding_panel.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/animation/do_smooth_instruction.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/localization/lang_toggle.h"
#include "framework/localization/languages.h"

namespace Mirel::Localization {
namespace {

constexpr float kTurnedOver = 180;

}  // namespace

void SlidingPanel::ShowMenu() {
  // Ends a slide that is still running, so that two do not move the panel at once. The new one
  // starts from wherever the panel is now.
  StopRoutines();
  _sliderShown = !_sliderShown;
  if (_sliderShown) NextFrameCall::Add({*this, &SlidingPanel::ScrollToCurrentLanguage});
  if (_rotator) {
    const auto turn = [this](float degrees) { _rotator->SetLocalTurn(degrees); };
    Run(DoSmoothInstruction(_rotator->LocalTurn(), _sliderShown ? kTurnedOver : 0, _sliderDeuration, turn).Play());
  }
  const auto move = [this](Vec2 position) { Self().SetLocalPosition(position); };
  Run(DoSmoothInstruction(Self().LocalPosition(), GetSlidingTarget(_sliderShown), _sliderDeuration, move).Play());
}

void SlidingPanel::ListFields(Fields& fields) {
  fields.Required("slide_direction", _slideDirection);
  fields.Optional("default_hidden", _defaultHidden);
  fields.Optional("sliderDeuration", _sliderDeuration);
  fields.Optional("Rotator", _rotator);
  fields.Optional("scroller", _scroller);
}

Action SlidingPanel::Command(std::string_view name) {
  if (name == "ShowMenu") return [this] { ShowMenu(); };
  return {};
}

void SlidingPanel::Init() {
  if (_scroller) {
    _children = _scroller->Content()->AllInTree<LangToggle>();
    // Inactive toggles are dropped because GetScrollPos works from the index and the count of this
    // list.
    std::erase_if(_children, [](const Handle<LangToggle>& child) { return !child->Self().IsActive(); });
  } else {
    Log::Info("Scroller is null, not language panel");
  }
  if (_rotator) _rotator->SetLocalTurn(0);
  _sliderShown = !_defaultHidden;
  // A panel that starts shown is not moved: it stays where the scene has placed it.
  if (_defaultHidden) Self().SetLocalPosition(GetSlidingTarget(false));
}

void SlidingPanel::OnCreate() {
  if (!_scroller) _scroller = Self().FindInTree<ScrollView>();
}

Vec2 SlidingPanel::GetSlidingTarget(bool show) const {
  // With a size of 300 by 80 and a direction of (0, 1), the shown position is (0, 80).
  return show ? Self().Get<UiRect>().Area().Size() * _slideDirection : Vec2(0);
}

float SlidingPanel::GetScrollPos(int active_item) const {
  // One toggle or none would mean dividing by zero or less, so the position is 1. Of five toggles,
  // the one at index 1 gives 1 / 4 = 0.25, which ScrollToActive passes on as (0.25, 0.75).
  return _children.size() < 2 ? 1 : static_cast<float>(active_item) / static_cast<float>(_children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) { _scroller->ScrollTo({pos, 1 - pos}); }

void SlidingPanel::ScrollToCurrentLanguage() {
  const auto current = std::ranges::find(_children, Languages::GetLanguage(), &LangToggle::lang);
  // A match implies a scroller, since Init fills `_children` only from one. A language without an
  // active toggle leaves the list where it is.
  if (current != _children.end()) ScrollToActive(GetScrollPos(static_cast<int>(current - _children.begin())));
}

}  // namespace Mirel::Localization
