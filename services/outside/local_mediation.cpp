/*
 * Hands out one advertising manager per configured id and keeps the clock that spaces
 * interstitials. On a mobile platform Start creates or finds a LocalMediator; elsewhere it returns
 * the shared idle one. The managers refer back to this object for the settings and the interval,
 * so it has to outlive them, which owning them ensures.
 */
#include "services/outside/local_mediation.h"

#include <nlohmann/json.hpp>

#include "engine/system/application.h"
#include "services/outside/call_journal.h"
#include "services/service_settings.h"

namespace Mirel::ADS {

std::unique_ptr<Mediation> Mediation::MakeStandIn() { return std::make_unique<LocalMediation>(); }

MediationSettings& LocalMediation::Settings() { return ServiceSettings::Current().mediation; }

void LocalMediation::RestartInterstitialInterval() { _intervalStart = Frame::Now(Clock::Real); }

// Restarted at second 100 with an interval of 30, this holds from second 130 on. Before the first
// restart it counts from 0.
bool LocalMediation::HasIntervalPassed() {
  return Frame::Now(Clock::Real) - _intervalStart >= static_cast<float>(Settings().interstitial_interval);
}

Mediator& LocalMediation::Start(int idIndex, AdTypeFlags enabledKinds) {
  // Comes before the range check, so on the desktop no index throws.
  if (!Application::IsMobile()) return _desktop;
  const MediationSettings& settings = Settings();
  if (idIndex < 0 || idIndex >= std::ssize(settings.manager_ids))
    throw std::out_of_range("There is no such manager id");

  const std::string& id = settings.manager_ids[idIndex];
  // Builds a manager only for a new id; for a known one `enabledKinds` is ignored. References into
  // a std::map stay valid as it grows, so those already handed out keep working.
  const auto [entry, isNew] = _mediators.try_emplace(id, *this, enabledKinds);
  if (isNew) {
    CallJournal::Record(LocalMediator::kService, "start",
                        {{"id", id},
                         {"kinds", static_cast<int>(enabledKinds)},
                         {"consent", EnumName(settings.consent)},
                         {"opt_out_of_sale", settings.ccpa_opt_out_of_sale}});
  }
  return entry->second;
}

void LocalMediation::CheckIntegration() {
  CallJournal::Record(LocalMediator::kService, "check_integration", nlohmann::ordered_json::array());
}

}  // namespace Mirel::ADS
