#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "engine/system/preferences.h"
#include "platform/files.h"
#include "tests/support/error_watch.h"
#include "tests/support/temporary_folder.h"
#include "tools/headless/headless_run.h"
#include "tools/headless/screen.h"

// What EngineTest and GameTest share. The test itself is the run: Step, Wait, Tap, Drag, Events and `options` are in
// tools/headless/headless_run.h. An error line that it does not expect fails it.
template <std::derived_from<HeadlessRun> Base>
class RunTest : public testing::Test, public Base {
 protected:
  RunTest() {
    this->options.dataFolder = _data.Path();
    this->options.log = [this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error) _errors.Saw(text);
    };
  }
  ~RunTest() override {
    this->Quit();
    _errors.Verify();
  }

  // By the end of the test, one or more error lines must have contained `part`.
  void ExpectError(std::string_view part) { _errors.Expect(part); }

  // Quits, and starts again with the same data folder.
  void Restart() { this->Start(); }
  // The same, but only what had been saved before the call survives.
  void KillAndRestart() {
    if (this->IsRunning()) Preferences::AwaitSave();
    const TemporaryFolder saved;
    std::filesystem::copy(DataFolder(), saved.Path(), std::filesystem::copy_options::recursive);
    ClearData();
    std::filesystem::copy(saved.Path(), DataFolder(), std::filesystem::copy_options::recursive);
    this->Start();
  }
  // Starts afresh, with this JSON object as the preferences.
  void StartWithPreferences(std::string_view json) {
    ClearData();
    platform::WriteFileSafely(DataFolder() / "preferences.json", json);
    this->Start();
  }

  // Adds or replaces a content file, such as "Yard.scene.yaml", from the next start on.
  void WriteContent(std::string_view path, std::string_view text) {
    if (std::filesystem::is_empty(_content.Path())) this->options.content.push_back({_content.Path(), {}});
    const std::filesystem::path file = _content.Path() / path;
    platform::WriteFileSafely(file, text);
  }

  const std::filesystem::path& DataFolder() const { return _data.Path(); }

 private:
  void ClearData() {
    this->Quit();
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directory(DataFolder());
  }

  TemporaryFolder _data;
  TemporaryFolder _content;
  ErrorWatch _errors;
};
