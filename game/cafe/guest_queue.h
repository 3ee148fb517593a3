#pragma once

#include "engine/base/event.h"
#include "engine/content/fields.h"
#include "engine/draw/sprite.h"
#include "game/cafe/cafe_guest.h"
#include "game/core/customers/patience.h"
#include "game/core/level/a_base_pool.h"

namespace Fendrel::Spawners {

// A queue that dims the room around the guest whose turn it is, until that one has been chosen.
// Fields: `fadeScreen`, `minPatienceValue`, `maxPatienceValue`.
template <std::derived_from<Objects::CafeGuest> Guest>
class GuestQueue : public Common::ABasePool<Guest> {
 public:
  Event<> OnClientCalls;

  // The last one that was sent, also when it has left.
  Guest& activeClient() const { return *_activeClient; }

  void ListFields(Fields& fields) override {
    fields.Required("fadeScreen", _fadeScreenObject);
    fields.Optional("minPatienceValue", _minPatienceValue);
    fields.Optional("maxPatienceValue", _maxPatienceValue);
  }

 protected:
  float DrawPatienceRate() const { return Random::Float(_minPatienceValue, _maxPatienceValue); }

  void DimAroundGuest() {
    this->FadeTo(*_fadeScreenObject, kDimmedAlpha, kFadeSeconds).OnComplete([this] {
      _activeClient->Call();
      OnClientCalls.Raise();
    });
  }

  Tween Brighten() {
    _activeClient->StopCalling();
    return this->FadeTo(*_fadeScreenObject, 0, kFadeSeconds);
  }

  Handle<Guest> _activeClient;

 private:
  static constexpr float kDimmedAlpha = 0.55f;
  static constexpr float kFadeSeconds = 0.5f;

  Handle<Sprite> _fadeScreenObject;
  float _minPatienceValue = Patience::kMinPatienceValue;
  float _maxPatienceValue = Patience::kMaxPatienceValue;
};

}  // namespace Fendrel::Spawners
