/*
 * Lays out the icons of an order in a row inside a thought cloud, and fades them in and out. Icons
 * are found by name, so the names given to Show should come from Menu.
 */
#include "game/beach/feeding/order_cloud.h"

#include "engine/content/fields.h"
#include "engine/draw/sprite.h"
#include "game/core/customers/thought_cloud.h"

namespace {

constexpr float kPuffSeconds = 0.25f;
constexpr float kIconAppearSeconds = 1;
constexpr float kIconLingerSeconds = 1;
constexpr float kIconFadeSeconds = 0.25f;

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
  _cloud->Show(kPuffSeconds);
  ShowFood(order);
}

void OrderCloud::Hide() {
  // The faded icons stay switched on, though invisible, until Clear.
  After(kIconLingerSeconds, Clock::Real, [this] { HideFood(); });
  _cloud->Hide(Clock::Real);
}

void OrderCloud::Clear() {
  // Also drops a HideFood that is still pending, which would otherwise fade the icons of the next
  // order.
  KillTweens();
  for (const Handle<Object>& icon : _food->Children()) icon->SetOn(false);
}

void OrderCloud::ShowFood(const std::vector<std::string>& order) {
  // Centres the row on zero: three icons with a spacing of 2 stand at -2, 0 and 2, and a single
  // one at 0.
  float x = -_spacing * static_cast<float>(order.size() - 1) / 2;
  for (const std::string& name : order) {
    Sprite& icon = _food->Child(name).Get<Sprite>();
    icon.Self().SetLocalX(x);
    icon.Self().SetOn(true);
    icon.SetAlpha(0);
    FadeTo(icon, 1, kIconAppearSeconds).Ease(Ease::InQuint);
    x += _spacing;
  }
}

void OrderCloud::HideFood() {
  for (const Handle<Sprite>& icon : _food->AllInTree<Sprite>()) FadeTo(*icon, 0, kIconFadeSeconds);
}
