#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/object.h"
#include "engine/touch/input.h"
#include "tools/headless/recorder.h"

class Renderer;

// The game's content, and the tests' own.
ContentRoot GameContent();
ContentRoot TestContent();

// Runs the engine without a window or a sound device, at exactly 60 frames a second. It draws only for a shot.
// Positions are the engine's screen pixels, from the bottom left; tools/headless/screen.h finds an object's.
class HeadlessRun {
 public:
  static constexpr int kFramesASecond = 60;
  static constexpr float kFrameSeconds = 1.f / kFramesASecond;

  HeadlessRun();
  virtual ~HeadlessRun();

  // Quits a run that is under way, as the player would, and starts one with `options`. No frame has run yet.
  void Start();
  void Quit();
  bool IsRunning() const { return _runtime != nullptr; }

  void Step(int frames = 1);
  void Wait(float seconds);
  // Runs frames until `holds`, and returns false if `limit` seconds pass first.
  bool WaitUntil(const std::function<bool()>& holds, float limit = 30);
  // The seconds that this run has lasted.
  float Time() const;

  // Each of these is one event and then one frame.
  void Down(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Up(int finger = 0);
  void PressKey(Key key);
  void Type(std::string_view text);
  void SetInBackground(bool background);

  // Down and up. An object, also one named as for World::Get, is tapped in the middle of its touch area.
  void Tap(Vec2 point);
  void Tap(const Object& object);
  void Tap(std::string_view path);
  // Moves the finger that is down at an even pace.
  void Slide(Vec2 to, float seconds);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

  void SaveShot(const std::filesystem::path& file);

  // What has happened since the last TakeEvents, also in earlier runs.
  std::vector<Happening> Events() const { return _recorder.All(); }
  std::vector<Happening> TakeEvents() { return _recorder.Take(); }
  // Of those: the names of the sounds, the log lines, and "service.call" for each outside call.
  std::vector<std::string> Sounds() const { return Texts(Happening::Kind::Sound); }
  std::vector<std::string> LogLines() const { return Texts(Happening::Kind::Log); }
  std::vector<std::string> OutsideCalls() const { return Texts(Happening::Kind::Outside); }

  // For the next Start: at first the game's content, an English device and no network.
  RuntimeOptions options;

 protected:
  virtual std::unique_ptr<Runtime> Launch(RuntimeOptions observed);
  virtual void RunFrame();

 private:
  std::vector<std::string> Texts(Happening::Kind kind) const;

  Recorder _recorder;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<Runtime> _runtime;
  int _frames = 0;
  Vec2 _lastTouch{};
};
