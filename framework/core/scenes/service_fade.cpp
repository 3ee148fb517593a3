#include "framework/core/scenes/service_fade.h"

#include <algorithm>
#include <utility>

#include "engine/draw/display.h"
#include "engine/ui/graphic.h"
#include "engine/ui/opacity.h"
#include "framework/core/base/utils.h"
#include "framework/core/services/coroutine_handler.h"

namespace Mirel {
namespace {

// The opacities from which the screen counts as dark or as visible.
constexpr float kDark = 0.9f;
constexpr float kVisible = 0.01f;
constexpr float kDarkWithoutCover = 0.99f;
constexpr float kVisibleWithoutCover = 0.1f;
// The most real time that one frame moves the cover by, in frames at the window's pace. A long frame, such as the first
// one that draws a new scene's pictures under the cover, would otherwise show as a jump; a window that is slower all
// along keeps the fade's own time.
constexpr float kLongestStepInFrames = 2;

using Receivers = std::vector<InterfaceHandle<IFadeCallbackReceiver>>;

Receivers& Registered() { return Runtime::State<Receivers>(); }

Receivers::iterator FindEqual(const IFadeCallbackReceiver& receiver) {
  std::erase_if(Registered(), [](const auto& each) { return !each; });
  return std::ranges::find_if(Registered(), [&](const auto& each) {
    bool equal = false;
    Utils::Attempt("ServiceFade", [&] { equal = each->Equals(receiver); });
    return equal;
  });
}

void TellReceivers(void (IFadeCallbackReceiver::*news)()) {
  // A copy, because a receiver may remove itself.
  for (const auto& receiver : Receivers(Registered())) {
    if (receiver) Utils::Attempt("ServiceFade", [&] { (*receiver.*news)(); });
  }
}

}  // namespace

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback<> callback, Color background_color) {
  if (CheckUIAgent("FadeScreen", true)) {
    return agent()->Fade(std::clamp(target_alpha, 0.f, 1.f), duration, std::move(callback), background_color);
  }
  if (target_alpha > kDarkWithoutCover) CallEventBeganToGetDark();
  if (target_alpha < kVisibleWithoutCover) CallEventBecameFullyVisible();
  callback();
  return {};
}

void ServiceFade::ShowLoadingUI() {
  if (agent()) agent()->SwitchLoadingUI(true);
}

void ServiceFade::HideLoadingUI() {
  if (agent()) agent()->SwitchLoadingUI(false);
}

void ServiceFade::AddReceiver(InterfaceHandle<IFadeCallbackReceiver> receiver) {
  const auto found = FindEqual(*receiver);
  if (found == Registered().end()) Registered().push_back(receiver);
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver& receiver) {
  const auto found = FindEqual(receiver);
  if (found != Registered().end()) Registered().erase(found);
}

void ServiceFade::CallEventBeganToGetDark() { TellReceivers(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }

void ServiceFade::CallEventBecameFullyVisible() { TellReceivers(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

void ServiceFade::OnCreate() {
  AgentObject::OnCreate();
  if (!IsAgent()) return;
  _children = Self().Children();
  _defaultColor = Self().Get<Graphic>().Tint();
  Self().SetOn(false);
}

RoutineHandle ServiceFade::Fade(float alpha, float duration, Callback<> callback, Color color) {
  if (_fadeJob.IsRunning()) Interrupt();
  _callback = std::move(callback);
  Self().Get<Graphic>().SetTint(color == kTransparent ? _defaultColor : color);
  Opacity& group = Self().Get<Opacity>();
  // A child taps what appears without waiting for the last of the cover to go.
  group.SetTakesTouches(alpha >= kVisible);
  if (alpha > kDark) {
    CallEventBeganToGetDark();
    Self().SetOn(true);
  }
  TellCovered();
  if (!(duration > 0)) {
    group.SetAlpha(alpha);
    Finish(alpha);
    return {};
  }
  // Not this component's own routine, which would end when the cover is switched off.
  const RoutineHandle job = CoroutineHandler::Start(FadeJob(*this, alpha, duration), false);
  return job.IsRunning() ? _fadeJob = job : RoutineHandle();
}

Routine ServiceFade::FadeJob(Handle<ServiceFade> cover, float alpha, float duration) {
  const Handle<Opacity> group = cover->Self().Get<Opacity>();
  const float speed = Utils::CalcMultiplier(group->Alpha(), alpha, duration);
  // The frames that load a scene and wait for its pictures are long, and may be most of the recent ones: the pace that
  // holds back a long step is never taken above the window's pace as the fade began, where it had one.
  const float began = Frame::Pace();
  bool waited = false;
  while (speed > 0 && group && group->Alpha() != alpha) {
    // A whole cover starts to lift once all that it hides can be drawn. Its time starts on the frame after, as after
    // a scene that loaded at once: time made up for the wait would show as a jump.
    const bool waits = group->Alpha() >= 1 && alpha < 1 && !Display::PicturesReady();
    if (!waits && !std::exchange(waited, false)) {
      const float pace = began > 0 ? std::min(Frame::Pace(), began) : Frame::Pace();
      const float step = speed * std::min(Frame::Delta(Clock::Real), kLongestStepInFrames * pace);
      group->SetAlpha(std::clamp(alpha, group->Alpha() - step, group->Alpha() + step));
      cover->TellCovered();
    }
    waited |= waits;
    co_await Wait::NextFrame();
  }
  if (cover) cover->Finish(alpha);
}

void ServiceFade::Interrupt() {
  Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
  _fadeJob.Stop();
  Utils::Attempt("Service Fade Callback", std::exchange(_callback, {}));
  // The callback may have started a fade of its own.
  _fadeJob.Stop();
}

void ServiceFade::Finish(float alpha) {
  _fadeJob = {};
  TellCovered();
  const Callback<> callback = std::exchange(_callback, {});
  if (alpha < kVisible) {
    Self().SetOn(false);
    CallEventBecameFullyVisible();
  }
  callback();
}

void ServiceFade::TellCovered() {
  // The cover's picture is opaque.
  Display::SetCovered(Self().IsOn() && Self().Get<Opacity>().Alpha() >= 1 && Self().Get<Graphic>().Tint().a >= 1);
}

void ServiceFade::SwitchLoadingUI(bool on) {
  for (const Handle<Object>& child : _children) {
    if (child) child->SetOn(on);
  }
}

}  // namespace Mirel
