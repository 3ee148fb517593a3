#pragma once

#include <vector>

#include "framework/core/base/interface_handle.h"
#include "framework/core/services/agent_object.h"

namespace Mirel {

// Implemented by a component or another Tracked thing.
class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;

  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
  // Of equal receivers, only one is registered.
  virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

// The cover over the whole screen, made from the resource "FadeScreen". Its children are the loading display.
class ServiceFade : public AgentObject<ServiceFade> {
 public:
  // Fades to an opacity in seconds of real time, and calls back then, or when a later fade cuts this one short.
  // A transparent colour means the template's. The handle is empty if the fade ended at once.
  static RoutineHandle FadeScreen(float target_alpha, float duration, Callback<> callback = {},
                                  Color background_color = kTransparent);

  static void ShowLoadingUI();
  static void HideLoadingUI();

  static void AddReceiver(InterfaceHandle<IFadeCallbackReceiver> receiver);
  static void RemoveReceiver(const IFadeCallbackReceiver& receiver);
  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();

 private:
  void OnCreate() override;

  RoutineHandle Fade(float alpha, float duration, Callback<> callback, Color color);
  static Routine FadeJob(Handle<ServiceFade> cover, float alpha, float duration);
  void Interrupt();
  void Finish(float alpha);
  // Tells the renderer whether the screen is wholly hidden.
  void TellCovered();
  void SwitchLoadingUI(bool on);

  std::vector<Handle<Object>> _children;
  Color _defaultColor;
  RoutineHandle _fadeJob;
  Callback<> _callback;
};

}  // namespace Mirel
