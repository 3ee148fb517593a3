/*
 * Puts external links into the ordered view stack and takes them out, logging an error for an
 * empty handle.
 */
#include "framework/core/links/external_links_manager.h"

#include "engine/base/log.h"

namespace Mirel::ExternalLinksManager {
namespace {

constexpr int kStaticOrder = -1000;

}  // namespace

void AddLink(InterfaceHandle<IExternalLinkView> externalLink) {
  if (!externalLink) return Log::Error("ExternalLink Views: You trying add is NULL");
  // At -1000 a static link sorts below views of order 0, the default of DialoguePanel.
  OrderedViewsManager::AddView(externalLink, externalLink->IsStatic() ? kStaticOrder : 0);
}

void DeleteLink(InterfaceHandle<IExternalLinkView> externalLink) {
  if (!externalLink) return Log::Error("ExternalLink Views: You trying delete is NULL");
  OrderedViewsManager::RemoveView(externalLink);
}

}  // namespace Mirel::ExternalLinksManager
