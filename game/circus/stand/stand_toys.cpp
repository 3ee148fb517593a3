/*
 * Turns the big wheel frame by frame, and recolours the throat's sprite at a tap.
 */
#include "game/circus/stand/stand_toys.h"

#include "engine/engine.h"

namespace {

constexpr float kWheelDegreesASecond = 10;
constexpr float kColorChangeTime = 0.5f;

}  // namespace

void StandBigWheel::MoveWheel() {
  if (!_isMovingWheel) return;
  Self().SetLocalTurn(Self().LocalTurn() + kWheelDegreesASecond * Frame::Delta());
  // Done after the wheel's own turn, which tilts the cabins with it.
  for (const Handle<Object>& cabin : Self().Child("Cabins").Children()) cabin->SetTurn(0);
}

void ClownsThroat::ListFields(Fields& fields) { fields.Required("colors", _colors); }

void ClownsThroat::OnPress() { ColorTo(Self().Get<Sprite>(), _throatColors.Get(), kColorChangeTime); }
