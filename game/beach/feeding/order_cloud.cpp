#include "game/beach/feeding/order_cloud.h"

#include "engine/content/fields.h"
#include "engine/draw/sprite.h"

namespace {

constexpr float kShrunkenScale = 1.f / 3;
constexpr float kSwellSeconds = 0.25f;

struct PuffExit {
  float fadeSeconds;
  float shrinkSeconds;
};
// The main puff first.
constexpr PuffExit kPuffExits[] = {{0.35f, 0.3f}, {0.18f, 0.18f}, {0.1f, 0.1f}};
constexpr int kPuffCount = std::size(kPuffExits);

}  // namespace

void OrderCloud::ListFields(Fields& fields) {
  fields.Required("cloud", _cloud);
  fields.Required("food", _food);
  fields.Required("spacing", _spacing);
}

std::vector<std::string> OrderCloud::Menu() const {
  std::vector<std::string> menu;
  for (const Handle<Object>& icon : _food->Children()) menu.push_back(icon->Name());
  return menu;
}

void OrderCloud::Show(const std::vector<std::string>& order) {
  Clear();
  ShowCloud();
  ShowFood(order);
}

void OrderCloud::Hide() {
  After(1, Clock::Real, [this] { HideFood(); });
  After(1.2f, Clock::Real, [this] { HideCloud(); });
}

void OrderCloud::Clear() {
  KillTweens();
  _cloud->SetOn(false);
  for (const Handle<Object>& icon : _food->Children()) icon->SetOn(false);
}

void OrderCloud::ShowCloud() {
  _cloud->SetOn(true);
  Sequence swelling = StartSequence();
  for (int index = kPuffCount - 1; index >= 0; --index) {
    Sprite& puff = _cloud->Child(index).Get<Sprite>();
    puff.SetAlpha(0);
    puff.Self().SetScale(kShrunkenScale);
    swelling.Then(FadeTo(puff, 1, kSwellSeconds)).With(ScaleTo(puff, 1, kSwellSeconds));
  }
}

void OrderCloud::ShowFood(const std::vector<std::string>& order) {
  float x = -_spacing * static_cast<float>(order.size() - 1) / 2;
  for (const std::string& name : order) {
    Sprite& icon = _food->Child(name).Get<Sprite>();
    icon.Self().SetLocalX(x);
    icon.Self().SetOn(true);
    icon.SetAlpha(0);
    FadeTo(icon, 1, 1).Ease(Ease::InQuint);
    x += _spacing;
  }
}

void OrderCloud::HideCloud() {
  Sequence shrinking = StartSequence();
  for (int index = 0; index < kPuffCount; ++index) {
    Sprite& puff = _cloud->Child(index).Get<Sprite>();
    shrinking.Then(FadeTo(puff, 0, kPuffExits[index].fadeSeconds))
        .With(ScaleTo(puff, kShrunkenScale, kPuffExits[index].shrinkSeconds));
  }
}

void OrderCloud::HideFood() {
  for (const Handle<Sprite>& icon : _food->AllInTree<Sprite>()) FadeTo(*icon, 0, 0.25f);
}
