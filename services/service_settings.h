#pragma once

#include <string>

#include "services/outside/mediation_settings.h"

namespace Mirel {

// The resource "ServiceSettings"; docs/services.md tells what each setting does.
struct ServiceSettings {
  // Loaded on first use.
  static ServiceSettings& Current();

  void ListFields(Fields& fields);

  ADS::MediationSettings mediation;

  // The house advertisement until a store has told of a game.
  ADS::HouseAdContent android_house_ad;
  ADS::HouseAdContent ios_house_ad;
  // With its scheme, and no "/" at the end.
  std::string ios_lookup_host;
  // A game's own host at the link service is the prefix, its store id and the domain.
  std::string link_host_prefix;
  std::string link_host_domain;

  // The developer menu's access code. While it is empty, the menu cannot be opened.
  std::string passValue;
};

}  // namespace Mirel
