/*
 * Registers what the circus's content can name: the shared fan element, then the finder, the
 * burger kitchen and the food stand, one group each. The groups are for the reader only, since all
 * calls go to the same registry with nothing but a type. A component left out here is not among
 * those that circus content can use.
 */
#include "app/components.h"
#include "game/circus/burgers/cicrus_sorter_cooking_controller.h"
#include "game/circus/burgers/circus_customer.h"
#include "game/circus/burgers/circus_dish.h"
#include "game/circus/burgers/circus_food_picture.h"
#include "game/circus/burgers/circus_larder.h"
#include "game/circus/burgers/circus_recipe.h"
#include "game/circus/burgers/circus_sauce_bar.h"
#include "game/circus/burgers/circus_sorter_controller.h"
#include "game/circus/circus_baloon_fan_element.h"
#include "game/circus/finder/circus_bin.h"
#include "game/circus/finder/circus_find_controller.h"
#include "game/circus/stand/circus_feeding_controller.h"
#include "game/circus/stand/circus_feeding_customer.h"
#include "game/circus/stand/circus_feeding_popcorn_package.h"
#include "game/circus/stand/circus_feeding_sugar_package.h"
#include "game/circus/stand/circus_feeding_tray.h"
#include "game/circus/stand/cotton_candy_maker.h"
#include "game/circus/stand/popcorn_machine.h"
#include "game/circus/stand/stand_bar.h"
#include "game/circus/stand/stand_order_cloud.h"
#include "game/circus/stand/stand_toys.h"

void RegisterCircus(Registry& registry) {
  registry.Add<CircusBaloonFanElement>();

  registry.Add<CircusFindController>();
  registry.Add<CircusBin>();

  registry.Add<CircusSorterController>();
  registry.Add<CircusCustomer>();
  registry.Add<CircusFoodPicture>();
  // "Cicrus" is how both the class and its header are spelled, so a search for "Circus" misses
  // them.
  registry.Add<CicrusSorterCookingController>();
  registry.Add<CircusRecipe>();
  // CircusSorterTab is declared in a header that is named for something else.
  registry.Add<CircusSorterTab>();
  registry.Add<CircusDish>();
  registry.Add<CircusSauceBar>();
  registry.Add<CircusLarder>();

  // The food stand, from the headers under circus/stand.
  registry.Add<CircusFeedingController>();
  registry.Add<CircusFeedingCustomer>();
  registry.Add<CircusFeedingPopcornPackage>();
  registry.Add<CircusFeedingSugarPackage>();
  registry.Add<CircusFeedingTray>();
  registry.Add<CottonCandyMaker>();
  registry.Add<PopcornMachine>();
  registry.Add<StandBar>();
  registry.Add<StandOrderCloud>();
  // StandBigWheel and ClownsThroat have no headers of their own names. Dropping an include above
  // because its name is not used below can therefore take a registered type away.
  registry.Add<StandBigWheel>();
  registry.Add<ClownsThroat>();
}
