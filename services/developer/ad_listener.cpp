/*
 * Turns the mediator's news about one kind of advertisement into text on two labels. Follow must
 * come first, since the handlers write through the labels it stores.
 */
#include "services/developer/ad_listener.h"

#include "engine/ui/label.h"

namespace Mirel {

void AdListener::Follow(ADS::Mediator& manager, AdKind kind, Label& current, Label& state) {
  type = kind;
  _current = current;
  info = state;
  // The news tell only of changes, so the state at this moment is written by hand.
  if (manager.IsReady(kind)) {
    OnLoadedAd();
  } else {
    OnFailedToLoadAd("unknown");
  }

  ADS::AdNews& news = manager.NewsOf(kind);
  news.Loaded.Add(*this, &AdListener::OnLoadedAd);
  news.LoadFailed.Add(*this, &AdListener::OnFailedToLoadAd);
  news.Shown.Add(*this, &AdListener::OnShown);
  news.ShowFailed.Add(*this, &AdListener::OnShowFailed);
  news.Clicked.Add(*this, &AdListener::OnClick);
  news.Completed.Add(*this, &AdListener::OnCompleted);
  news.Closed.Add(*this, &AdListener::OnClosed);
}

void AdListener::OnShown() {
  // Cleared at each showing, or OnClosed would credit this one with the completion of an earlier
  // one.
  completeCalled = false;
  Write(*info, " Ad: Visible");
}

void AdListener::OnCompleted() {
  completeCalled = true;
  Write(*info, " Ad: Completed");
}

void AdListener::Write(Label& line, const std::string& news) const { line.SetText(EnumName(type) + news); }

}  // namespace Mirel
