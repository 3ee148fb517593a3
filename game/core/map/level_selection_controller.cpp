/*
 * Brings the map in line with the stored progress, keeps it so through the events of
 * DataController, and turns taps into sounds, animations and scene switches. OnCreate first opens
 * the games that are open from the start, then subscribes, then lets each Location draw its stars.
 * From then on SUpdate turns the wheel and passes a press on to whatever collider lies under it.
 */
#include "game/core/map/level_selection_controller.h"

#include "engine/engine.h"
#include "engine/runtime.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/settings/mirel_settings.h"
#include "game/core/map/free_games.h"
#include "game/core/map/location.h"
#include "game/core/map/star.h"
#include "game/core/progress/data_controller.h"
#include "game/core/progress/unlock_chain.h"
#include "game/core/sound/audio_player.h"

using Mirel::SceneLoader;

namespace {

constexpr float kWheelDegreesASecond = 10;
constexpr float kAmbienceFadeIn = 1;
constexpr float kFarAwayVolume = 0.05f;
constexpr Vec2 kJukeboxPunch{0.15f, 0.15f};

struct MapGreeting {
  bool saidIntro = false;
};

void Open(GameId game) { DataController::GetLocationInfo(game.location).OpenGameType(game.type); }

void FinishEveryGame() {
  for (const GameId game : UnlockChain::Games()) {
    // Each game is opened before it is finished, in the order that the chain gives.
    Open(game);
    DataController::GetLocationInfo(game.location).FinishGameType(game.type, true);
  }
}

}  // namespace

void LevelSelectionController::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("cafeLevel", _locations[LocationType::LOCATION_CAFE]);
  fields.Required("forestLevel", _locations[LocationType::LOCATION_FOREST]);
  fields.Required("fairLevel", _locations[LocationType::LOCATION_FAIR]);
  fields.Required("beachLevel", _locations[LocationType::LOCATION_BEACH]);
  fields.Required("circusLevel", _locations[LocationType::LOCATION_CIRCUS]);
  fields.Required("wheel", _wheel);
}

Mirel::Scenes LevelSelectionController::GetNextScene(GameId game) {
  return UnlockChain::SceneOf(UnlockChain::Next(game).value_or(kFirstGame));
}

Location& LevelSelectionController::GetLocationByType(LocationType type) const { return *_locations.at(type); }

Star& LevelSelectionController::GetStar(GameId game) const {
  return GetLocationByType(game.location).GetStar(game.type);
}

void LevelSelectionController::OnCreate() {
  // These openings come before FollowProgress, whose handler would set each opened star bouncing.
  // The stars of kFreeGames have to keep still, and Location::Load sees to that when it draws them
  // from the stored state.
  Open(kFirstGame);
  for (const GameId game : kFreeGames) Open(game);
  if (Mirel::MirelSettings::isUnlockedProgress()) FinishEveryGame();

  FollowProgress();
  LoadLevels();
  if (DataController::GetLocationInfo(kLastGame.location).IsGameTypeFinished(kLastGame.type)) SuggestReplay();
}

void LevelSelectionController::FollowProgress() {
  DataController::OnLocationOpened().Add(*this, [this](LocationType type) { GetLocationByType(type).LoadLogo(true); });
  DataController::OnGameTypeOpened().Add(*this, [this](LocationType location, GameType type) {
    Star& star = GetStar({location, type});
    star.SetActive(true);
    star.StartBounce();
  });
  DataController::OnGameTypeFinished().Add(*this, [this](LocationType location, GameType type) {
    Star& star = GetStar({location, type});
    star.SetActive(true);
    // The done mark shows at once, while a bounce that is under way still runs to its end.
    star.SetFinished(true);
    star.StopBounce();
  });
}

void LevelSelectionController::LoadLevels() {
  for (const auto& [type, location] : _locations) location->Load(type);
}

// With nothing left to open, the map calls to the game after the one that was played last.
void LevelSelectionController::SuggestReplay() {
  // If kLastGame was played last, the chain has no next game, so GetNextScene falls back to the
  // scene of kFirstGame, and GameOf turns that scene back into the game whose star will bounce.
  const GameId played = UnlockChain::GameOf(DataController::LastFinishedScene()).value_or(kFirstGame);
  GetStar(UnlockChain::GameOf(GetNextScene(played)).value_or(kFirstGame)).StartBounce();
}

void LevelSelectionController::OnStart() {
  AudioPlayer& audio = AudioPlayer::Instance();
  // The exchange sets the flag and hands back its old value: false the first time, so the speech
  // plays, and true on later visits for as long as the Runtime keeps this state.
  if (!std::exchange(Runtime::State<MapGreeting>().saidIntro, true)) audio.PlaySpeech("zb-4");
  audio.Play("Zvyk morya", kAmbienceFadeIn, 1, true);
  audio.Play("Tolpa v menu", kAmbienceFadeIn, kFarAwayVolume, true);
  audio.Play("Ptizu", kAmbienceFadeIn, kFarAwayVolume, true);
}

void LevelSelectionController::SUpdate() {
  TurnWheel();
  // The wheel goes on turning while a scene loads, but presses are dropped, so a second tap cannot
  // ask for another scene.
  if (!mouseDown || SceneLoader::IsLoadingLevel()) return;
  if (const Handle<Collider> touched = TouchedColliderWorld()) OnTapped(touched->Self());
}

void LevelSelectionController::TurnWheel() {
  // The remainder keeps the angle below 360, so it does not grow and lose precision: 359.9 degrees
  // and a frame of 0.02 seconds make 360.1, which becomes 0.1.
  _wheel->SetLocalTurn(std::fmod(_wheel->LocalTurn() + kWheelDegreesASecond * Frame::Delta(Clock::Game), 360.f));
  // The cabins are children and turn with the wheel, so they are set upright again after it has
  // moved.
  for (const Handle<Object>& cabin : _wheel->Child("Cabins").Children()) cabin->SetTurn(0);
}

void LevelSelectionController::OnTapped(Object& object) {
  if (const Handle<Star> star = object.Find<Star>()) {
    AudioPlayer::Instance().Play("knopka");
    // Cuts off a speech that is still playing, such as the map's intro, before the star starts its
    // game.
    AudioPlayer::Instance().StopSpeech();
    star->OnClicked();
  } else if (object.Name() == "Ball") {
    AudioPlayer::Instance().Play("knopka");
    object.Get<Animator>().PlayState("Beach_Ball_Jump", 0);
  } else if (object.Name() == "Jukebox") {
    AudioPlayer::Instance().Play("knopka");
    PunchScale(object, kJukeboxPunch, 1);
    SceneLoader::SwitchToScene(Mirel::Scenes::Jukebox);
  }
}
