/*
 * Drives a search scene from its opening speeches to the closing pop-up. OnCreate registers seven
 * kinds and sets up the objects to find; OnStart then sets off two independent strands, a stream
 * of walkers and the introduction. The introduction waits out both speeches and moves the camera,
 * and the search and its count begin only when the camera has arrived. At the end the camera goes
 * back up before the pop-up shows.
 */
#include "game/fair/finder/fair_find_controller.h"

#include "engine/draw/display.h"
#include "engine/engine.h"
#include "game/core/camera/camera_helper.h"
#include "game/core/crowd/passers_by.h"
#include "game/core/sound/audio_player.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr Vec2 kTimerHidden{343, 115};
constexpr Vec2 kTimerShown{343, -10};
constexpr Vec2 kPanelShown{-55, -6};
constexpr float kFreeRadius = 0.2f;
constexpr float kFlightSpeed = 5;
constexpr float kSearchCameraY = 0.173f;
constexpr float kSkyCameraY = 4.32f;
constexpr float kSecondsBetweenWalkers = 3;
constexpr std::string_view kCrowdNoise = "Tolpa v menu";

// Serves both the check of the candidates in OnCreate and the camera's zoom. The two must agree,
// or objects would be judged against another view than the one the child gets.
float GetFindingFocusSize(float aspect) { return FinderRules::IsNarrow(aspect) ? 3.5f : 3.8f; }

}  // namespace

void FairFindController::ListFields(Fields& fields) {
  PanelFinderController::ListFields(fields);
  fields.Required("crowd", _crowd);
  fields.Required("zubbiCakePool", _zubbiCakePool);
  fields.Required("zubbiCakeLogo", _zubbiCakeLogo);
  fields.Required("lollipopPool", _lollipopPool);
  fields.Required("lollipopLogo", _lollipopLogo);
  fields.Required("zubbySurprisePool", _zubbySurprisePool);
  fields.Required("zubbySurpriseLogo", _zubbySurpriseLogo);
  fields.Required("zubbyBarPool", _zubbyBarPool);
  fields.Required("zubbyBarLogo", _zubbyBarLogo);
  fields.Required("zubbyChocolatePool", _zubbyChocolatePool);
  fields.Required("zubbyChocolateLogo", _zubbyChocolateLogo);
  fields.Required("lemonSodaPool", _lemonSodaPool);
  fields.Required("lemonSodaLogo", _lemonSodaLogo);
  fields.Required("mojitoSodaPool", _mojitoSodaPool);
  fields.Required("mojitoSodaLogo", _mojitoSodaLogo);
}

void FairFindController::OnCreate() {
  OpenHud(kTimerHidden, kTimerShown);
  _foundMovingSpeed = kFlightSpeed;
  AddKind(ItemsToFind::FAIR_ZUBBICAKE, *_zubbiCakePool, *_zubbiCakeLogo);
  AddKind(ItemsToFind::FAIR_LOLLIPOP, *_lollipopPool, *_lollipopLogo);
  AddKind(ItemsToFind::FAIR_ZUBBYSURPRISE, *_zubbySurprisePool, *_zubbySurpriseLogo);
  AddKind(ItemsToFind::FAIR_ZUBBYBAR, *_zubbyBarPool, *_zubbyBarLogo);
  AddKind(ItemsToFind::FAIR_ZUBBYCHOCOLATE, *_zubbyChocolatePool, *_zubbyChocolateLogo);
  AddKind(ItemsToFind::FAIR_LEMONSODA, *_lemonSodaPool, *_lemonSodaLogo);
  AddKind(ItemsToFind::FAIR_MOJITOSODA, *_mojitoSodaPool, *_mojitoSodaLogo);
  // Comes after all kinds are added and before the objects are set up, since it works on the
  // registered candidates.
  KeepCandidatesInSight(GetFindingFocusSize(Display::Aspect()));
  InitFindTypeObjectsFixedCounts(_objectsToFind, kFreeRadius);
}

void FairFindController::OnStart() {
  CallCustomer();
  Run(Introduce());
}

void FairFindController::CallCustomer() {
  _crowd->SendOne();
  // Calls itself again after 2.5 to 3.5 seconds, drawn anew each time, so that the walkers keep no
  // steady beat.
  After(kSecondsBetweenWalkers + Random::Float(-0.5f, 0.5f), Clock::Game, [this] { CallCustomer(); });
}

Routine FairFindController::Introduce() {
  AudioPlayer& audio = AudioPlayer::Instance();
  audio.Play(kCrowdNoise, 0, 0.3f);
  co_await Wait::Seconds(1, Clock::Real);
  // PlaySpeech returns the length of the speech, so the second one starts half a second after the
  // first has ended.
  co_await Wait::Seconds(audio.PlaySpeech("zb-57") + 0.5f, Clock::Real);
  co_await Wait::Seconds(audio.PlaySpeech("zb-58"), Clock::Real);
  audio.Stop(kCrowdNoise);
  FocusOnFindingPlace();
}

void FairFindController::FocusOnFindingPlace() {
  MoveCamera(GetFindingFocusSize(Display::Aspect()), kSearchCameraY).OnComplete([this] {
    Mirel::AdsManager::ShowSmallBanner(Mirel::BannerPosition::Undefined);
    BeginSearch();
    StartCount(kPanelShown);
  });
}

Tween FairFindController::MoveCamera(float size, float y) {
  Camera& camera = Camera::Main();
  // Zoom and vertical move run side by side and take one second together; x is left as it is.
  return StartSequence()
      .Then(ZoomTo(camera, size, 1).Ease(Ease::Linear))
      .With(MoveYTo(camera, y, 1).Ease(Ease::Linear));
}

Tween FairFindController::TouchController(Collider& touched, FindItems& kinds) {
  const Tween accepted = PanelFinderController::TouchController(touched, kinds);
  // Without a live tween from the base class the touch was not accepted, so no sound is played.
  if (!accepted.IsAlive()) return {};
  // The sound depends on the object's name: a can without "soda" in it would get the other sound.
  if (Text::Contains(touched.Self().Name(), "soda")) {
    AudioPlayer::Instance().Play("bank_tap");
  } else {
    AudioPlayer::Instance().Play("barry_tap", 0, 0.7f);
  }
  return accepted;
}

Tween FairFindController::FindingItemObject(float itemMovingSpeed) {
  return SwellAndFly(_currentFindingObject->Scale() * 1.1f, 0.5f, itemMovingSpeed);
}

void FairFindController::OnSearchEnded() {
  Mirel::AdsManager::HideSmallBanner();
  MoveCamera(Camera::Main().Self().Get<CameraHelper>().StartSize(), kSkyCameraY).OnComplete([this] { ShowPopUp(); });
}
