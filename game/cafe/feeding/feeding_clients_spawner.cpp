/*
 * Brings guests from the pool to the counter and takes them back. SpawnClient launches a guest
 * with a random chair and dims the room; its call starts a countdown, and a tap or the end of that
 * countdown leads to FadeScreenOff. When the guest is released, it returns to the pool.
 */
#include "game/cafe/feeding/feeding_clients_spawner.h"

#include <array>

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Spawners {

using Objects::AnimalFeedingBehavior;

namespace {

constexpr std::array kChairNames{Objects::FeedingSeat::kLeftChair, Objects::FeedingSeat::kRightChair};
constexpr float kSecondsToChoose = 3.5f;

}  // namespace

void FeedingClientsSpawner::ListFields(Fields& fields) {
  GuestQueue::ListFields(fields);
  fields.Required("chairsHolder", _chairsHolderObject);
  fields.Required("clientHolder", _clientHolder);
  fields.Required("servicedClientHolder", _servicedClientHolder);
  fields.Required("coinPlace", _coinPlace);
  fields.Required("trash", _trash);
}

void FeedingClientsSpawner::InitStart() {
  OnClientCalls.Add(*this,
                    [this] { _automaticChoice = After(kSecondsToChoose, Clock::Real, [this] { FadeScreenOff(); }); });
}

AnimalFeedingBehavior& FeedingClientsSpawner::SpawnClient() {
  _activeClient = GetObjectFromPool();
  AnimalFeedingBehavior& client = *_activeClient;
  // Added before the launch, and again for each visit, since Release clears the guest's listeners.
  client.OnReleseClient.Add(*this, [this, &client] { ReleseClient(client); });
  client.LaunchClient({.seat = Objects::FeedingSeat::Of(GetObjectByName(Random::Pick(kChairNames))),
                       .patienceRate = DrawPatienceRate(),
                       .holder = _clientHolder,
                       .coinPlace = _coinPlace,
                       .trash = _trash});
  DimAroundGuest();
  return client;
}

void FeedingClientsSpawner::FadeScreenOff() {
  // Without this, the countdown would choose the guest a second time after a tap.
  KillTween();
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  // Raised before the room brightens, so that presses during the fade no longer choose.
  OnClientChosen.Raise();
  Brighten().OnComplete([this] { _activeClient->MoveCharToTable(); });
}

// It becomes the last of the queue, whom the draw spares.
void FeedingClientsSpawner::ReleseClient(AnimalFeedingBehavior& client) {
  client.Release();
  BackObjectToPool(client);
  client.Self().SetParent(_servicedClientHolder);
}

}  // namespace Fendrel::Spawners
