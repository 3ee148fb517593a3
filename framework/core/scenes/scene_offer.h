#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace Mirel {

enum class OfferReply : std::uint8_t {
  Skipped,
  // The offer has sent the transition to its own scene.
  ShownNoAds,
  // A full-screen advertisement is showing, and the transition waits for it.
  ShowWithAds
};

// Something that may be shown between two scenes, while the screen is covered. See SceneLoaderBase::RegisterOffer.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  // Asked once: an empty offer is not kept.
  virtual bool IsEmpty() = 0;
  // Asked at every scene change: an invalid offer is dropped for good.
  virtual bool IsValid() = 0;
  // The higher is asked first.
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  // The scenes that it concerns, in a sense of its own.
  virtual std::set<std::string> ScenesList() const = 0;
  // Empty if it has no scene.
  virtual std::string OfferScene() const = 0;
};

namespace SceneOfferExtension {

// Goes on to the scene that the offer held back.
void CompleteOffer(ISceneOffer& offer);

}  // namespace SceneOfferExtension
}  // namespace Mirel
