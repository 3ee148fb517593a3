#include "app/components.h"
#include "game/fair/cakes/cake_layer_view.h"
#include "game/fair/cakes/cake_pantry.h"
#include "game/fair/cakes/cake_print_menu.h"
#include "game/fair/cakes/cake_recipe_card.h"
#include "game/fair/cakes/cake_stand.h"
#include "game/fair/cakes/fair_sorter_controller.h"
#include "game/fair/cakes/fair_sorter_cooking_remade_controller.h"
#include "game/fair/cakes/fair_sorter_customer.h"

void RegisterFair(Registry& registry) {
  registry.Add<CakeLayerView>();
  registry.Add<CakePantry>();
  registry.Add<CakePrintMenu>();
  registry.Add<CakeRecipeCard>();
  registry.Add<CakeStand>();
  registry.Add<FairSorterController>();
  registry.Add<FairSorterCookingRemadeController>();
  registry.Add<FairSorterCustomer>();
}
