#pragma once

#include "engine/scene/component.h"

class TextField;

namespace Mirel {

// Asks for the access code, as often as anyone cares to try.
class AccessWindow : public Component {
 public:
  using Success = std::function<void(const std::string& backToSceneName)>;

  // On a canvas of its own, which goes when the code has matched. An empty code matches nothing.
  static void Open(std::string password, Success onMatch, std::string backToSceneName);

 private:
  void Build();
  void CheckValidPassword(const std::string& content);
  void DestroyWindow();
  void LoadFirstScene();

  Handle<TextField> passwordInput;
  std::string targetValue;
  Success OnSuccses;
  std::string succsesArg;
};

}  // namespace Mirel
