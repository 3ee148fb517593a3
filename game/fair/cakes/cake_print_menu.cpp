#include "game/fair/cakes/cake_print_menu.h"

#include "engine/draw/sprite.h"

void CakePrintMenu::ListFields(Fields& fields) {
  fields.Required("printsBg", _printsBg);
  fields.Optional("activeBgColor", _activeBgColor);
  fields.Optional("inactiveBgColor", _inactiveBgColor);
  fields.Optional("dropFadeTime", _dropFadeTime);
  fields.Optional("jumpFadeTime", _jumpFadeTime);
  fields.Optional("drop", _drop);
  fields.Optional("jump", _jump);
}

void CakePrintMenu::OnCreate() {
  _printsBg->SetTint(_inactiveBgColor);
  _printsBg->Self().SetOn(false);
  Self().SetLocalPosition(_jump.to);
}

void CakePrintMenu::Show(Action onArrival) {
  _printsBg->Self().SetOn(true);
  ColorTo(*_printsBg, _activeBgColor, _dropFadeTime);
  _drop.Play(*this).OnComplete(std::move(onArrival));
}

void CakePrintMenu::Hide() {
  KillTweens();
  ColorTo(*_printsBg, _inactiveBgColor, _jumpFadeTime).OnComplete([this] { _printsBg->Self().SetOn(false); });
  _jump.Play(*this);
}
