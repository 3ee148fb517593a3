#include "game/cafe/feeding/feeding_clients_spawner.h"

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Spawners {

using Objects::AnimalFeedingBehavior;

namespace {

constexpr float kDimmedAlpha = 0.55f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondsToChoose = 3.5f;

}  // namespace

void FeedingClientsSpawner::ListFields(Fields& fields) {
  fields.Required("fadeScreen", _fadeScreen);
  fields.Required("clientHolder", _clientHolder);
  fields.Required("servicedClientHolder", _servicedClientHolder);
  fields.Required("coinPlace", _coinPlace);
  fields.Required("trash", _trash);
  fields.Optional("minPatienceValue", _minPatienceValue);
  fields.Optional("maxPatienceValue", _maxPatienceValue);
}

AnimalFeedingBehavior& FeedingClientsSpawner::SpawnClient() {
  _activeClient = GetObjectFromPool();
  AnimalFeedingBehavior& client = *_activeClient;
  client.OnReleseClient.Add(*this, [this, &client] { ReleseClient(client); });
  client.LaunchClient({.seat = Objects::FeedingSeat::Of(Random::Int(0, 2) == 0),
                       .patienceRate = Random::Float(_minPatienceValue, _maxPatienceValue),
                       .holder = _clientHolder,
                       .coinPlace = _coinPlace,
                       .trash = _trash});

  FadeTo(*_fadeScreen, kDimmedAlpha, kFadeSeconds).OnComplete([this] {
    _activeClient->Call();
    _automaticChoice = After(kSecondsToChoose, Clock::Real, [this] { ChooseClient(); });
    OnClientCalls.Raise();
  });
  return client;
}

void FeedingClientsSpawner::ChooseClient() {
  _automaticChoice.Kill();
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  _activeClient->StopCalling();
  OnClientChosen.Raise();
  FadeTo(*_fadeScreen, 0, kFadeSeconds).OnComplete([this] { _activeClient->MoveCharToTable(); });
}

// Each guest comes once in a round, so it does not rejoin the queue.
void FeedingClientsSpawner::ReleseClient(AnimalFeedingBehavior& client) {
  RemoveClientFromPoll(client);
  client.Self().SetParent(_servicedClientHolder);
}

}  // namespace Fendrel::Spawners
