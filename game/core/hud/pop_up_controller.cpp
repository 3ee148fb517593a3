/*
 * Runs the end of a game through the phases Closed, Opening, ShowingStars, StarsShown and Leaving.
 * ShowPopUpMenu records the progress and starts the opening sequence, which in turn starts the
 * stars and, where the scene pays, the coins. Either of these can finish last, so both lead to
 * EndThisScene, which leaves for the map when neither is still awaited. The pop-up is kept across
 * scenes, so DeactivatePopUpMenu has to put the starting values back before it is used again.
 */
#include "game/core/hud/pop_up_controller.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/base/logger.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/core/hud/kept_instance.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/data_controller.h"
#include "game/core/progress/unlock_chain.h"
#include "game/core/scene/prototype_helpers.h"
#include "game/core/sound/audio_player.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr float kOvershootScale = 74;
constexpr float kRestingScale = 67;
constexpr float kGrowSeconds = 0.4f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kDimming = 0.5f;
constexpr float kShineDegreesPerFrame = -0.3f;
constexpr float kFirstStarDelay = 0.5f;
constexpr float kStarGap = 0.3f;
constexpr float kSecondsToAdmire = 3;

// Lies in the run's state and not in the component, so that it can be read without making the
// pop-up.
struct Showings {
  bool isShowing = false;
  int times = 0;
  bool rateMeShownOnLast = false;
};

Showings& State() { return Runtime::State<Showings>(); }

Mirel::Scenes GameScene() { return UnlockChain::CounterOf(PrototypeHelpers::GetCurrentScene()); }

void RecordProgress() {
  const std::optional<GameId> game = UnlockChain::GameOf(GameScene());
  if (!game) {
    Logger::Error("Scene type unrecognized.");
    return;
  }
  DataController::GetLocationInfo(game->location).FinishGameType(game->type, false);
  // Without a next game, finishing this one opens nothing.
  if (const std::optional<GameId> next = UnlockChain::Next(*game)) {
    DataController::GetLocationInfo(next->location).OpenGameType(next->type);
  }
}

void ReturnToMap() {
  // The back button may have been quicker.
  if (!Mirel::SceneLoader::IsLoadingLevel()) Mirel::SceneLoader::SwitchToScene(Mirel::Scenes::LevelSelection);
}

}  // namespace

PopUpController& PopUpController::Instance() {
  return KeptInstance<PopUpController>("Game/Prefabs/Canvas_Pop_Up", "PopUpController");
}

bool PopUpController::IsShowing() { return State().isShowing; }
int PopUpController::timesShown() { return State().times; }
bool PopUpController::rateMeShownOnLastCounter() { return State().rateMeShownOnLast; }
void PopUpController::SetRateMeShownOnLastCounter(bool shown) { State().rateMeShownOnLast = shown; }

void PopUpController::OnCreate() {
  // Remembered before ActivatePopUpMenu replaces it, for scenes that have no picture of their own.
  _plainPicture = _levelImage->Shown();
  MoneyController::Instance().OnCoinsReceived.Add(*this, &PopUpController::IsAllCoinsRecieve);
  // The helper and the confetti are no part of the canvas's own drawing: they go just in front of it.
  const Canvas& canvas = Self().Get<Canvas>();
  for (const Handle<Drawable>& each : _popUpMenu->AllInTree<Drawable>()) {
    each->SetLayer(canvas.Layer());
    // Keeps their order among themselves: on a canvas of order 100, an order of 3 becomes 104.
    // This must run once, as a repeat would add the canvas's order again.
    each->SetOrder(canvas.Order() + 1 + each->Order());
  }
}

void PopUpController::OnUpdate() {
  if (_confetti->IsOn()) _shineOutline->SetLocalTurn(_shineOutline->LocalTurn() + kShineDegreesPerFrame);
}

void PopUpController::ActivatePopUpMenu(bool payForScene) {
  DeactivatePopUpMenu();
  Self().SetOn(true);
  const PictureRef picture = Resources::LoadPicture("Game/ScenesImages/" + EnumName(GameScene()));
  _levelImage->Show(picture ? picture : _plainPicture);
  _payForScene = payForScene;
}

void PopUpController::DeactivatePopUpMenu() {
  Self().SetOn(false);
  // Stops an opening or a star's punch that still runs, before the values that they change are
  // reset.
  KillTweens();
  _phase = Phase::Closed;
  State().isShowing = false;
  _confetti->SetOn(false);
  _popUpMenu->SetOn(false);
  _popUpMenu->SetScale(0);
  _fadeBackground->SetEnabled(false);
  _fadeBackground->SetAlpha(0);
  for (const Handle<Image>& star : _stars) {
    star->Self().SetOn(false);
    // A punch cut short can leave a star off its size, and ShowStar reckons the next punch from
    // the current scale.
    star->Self().SetScale(1);
    star->SetAlpha(0);
  }
}

void PopUpController::ShowPopUpMenu(int starsCount, int moneycount) {
  if (IsOpen()) return;
  _phase = Phase::Opening;
  _starsAskedFor = starsCount;
  // The old count is read before the assignment replaces the whole state.
  State() = {.isShowing = true, .times = State().times + 1, .rateMeShownOnLast = false};
  Mirel::AdsManager::HideSmallBanner();
  RecordProgress();
  AudioPlayer::Instance().Play("pobeda", 1);
  // With time left, MoneyController would not collect the coins on the table by itself, and a
  // paying pop-up would wait until each was tapped.
  TimeController::Instance().SetLeftTime(0);
  // Cut to the stars there are: with three in the list, 5 shows three and -1 shows none.
  Open(std::clamp(starsCount, 0, static_cast<int>(_stars.size())), moneycount);
}

void PopUpController::Open(int stars, int coins) {
  _popUpMenu->SetOn(true);
  _fadeBackground->SetEnabled(true);
  StartSequence()
      .Then(ScaleTo(*_popUpMenu, kOvershootScale, kGrowSeconds).Ease(Ease::Linear))
      .With(FadeTo(*_fadeBackground, kDimming, kGrowSeconds))
      .ThenCall([this] { _confetti->SetOn(true); })
      .Then(ScaleTo(*_popUpMenu, kRestingScale, kSettleSeconds))
      .OnComplete([this, stars, coins] {
        // Set before Pay, since IsAllCoinsRecieve ignores coins that arrive in an earlier phase.
        _phase = Phase::ShowingStars;
        Run(ShowStars(stars));
        if (_payForScene) Pay(coins);
      });
}

void PopUpController::Pay(int coins) {
  // Without a new coin, nothing would start the collection of those left from the play, which the pop-up waits for.
  if (coins <= 0) return MoneyController::Instance().TakeAllCoins();
  const Vec2 middle = Camera::Main().Self().Position();
  // The coins start at world height 2 and land in a circle of radius 1.3, one unit below the
  // camera's middle.
  MoneyController::Instance().PutCoinOnTable({middle.x, 2}, coins,
                                             {.position = middle - Vec2(0, 1), .deviation = 1.3f, .scaleCoins = true});
}

Routine PopUpController::ShowStars(int count) {
  co_await Wait::Seconds(kFirstStarDelay, Clock::Game);
  // Without a star there is no last punch to report the end.
  if (count == 0) OnAllStarsShown();
  for (int i = 0; i < count; ++i) {
    Tween punch = ShowStar(*_stars[i]);
    // Three stars start at about 0.5, 0.8 and 1.1 seconds; the end of the last one's punch stands
    // for the end of them all.
    if (i == count - 1) punch.OnComplete([this] { OnAllStarsShown(); });
    co_await Wait::Seconds(kStarGap, Clock::Game);
  }
}

Tween PopUpController::ShowStar(Image& star) {
  star.Self().SetOn(true);
  Mirel::AudioController::Play({"zvezdochki"}).Volume(0.5f).Start();
  FadeTo(star, 1, 0.1f).Ease(Ease::Linear);
  return PunchScale(star, star.Self().Scale() * 0.2f, 1, {.vibrato = 0, .elasticity = 0});
}

void PopUpController::OnAllStarsShown() {
  _phase = Phase::StarsShown;
  EndThisScene();
}

void PopUpController::IsAllCoinsRecieve(int) {
  // Coins that arrive during play or during the opening must not end the scene.
  const bool isPaying = _payForScene && (_phase == Phase::ShowingStars || _phase == Phase::StarsShown);
  if (isPaying && MoneyController::Instance().IsSettled()) EndThisScene();
}

void PopUpController::EndThisScene() {
  // Cleared by whichever is done first, the stars or the coins, so it can be false while the
  // pop-up is still on the screen.
  State().isShowing = false;
  if (_phase != Phase::StarsShown || (_payForScene && !MoneyController::Instance().IsSettled())) return;
  // From here on, IsAllCoinsRecieve lets no further coin through, so the return is not asked for a
  // second time.
  _phase = Phase::Leaving;
  if (_payForScene) {
    ReturnToMap();
  } else {
    After(kSecondsToAdmire, Clock::Real, ReturnToMap);
  }
}

void PopUpController::ListFields(Fields& fields) {
  fields.Required("confetti", _confetti);
  fields.Required("fadeBackground", _fadeBackground);
  fields.Required("popUpMenu", _popUpMenu);
  fields.Required("shineOutline", _shineOutline);
  fields.Required("stars", _stars);
  fields.Required("levelImage", _levelImage);
}
