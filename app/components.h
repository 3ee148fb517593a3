#pragma once

#include "engine/content/registry.h"

// The components that content files can name, floor by floor.
void RegisterFramework(Registry& registry);
void RegisterServices(Registry& registry);
void RegisterCore(Registry& registry);
void RegisterCafe(Registry& registry);
void RegisterForest(Registry& registry);
void RegisterFair(Registry& registry);
void RegisterBeach(Registry& registry);
void RegisterCircus(Registry& registry);
