/*
 * Fades the veil in from clear, keeps it registered as an ordered view for as long as it is
 * switched on, and starts the voice.
 */
#include "services/rate/panel_script.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "services/rate/rate_me_module.h"

namespace RateMePlugin {
namespace {

constexpr float target_alpha = 100.f / 255;

}  // namespace

void PanelScript::OnSwitchedOn() {
  Self().Get<Image>().SetAlpha(0);
  Mirel::OrderedViewsManager::AddView(*this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnSwitchedOff() { Mirel::OrderedViewsManager::RemoveView(*this); }

void PanelScript::OnUpdate() {
  Image& veil = Self().Get<Image>();
  // The elapsed time is itself the step, so alpha gains one per unit of time, and the minimum
  // holds it at 100/255, about 0.39.
  veil.SetAlpha(std::min(veil.Alpha() + Frame::Delta(Clock::Real), target_alpha));
}

void PanelScript::OnVisibilityChanged(bool visible) { Self().SetScale(visible ? 1.f : 0.f); }

void PanelScript::ListFields(Fields& fields) { fields.Optional("order", order); }

}  // namespace RateMePlugin
