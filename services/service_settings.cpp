/*
 * Reads the service settings once into a shared record, and declares which fields the resource may
 * give and what form the access code must have.
 */
#include "services/service_settings.h"

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "framework/core/base/catched_exception.h"

namespace Mirel {
namespace {

constexpr std::size_t kCodeDigits = 4;

struct Loaded {
  Loaded() {
    Utils::Attempt("ServiceSettings", [this] {
      // With no such resource, or after a failed read, the settings keep their defaults, among
      // them an empty access code.
      settings = Resources::LoadRecord<ServiceSettings>("ServiceSettings").value_or(ServiceSettings{});
    });
  }

  ServiceSettings settings;
};

}  // namespace

ServiceSettings& ServiceSettings::Current() { return Runtime::State<Loaded>().settings; }

void ServiceSettings::ListFields(Fields& fields) {
  fields.Optional("mediation", mediation);
  fields.Optional("android_house_ad", android_house_ad);
  fields.Optional("ios_house_ad", ios_house_ad);
  fields.Optional("ios_lookup_host", ios_lookup_host);
  fields.Optional("link_host_prefix", link_host_prefix);
  fields.Optional("link_host_domain", link_host_domain);
  fields.Optional("passValue", passValue);
  // Compares characters instead of converting to a number, so leading zeros count: "0042" passes,
  // "42" and "+123" do not. It has to follow the reading of the field.
  const bool isCode = passValue.size() == kCodeDigits && passValue.find_first_not_of("0123456789") == std::string::npos;
  fields.Check(passValue.empty() || isCode, "passValue must be four digits, or empty");
}

}  // namespace Mirel
