#pragma once

#include "engine/scene/component.h"
#include "services/outside/mediation.h"

class Label;

namespace Mirel {

// Keeps two lines of the developer window up to date with one kind of advertisement.
class AdListener : public Component {
 public:
  // `current` tells whether one is loaded, and `state` what became of the last that was shown.
  void Follow(ADS::Mediator& manager, AdKind kind, Label& current, Label& state);

 private:
  void OnLoadedAd() { Write(*_current, " Ad: Ready"); }
  void OnFailedToLoadAd(const std::string& error) { Write(*_current, " Ad laod error: " + error); }
  void OnShown();
  void OnShowFailed(const std::string& error) { Write(*info, " Ad Show failed: " + error); }
  void OnClick() { Write(*info, " Ad: Clicked"); }
  void OnCompleted();
  void OnClosed() { Write(*info, completeCalled ? " Ad: Impression and Completed" : " Ad: Successful Impression"); }
  void Write(Label& line, const std::string& news) const;

  AdKind type = AdKind::Banner;
  Handle<Label> _current;
  Handle<Label> info;
  bool completeCalled = false;
};

}  // namespace Mirel
