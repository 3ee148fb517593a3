#pragma once

#include "framework/core/views/ordered_views_manager.h"

namespace Mirel {

// Something that leads out of the application, and so must hide under panels and advertisements.
class IExternalLinkView : public IOrderedView {
 public:
  // A static link lies beneath every panel; another comes to the top when it is added.
  virtual bool IsStatic() const = 0;
  virtual void Show(bool param) = 0;

  void OnVisibilityChanged(bool visible) final { Show(visible); }
};

class IExternalLink : public IExternalLinkView {};

namespace ExternalLinksManager {

void AddLink(InterfaceHandle<IExternalLinkView> externalLink);
void DeleteLink(InterfaceHandle<IExternalLinkView> externalLink);

}  // namespace ExternalLinksManager
}  // namespace Mirel
