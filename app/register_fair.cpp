/*
 * Registers the fair's components in two groups, the cake stall with the finder first and the
 * candy stall second. Each group is in alphabetical order, which makes a missing or doubled line
 * easy to spot. Add gets only the type, so the header above and the line below are all that a new
 * component needs here.
 */
#include "app/components.h"
#include "game/fair/cakes/cake_layer_view.h"
#include "game/fair/cakes/cake_pantry.h"
#include "game/fair/cakes/cake_print_menu.h"
#include "game/fair/cakes/cake_recipe_card.h"
#include "game/fair/cakes/cake_stand.h"
#include "game/fair/cakes/fair_sorter_controller.h"
#include "game/fair/cakes/fair_sorter_cooking_remade_controller.h"
#include "game/fair/cakes/fair_sorter_customer.h"
#include "game/fair/candy/candies_button.h"
#include "game/fair/candy/fair_feeding_client.h"
#include "game/fair/candy/fair_feeding_controller.h"
#include "game/fair/candy/fair_feeding_spawner.h"
#include "game/fair/candy/fair_feeding_tray.h"
#include "game/fair/candy/lollipop_button.h"
#include "game/fair/candy/random_clients_spawner.h"
#include "game/fair/candy/sweet_row.h"
#include "game/fair/candy/sweets_display.h"
#include "game/fair/finder/fair_find_controller.h"

void RegisterFair(Registry& registry) {
  registry.Add<CakeLayerView>();
  registry.Add<CakePantry>();
  registry.Add<CakePrintMenu>();
  registry.Add<CakeRecipeCard>();
  registry.Add<CakeStand>();
  // The finder has this one component, and it stands among the cakes only because of the
  // alphabetical order.
  registry.Add<FairFindController>();
  registry.Add<FairSorterController>();
  registry.Add<FairSorterCookingRemadeController>();
  registry.Add<FairSorterCustomer>();

  // The candy stall, from the headers under fair/candy.
  registry.Add<CandiesButton>();
  registry.Add<FairFeedingClient>();
  registry.Add<FairFeedingController>();
  registry.Add<FairFeedingSpawner>();
  registry.Add<FairFeedingTray>();
  registry.Add<LollipopButton>();
  registry.Add<RandomClientsSpawner>();
  registry.Add<SweetRow>();
  registry.Add<SweetsDisplay>();
}
