/*
 * Fades the note's own image in and out, and leaves the food on it to the picture on its
 * "Barbecue" child.
 */
#include "game/forest/barbecue/order_sticker.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void BarbecueOrderSticker::ShowFood(const BarbecueOrder& order) {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  FadeTo(Self().Get<Image>(), 1, kFadeSeconds);
  FadeTo(Self().Child("skewer").Get<Sprite>(), 1, kFadeSeconds);
  // Both stay below 1, so that there is room for ShowIngredient to bring an entry from 0.65 to
  // full.
  Picture().ShowFood(order, {.skewerAlpha = 0.75f, .foodAlpha = 0.65f});
}

void BarbecueOrderSticker::HideFood() {
  FadeTo(Self().Get<Image>(), 0, kFadeSeconds);
  Picture().HideFood();
}

// The x goes to 0 as well, measured from the parent.
void BarbecueOrderSticker::SlideTo(float height) { MoveLocalTo(Self(), {0, height}, kSlideSeconds); }

BarbecueOrderPicture& BarbecueOrderSticker::Picture() const {
  return Self().Child("Barbecue").Get<BarbecueOrderPicture>();
}
