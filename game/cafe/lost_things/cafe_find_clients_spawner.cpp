/*
 * Sends the guests of the lost-things game one by one, after two spoken lines. A guest is drawn
 * from the pool, the room dims around it, and once it is chosen the light returns and the camera
 * goes with it to the table. The guest stays in the pool until ReleseClient, which must therefore
 * come before the next SpawnClient.
 */
#include "game/cafe/lost_things/cafe_find_clients_spawner.h"

#include "engine/engine.h"
#include "game/cafe/cafe_setting.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Spawners {

namespace {

constexpr float kCameraAtQueue = 0;
constexpr float kCameraAtTable = 9.85f;
constexpr float kPanToTableSeconds = 2.6f;
constexpr float kPanToQueueSeconds = 1.2f;

}  // namespace

void CafeFindClientsSpawner::ListFields(Fields& fields) {
  GuestQueue::ListFields(fields);
  fields.Required("stock", _activeThings);
  fields.Required("usedThings", _usedThings);
}

void CafeFindClientsSpawner::InitStart() { Run(Welcome()); }

Routine CafeFindClientsSpawner::Welcome() {
  co_await Wait::Seconds(AudioPlayer::Instance().Play("zb-40"), Clock::Real);
  co_await Wait::Seconds(AudioPlayer::Instance().Play("zb-41"), Clock::Real);
  SpawnClient();
}

void CafeFindClientsSpawner::SpawnClient() {
  // Index 0 is the next guest each time, because the one before has been removed.
  _activeClient = GetCharFromPool(0);
  _activeClient->LaunchClient(DrawPatienceRate(), *_activeThings, *_usedThings);
  DimAroundGuest();
}

void CafeFindClientsSpawner::FadeScreenOff() {
  Brighten().OnComplete([this] {
    _activeClient->MoveCharToTable(Settings::CafeSetting::Instance()->targetsPos.at(1));
    // The pan takes 2.6 s and the guest's walk 2.5 s, so they arrive almost together.
    MoveXTo(Camera::Main(), kCameraAtTable, kPanToTableSeconds).Ease(Ease::Linear);
  });
}

void CafeFindClientsSpawner::ReleseClient() {
  RemoveClientFromPoll(_activeClient);
  _activeClient->Release();
}

void CafeFindClientsSpawner::SendNextClient() {
  MoveXTo(Camera::Main(), kCameraAtQueue, kPanToQueueSeconds).Ease(Ease::Linear).OnComplete([this] { SpawnClient(); });
}

void CafeFindClientsSpawner::Close() {
  // Stops a dimming or a pan whose callback would call or send a guest. Brighten must follow it,
  // as its own fade would be stopped too.
  KillTweens();
  Brighten();
  // When the game ends in OnClientLeft, this is the second release of the same guest, so releasing
  // has to bear repetition.
  ReleseClient();
}

}  // namespace Fendrel::Spawners
