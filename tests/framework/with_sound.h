#pragma once

#include "framework/audio/button_click_sound.h"
#include "framework/localization/localization_resources.h"
#include "tests/support/engine_test.h"

// A fixture in which sounds are found by name, so that buttons can click.
template <std::derived_from<EngineTest> Base>
class WithSound : public Base {
 protected:
  WithSound() { this->options.components.template Add<Mirel::ButtonClickSound>(); }

  std::unique_ptr<Runtime> Launch(RuntimeOptions observed) override {
    auto runtime = Base::Launch(std::move(observed));
    Mirel::Localization::InitLocalization();
    return runtime;
  }
};
