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

void RegisterCircus(Registry& registry) {
  registry.Add<CircusBaloonFanElement>();

  registry.Add<CircusSorterController>();
  registry.Add<CircusCustomer>();
  registry.Add<CircusFoodPicture>();
  registry.Add<CicrusSorterCookingController>();
  registry.Add<CircusRecipe>();
  registry.Add<CircusSorterTab>();
  registry.Add<CircusDish>();
  registry.Add<CircusSauceBar>();
  registry.Add<CircusLarder>();
}
