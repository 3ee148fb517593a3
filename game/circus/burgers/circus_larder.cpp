/*
 * Tells which ingredient a source stands for, and lends out the loose parts. A part in use is one
 * that has left `foodPartsParent`: taking it reparents it, returning it puts it back, and no other
 * record is kept.
 */
#include "game/circus/burgers/circus_larder.h"

#include "engine/engine.h"

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutDelay = 0.1f;
constexpr float kFadeOutSeconds = 0.25f;

}  // namespace

void CircusLarder::ListFields(Fields& fields) { fields.Required("foodPartsParent", _foodPartsParent); }

std::optional<CircusSorterIngridient> CircusLarder::IngridientAt(const Object& object,
                                                                 const CircusSorterOrder& order) const {
  if (!object.IsWithin(Self()) || !Text::Contains(object.Name(), EnumWord(order.foodType))) return std::nullopt;
  return CircusSorterOrder::AsIngridient(object.Name());
}

Object& CircusLarder::GetOrderIngridient(CircusSorterIngridient ingridient, const CircusSorterOrder& order) const {
  for (const Handle<Object>& source : Self().Children()) {
    // An object that is no source for this dish gives an empty optional, which equals no
    // ingredient.
    if (IngridientAt(*source, order) == ingridient) return *source;
  }
  throw std::logic_error("Ingridient not recognized.");
}

Handle<Object> CircusLarder::GetDraggableFoodPart(std::string_view name, int spriteOrder) {
  const Handle<Object> part = _foodPartsParent->FindChild(name);
  if (!part) return {};
  // After a refusal it may still be flying home, unseen.
  Tweens::KillOn(*part);
  // Outside its switched-off parent the part can be seen, and a second request for its name finds
  // nothing.
  part->SetParent({});
  part->SetPosition(Pointer::WorldPosition());
  part->Get<Sprite>().SetOrder(spriteOrder);
  part->Get<Sprite>().SetAlpha(0);
  FadeTo(part->Get<Sprite>(), 1, kFadeInSeconds);
  return part;
}

void CircusLarder::ReturnDraggableFoodPart(Object& part) {
  Sprite& sprite = part.Get<Sprite>();
  Tweens::KillOn(sprite);
  FadeTo(sprite, 0, kFadeOutSeconds).Delay(kFadeOutDelay).OnComplete([this, &part] {
    // Only now, 0.35 seconds after the call, can the part be given out again.
    part.SetParent(_foodPartsParent);
  });
}
