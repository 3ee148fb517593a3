#include "services/developer/ad_listener.h"

#include "engine/ui/label.h"

namespace Mirel {

void AdListener::Follow(ADS::Mediator& manager, AdKind type, Label& current, Label& state) {
  _type = type;
  _current = current;
  _state = state;
  if (manager.IsReady(type)) {
    OnLoadedAd();
  } else {
    OnFailedToLoadAd("unknown");
  }

  ADS::AdNews& news = manager.NewsOf(type);
  news.Loaded.Add(*this, &AdListener::OnLoadedAd);
  news.LoadFailed.Add(*this, &AdListener::OnFailedToLoadAd);
  news.Shown.Add(*this, &AdListener::OnShown);
  news.ShowFailed.Add(*this, &AdListener::OnShowFailed);
  news.Clicked.Add(*this, &AdListener::OnClick);
  news.Completed.Add(*this, &AdListener::OnCompleted);
  news.Closed.Add(*this, &AdListener::OnClosed);
}

void AdListener::OnShown() {
  _completeCalled = false;
  Write(*_state, " Ad: Visible");
}

void AdListener::OnCompleted() {
  _completeCalled = true;
  Write(*_state, " Ad: Completed");
}

void AdListener::Write(Label& line, const std::string& news) const { line.SetText(EnumName(_type) + news); }

}  // namespace Mirel
