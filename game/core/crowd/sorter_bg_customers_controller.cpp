/*
 * Lays all the tables in OnCreate and fills their seats in OnStart. That order matters, because a
 * table hands out its chosen food and drink only after InitMugTray. Each seat gets a customer from
 * the random list, with a start delay that grows from seat to seat.
 */
#include "game/core/crowd/sorter_bg_customers_controller.h"

#include "engine/engine.h"
#include "game/core/crowd/background_mug.h"
#include "game/core/crowd/sorter_bg_customer.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kMurmurVolume = 0.2f;

}  // namespace

void SorterBgCustomersController::ListFields(Fields& fields) {
  fields.Required("backgroundCustomers", _backgroundCustomers);
  fields.Required("backgroundMugs", _backgroundMugs);
}

void SorterBgCustomersController::OnCreate() {
  _randomBgCustomers = Extensions::RandomList<Handle<SorterBgCustomer>>(_backgroundCustomers);
  for (const Handle<BackgroundMug>& mug : _backgroundMugs) mug->InitMugTray();
}

void SorterBgCustomersController::OnStart() {
  AudioPlayer::Instance().Play("Tolpa v menu", 0, kMurmurVolume, true);
  PutBgCustomersOnMugs();
}

// They begin to move one after another.
void SorterBgCustomersController::PutBgCustomersOnMugs() {
  // Runs on across the tables: the first customer starts at 0, the second after 0.5 to 1 second,
  // the third after 1 to 2.
  float delay = 0;
  for (const Handle<BackgroundMug>& mug : _backgroundMugs) {
    while (!mug->IsAllMugPointsEmployed()) {
      Object& point = *mug->GetFreeMugPoint();
      _randomBgCustomers.Get()->SitDown(point, mug->GetFoodBasedOnPoint(point), mug->GetDrinkBasedOnPoint(point),
                                        delay);
      // Marking the seat is what moves the loop on; without it GetFreeMugPoint would return the
      // same seat for ever.
      BackgroundMug::EmployMugPoint(point);
      delay += Random::Float(0.5f, 1);
    }
  }
}
