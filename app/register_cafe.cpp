/*
 * Makes the cafe's components known to the registry, so that content files can name them. The
 * calls are grouped by activity: what the whole cafe shares, the pizza kitchen, the feeding game
 * and the lost things. Add takes a type and no other argument, so whatever the registry needs to
 * know has to come from the class itself.
 */
#include "app/components.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/feeding/animal_feeding_behavior.h"
#include "game/cafe/feeding/clients_feeding_controller.h"
#include "game/cafe/feeding/feeding_clients_spawner.h"
#include "game/cafe/feeding/feeding_machine.h"
#include "game/cafe/feeding/feeding_product.h"
#include "game/cafe/feeding/feeding_wish.h"
#include "game/cafe/feeding/salver.h"
#include "game/cafe/go_to_scene_button_extention.h"
#include "game/cafe/lost_things/cafe_find_controller.h"
#include "game/cafe/pizza/cafe_sorter_controller.h"
#include "game/cafe/pizza/cafe_sorter_spawner.h"
#include "game/cafe/pizza/cooker_controller.h"
#include "game/cafe/pizza/cooking_pizza_controller.h"
#include "game/cafe/pizza/dough_roller.h"
#include "game/cafe/pizza/kitchen_hints.h"
#include "game/cafe/pizza/mask_camera.h"
#include "game/cafe/pizza/pizza_menu.h"
#include "game/cafe/tutorial_controller.h"

void RegisterCafe(Registry& registry) {
  registry.Add<Fendrel::Settings::CafeSetting>();
  registry.Add<Fendrel::Tutorials::TutorialController>();
  // This class and MaskCamera are outside the Fendrel namespaces that the rest of the cafe uses.
  // The spelling is the class's own and has to be kept.
  registry.Add<GoToSceneButtonExtention>();

  registry.Add<Fendrel::Controllers::CafeSorterController>();
  registry.Add<Fendrel::Spawners::CafeSorterSpawner>();
  // AnimalCafeSorterBehavior has no header of its own name above; it comes in with one of the
  // others.
  registry.Add<Fendrel::Objects::AnimalCafeSorterBehavior>();
  registry.Add<Fendrel::Controllers::CookerController>();
  registry.Add<Fendrel::Controllers::CookingPizzaController>();
  registry.Add<Fendrel::Controllers::DoughRoller>();
  registry.Add<Fendrel::Controllers::KitchenHints>();
  registry.Add<Fendrel::Controllers::PizzaMenu>();
  registry.Add<MaskCamera>();

  // The feeding game, from the headers under cafe/feeding.
  registry.Add<Fendrel::Controllers::ClientsFeedingController>();
  registry.Add<Fendrel::Objects::AnimalFeedingBehavior>();
  registry.Add<Fendrel::Objects::FeedingMachine>();
  registry.Add<Fendrel::Objects::FeedingProduct>();
  registry.Add<Fendrel::Objects::FeedingWish>();
  registry.Add<Fendrel::Objects::Salver>();
  registry.Add<Fendrel::Spawners::FeedingClientsSpawner>();

  registry.Add<Fendrel::Controllers::CafeFindController>();
  // This and the two types below have no headers of their own names either, so an include that
  // looks unrelated may be what declares them.
  registry.Add<Fendrel::Objects::AnimalCafeFindBehavior>();
  registry.Add<Fendrel::Objects::LostThingsWish>();
  registry.Add<Fendrel::Spawners::CafeFindClientsSpawner>();
}
