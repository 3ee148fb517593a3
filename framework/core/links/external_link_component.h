#pragma once

#include "engine/content/wired_event.h"
#include "framework/core/links/external_links_manager.h"

namespace Mirel {

// In the ordered view stack while it runs. Fields: `is_static`, and the WiredEvents `OnExternalLinkShow` and
// `OnExternalLinkHide`. Commands: CreateLink, DestroyLink.
class ExternalLinkComponent : public Component, public IExternalLink {
 public:
  bool IsStatic() const override { return is_static; }
  void Show(bool param) override { (param ? OnExternalLinkShow : OnExternalLinkHide).Raise(); }

  void CreateLink() { ExternalLinksManager::AddLink(*this); }
  void DestroyLink() { ExternalLinksManager::DeleteLink(*this); }

  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 private:
  void OnSwitchedOn() override { CreateLink(); }
  void OnSwitchedOff() override { DestroyLink(); }

  bool is_static = false;
  WiredEvent OnExternalLinkHide;
  WiredEvent OnExternalLinkShow;
};

}  // namespace Mirel
