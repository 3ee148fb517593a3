/*
 * Turns a package of sugar into a finished candy floss, in steps that build on each other. Spread
 * comes first; once its sugar has landed, StartCandy puts out a wand, and Wind then runs frame by
 * frame, from DragCandy or from OnUpdate. Enough winding empties the bowl and raises Finished,
 * while DropCandy gives up the wand and keeps the sugar. _sugarTaken tells whether sugar is taken,
 * and _draggalbeCandy whether a wand is out.
 */
#include "game/circus/stand/cotton_candy_maker.h"

#include <stdexcept>
#include <utility>

#include "engine/engine.h"
#include "game/circus/stand/circus_feeding_sugar_package.h"
#include "game/core/helpers/enum_word.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr char kHum[] = "vata";
constexpr char kStrands[] = "SugarParts";
constexpr float kHumFadeTime = 0.2f;

constexpr float kFadeTime = 0.5f;
constexpr float kDummyAlpha = 0.5f;
constexpr float kDummyPulseScale = 0.4f;
constexpr float kDummyPulseTime = 0.7f;

constexpr float kNeededDragSugarTime = 2.5f;
constexpr float kWandFlightTime = 1;
constexpr Vec2 kWandFromFinger{-0.6f, 0.5f};
// The width nears this without reaching it: after 2.5 s of winding at 60 frames a second it is
// about 0.49.
constexpr float kFullFluffScale = 0.5f;
// The shares of what is left that are made up in a second.
constexpr float kFollowingRate = 2.5f;
constexpr float kGrowingRate = 1.5f;

constexpr float kStrandsInterval = 0.08f;
constexpr float kShareOfStrandsShown = 0.3f;

}  // namespace

void CottonCandyMaker::ListFields(Fields& fields) {
  fields.Required("sugarPackages", _sugarPackages);
  fields.Required("sugarEndPosition", _sugarEndPosition);
  fields.Required("sugarInBowl", _sugarInBowl);
  fields.Required("cottonCandyDummy", _cottonCandyDummy);
  fields.Required("candy", _candy);
  fields.Required("wandStartPos", _wandStartPos);
}

void CottonCandyMaker::OnCreate() {
  ScaleTo(Dummy(), kDummyPulseScale, kDummyPulseTime).Ease(Ease::InQuart).Loops(kForever, Repeat::Yoyo);
}

void CottonCandyMaker::OnUpdate() {
  if (_windsItself) Wind();
}

// It may have hummed on after the scene change silenced everything.
void CottonCandyMaker::OnDestroy() {
  if (IsMakingCandy()) AudioPlayer::Instance().Stop(kHum);
}

void CottonCandyMaker::Spread(CircusFeedingSugarPackage& sugar) {
  _sugarTaken = sugar;
  sugar.PlaySpreadAnim(_sugarEndPosition->Position(), [this] {
    // Empty has cleared the sugar during the flight, so its landing must not make the bowl ready.
    if (!_sugarTaken) return;
    _sugarReady = true;
    ColorTo(*_sugarInBowl, _sugarTaken->Tint(), kFadeTime);
    ShowDummy(true);
  });
}

void CottonCandyMaker::Empty() {
  _sugarTaken = {};
  _sugarReady = false;
  FadeTo(*_sugarInBowl, 0, kFadeTime);
  ShowDummy(false);
}

// Needs sugar taken by Spread and not emptied since. Its type is copied because Wind empties the
// bowl, and so forgets the package, before it raises Finished.
void CottonCandyMaker::StartCandy() {
  _candyType = _sugarTaken->PackageColor();
  _draggalbeCandy = GetCottonCandyTransform(_candyType);
  _currentDragSugarTime = 0;
  for (const Handle<Sprite>& strand : _draggalbeCandy->Child(kStrands).AllInTree<Sprite>()) {
    strand->SetTint(_sugarTaken->Tint());
  }
}

Object& CottonCandyMaker::GetCottonCandyTransform(CircusFeedingSugar color) {
  const std::string word = EnumWord(color);
  if (!_candy->FindChild(word)) throw std::invalid_argument("Sugar Type not defined");
  Object& candy = Spawn(*_candy, _candy->Parent());
  candy.SetPosition(_wandStartPos->Position());
  candy.SetOn(true);
  _fluff = candy.Child(word);
  _fluff->SetOn(true);
  _fluff->SetScale({0, _fluff->Scale().y});
  return candy;
}

void CottonCandyMaker::StartCandyByItself(Vec2 point) {
  StartCandy();
  // OnUpdate winds from now on, so the flight of 1 s counts towards the 2.5 s.
  _windsItself = true;
  MoveTo(*_draggalbeCandy, point, kWandFlightTime);
}

void CottonCandyMaker::DragCandy(Vec2 finger) {
  // At 60 frames a second the wand makes up about 4% of the gap in a frame; the cap of 1 keeps a
  // frame longer than 0.4 s from overshooting.
  const float step = std::min(Frame::Delta() * kFollowingRate, 1.f);
  _draggalbeCandy->SetPosition(glm::mix(_draggalbeCandy->Position(), finger + kWandFromFinger, step));
  // Comes last, as it may finish the candy and clear _draggalbeCandy.
  Wind();
}

void CottonCandyMaker::DropCandy() {
  Object& candy = StopMaking();
  ShowDummy(_sugarReady);
  MoveTo(candy, _wandStartPos->Position(), kWandFlightTime).OnComplete([&candy] { candy.Destroy(); });
}

void CottonCandyMaker::Wind() {
  _currentDragSugarTime += Frame::Delta();
  if (_currentDragSugarTime >= kNeededDragSugarTime) {
    Empty();
    // StopMaking lets go of the wand before the listeners run, so they find the maker idle and its
    // bowl empty. The return matters, as the code below needs a wand.
    Finished.Raise(StopMaking(), _candyType);
    return;
  }
  const Vec2 size = _fluff->Scale();
  _fluff->SetScale({glm::mix(size.x, kFullFluffScale, std::min(Frame::Delta() * kGrowingRate, 1.f)), size.y});
  AudioPlayer::Instance().PlayIfNotPlaying(kHum, true);
  ShowDummy(false);
  AnimateCandyMaking();
}

void CottonCandyMaker::AnimateCandyMaking() {
  if (Frame::Now() < _nextTimeAnimPlayed) return;
  _nextTimeAnimPlayed = Frame::Now() + kStrandsInterval;

  Object& parts = _draggalbeCandy->Child(kStrands);
  parts.SetOn(true);
  std::vector<Handle<Object>> strands = parts.Children();
  Random::Shuffle(strands);
  int toShow = ToInt(static_cast<float>(strands.size()) * kShareOfStrandsShown);
  for (const Handle<Object>& strand : strands) strand->SetOn(toShow-- > 0);
}

void CottonCandyMaker::StopCandyAnimating() {
  AudioPlayer::Instance().Stop(kHum, kHumFadeTime);
  _draggalbeCandy->Child(kStrands).SetOn(false);
}

Object& CottonCandyMaker::StopMaking() {
  if (!IsMakingCandy()) throw std::logic_error("Missing candy.");
  // Must come before the exchange, since it hides the strands through _draggalbeCandy.
  StopCandyAnimating();
  _windsItself = false;
  return *std::exchange(_draggalbeCandy, {});
}

void CottonCandyMaker::ShowDummy(bool shown) {
  // Fades only on a change: Wind asks for this in frame after frame, and would otherwise keep
  // restarting the fade.
  if (std::exchange(_dummyEnabled, shown) != shown) FadeTo(*_cottonCandyDummy, shown ? kDummyAlpha : 0, kFadeTime);
}

Object& CottonCandyMaker::FindSugar(CircusFeedingSugar color) const {
  for (const Handle<CircusFeedingSugarPackage>& sugar : _sugarPackages) {
    if (sugar->PackageColor() == color) return sugar->Self();
  }
  throw std::out_of_range("there is no package of " + EnumName(color));
}

Object& CottonCandyMaker::Dummy() const { return _cottonCandyDummy->Self(); }
