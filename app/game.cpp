#include "app/game.h"

#include "app/components.h"
#include "engine/scene/world.h"

void RegisterComponents(Registry& registry) {
  RegisterFramework(registry);
  RegisterServices(registry);
  RegisterCore(registry);
  RegisterCafe(registry);
  RegisterForest(registry);
  RegisterFair(registry);
  RegisterBeach(registry);
  RegisterCircus(registry);
}

std::unique_ptr<Runtime> StartGame(RuntimeOptions options, std::string_view scene) {
  RegisterComponents(options.components);
  auto runtime = std::make_unique<Runtime>(std::move(options));
  World::LoadNow(scene);
  return runtime;
}
