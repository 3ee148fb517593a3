#pragma once

#include "engine/draw/camera.h"

// Zooms its object's camera in a little on very wide screens, and remembers the size for games to return to.
class CameraHelper : public Component {
 public:
  float StartSize() const { return _startSize; }
  void SetStartSize(float size) { _startSize = size; }
  void SetStartSizeToCam() { GetCamera().SetSize(_startSize); }
  Camera& GetCamera() const;

 private:
  void OnCreate() override;

  float _startSize = 0;
};
