#pragma once

#include <string>
#include <vector>

#include "framework/outreach/ads_interop.h"
#include "services/outside/ad_types.h"

class Fields;

namespace Mirel::ADS {

BOOST_DEFINE_ENUM_CLASS(Consent, Undefined, Accepted, Denied)

// The mediation service's own record.
struct MediationSettings {
  void ListFields(Fields& fields);
  AdTypeFlags AllowedKinds() const;

  std::vector<std::string> manager_ids{"local"};
  std::vector<AdKind> allowed_kinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
  // Seconds.
  int interstitial_interval = 30;
  int banner_refresh_interval = 30;
  std::string audience = "Children";
  std::string loading_mode = "Local";
  bool test_ad_mode = false;
  bool debug_mode = false;

  // The game sets these; no file does.
  bool events_on_main_thread = false;
  bool analytics_collection = false;
  bool interstitials_for_cheaper_videos = false;
  Consent consent = Consent::Undefined;
  bool ccpa_opt_out_of_sale = false;
  bool muted_sounds = false;
};

// The maker's own advertisement, which the service may show in place of a network's.
struct HouseAdContent {
  void ListFields(Fields& fields);
  bool operator==(const HouseAdContent&) const = default;

  std::string headline;
  std::string adText;
  std::string destinationURL;
  std::string imageURL;
  std::string iconURL;
};

}  // namespace Mirel::ADS
