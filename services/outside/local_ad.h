#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "services/outside/mediation_settings.h"

class Button;
class Image;
class Label;
class Pressable;

namespace Mirel::ADS {

// The stand-in's banner or full-screen card. It counts real time, and opens no link.
// Fields: `headline`, `text`, `poster` (what can be clicked); for a card `close`, `closesAfter` seconds (0: never),
// `progress` (an Image whose parent shows during a video) and `videoSeconds` (5).
class LocalAd : public Component {
 public:
  Event<> Clicked;
  // The close button was clicked, or its time is up.
  Event<> Dismissed;

  // A text that the content lacks stays as the template has it.
  void Advertise(const HouseAdContent& content);
  void PlayVideo(Callback<> onCompleted);
  void Remove();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<Label> _headline;
  Handle<Label> _text;
  Handle<Pressable> _poster;
  Handle<Button> _close;
  Handle<Image> _progress;
  float _closesAfter = 0;
  float _videoSeconds = 5;
  float _age = 0;
  Callback<> _onCompleted;
};

}  // namespace Mirel::ADS
