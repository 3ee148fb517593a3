/*
 * Slides the menu of prints in and out while a veil behind it darkens and clears. OnCreate puts
 * both in their hidden state, from which Show starts.
 */
#include "game/fair/cakes/cake_print_menu.h"

#include <utility>

#include "engine/engine.h"

void CakePrintMenu::ListFields(Fields& fields) {
  fields.Required("printsBg", _printsBg);
  fields.Optional("printsOnCamPos", _printsOnCamPos);
  fields.Optional("dropTime", _dropTime);
  fields.Optional("dropEase", _dropEase);
  fields.Optional("activeBgColor", _activeBgColor);
  fields.Optional("dropFadeTime", _dropFadeTime);
  fields.Optional("printsOutPos", _printsOutPos);
  fields.Optional("jumpTime", _jumpTime);
  fields.Optional("jumpEase", _jumpEase);
  fields.Optional("inactiveBgColor", _inactiveBgColor);
  fields.Optional("jumpFadeTime", _jumpFadeTime);
}

void CakePrintMenu::OnCreate() {
  _printsBg->SetTint(_inactiveBgColor);
  _printsBg->Self().SetOn(false);
  Self().SetLocalPosition(_printsOutPos);
}

void CakePrintMenu::Show(Action onArrival) {
  // The veil is switched on before its colour changes, since OnCreate and Hide leave it off.
  _printsBg->Self().SetOn(true);
  ColorTo(*_printsBg, _activeBgColor, _dropFadeTime);
  MoveLocalTo(*this, _printsOnCamPos, _dropTime).Ease(_dropEase).OnComplete(std::move(onArrival));
}

// The veil goes off only when its fade ends: with the default times the prints are out after 0.7,
// and it stays on until 1.
void CakePrintMenu::Hide() {
  KillTweens();
  ColorTo(*_printsBg, _inactiveBgColor, _jumpFadeTime).OnComplete([this] { _printsBg->Self().SetOn(false); });
  MoveLocalTo(*this, _printsOutPos, _jumpTime).Ease(_jumpEase);
}
