/*
 * Registers the components that are not tied to one place of the game: camera and layout helpers,
 * the map, the menu, the heads-up display, the jukebox and the background crowd.
 * RegisterComponents calls it after the framework and the services and before the places, all on
 * one registry. The calls do not follow the order of the includes, so check the whole list before
 * adding a type.
 */
#include "app/components.h"
#include "game/core/camera/camera_helper.h"
#include "game/core/camera/camera_width_keeper.h"
#include "game/core/camera/dont_destroyable.h"
#include "game/core/camera/rect_transform_aligner.h"
#include "game/core/camera/wide_screen_only.h"
#include "game/core/crowd/background_mug.h"
#include "game/core/crowd/passers_by.h"
#include "game/core/crowd/sorter_bg_customer.h"
#include "game/core/crowd/sorter_bg_customers_controller.h"
#include "game/core/customers/thought_cloud.h"
#include "game/core/helpers/effect_handler.h"
#include "game/core/helpers/sprite_order_and_layer_controller.h"
#include "game/core/hud/back_button_controller.h"
#include "game/core/hud/coin.h"
#include "game/core/hud/helper_controller.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/jukebox/jukebox_buttons_controller.h"
#include "game/core/jukebox/jukebox_controller.h"
#include "game/core/jukebox/jukebox_scroll.h"
#include "game/core/map/level_selection_controller.h"
#include "game/core/map/location.h"
#include "game/core/map/star.h"
#include "game/core/menu/main_menu_scene_controller.h"
#include "game/core/painting/painting_alpha.h"
#include "game/core/tutorial/finger.h"

void RegisterCore(Registry& registry) {
  registry.Add<CameraHelper>();
  registry.Add<DontDestroyable>();
  registry.Add<PaintingAlpha>();
  registry.Add<RectTransformAligner>();
  registry.Add<EffectHandler>();
  registry.Add<ThoughtCloud>();
  registry.Add<SpriteOrderAndLayerController>();
  // The one type here that is in a namespace; the others are global.
  registry.Add<Mirel_Tutorials::Finger>();
  registry.Add<CameraWidthKeeper>();
  registry.Add<WideScreenOnly>();
  registry.Add<LevelSelectionController>();
  registry.Add<Location>();
  registry.Add<MainMenuSceneController>();
  registry.Add<Star>();
  registry.Add<BackButtonController>();
  registry.Add<Coin>();
  registry.Add<HelperController>();
  registry.Add<JukeboxButtonsController>();
  registry.Add<JukeboxController>();
  registry.Add<JukeboxScroll>();
  // CoinsController and AgeController, which StartGame asks for preference rules, are not added as
  // components here.
  registry.Add<MoneyController>();
  // Registered for content, and also used directly by StartGame's code, which passes its static
  // members to the rating offer. A change to those members therefore reaches beyond the scenes.
  registry.Add<PopUpController>();
  registry.Add<TimeController>();
  registry.Add<BackgroundMug>();
  registry.Add<PassersBy>();
  registry.Add<SorterBgCustomer>();
  registry.Add<SorterBgCustomersController>();
}
