/*
 * Guards a row of buttons with a phase: Open takes touches, Closed covers both an idle row and a
 * sweet in flight, and Landed means that the sweet is on the tray. Each change of phase also sets
 * the colliders, so a chosen row takes no second touch.
 */
#include "game/fair/candy/sweet_row.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/object.h"
#include "engine/touch/collider.h"
#include "game/fair/candy/sweet_button.h"

SweetButton& SweetRow::ButtonFor(const std::string& word) const {
  for (const Handle<SweetButton>& button : Self().AllInTree<SweetButton>()) {
    if (button->Word() == word) return *button;
  }
  throw std::out_of_range(Self().Path() + " has no button for " + word);
}

void SweetRow::Choose(SweetButton& button, FairFeedingTray& tray, Action onLanded) {
  Enter(Phase::Closed);
  button.MoveToTray(tray).OnComplete([this, onLanded = std::move(onLanded)] {
    Enter(Phase::Landed);
    onLanded();
  });
}

void SweetRow::SetActiveSelection(bool active) {
  Enter(active ? Phase::Open : Phase::Closed);
  if (active) return;
  // The row does not remember which button was chosen, so each one is put back.
  for (const Handle<SweetButton>& button : Self().AllInTree<SweetButton>()) button->PutBack();
}

void SweetRow::Enter(Phase phase) {
  _phase = phase;
  for (const Handle<Collider>& collider : Self().AllInTree<Collider>()) collider->SetEnabled(IsOpen());
}
