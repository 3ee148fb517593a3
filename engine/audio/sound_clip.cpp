/*
 * Opens the Ogg file once to work out its length, as frames over rate.
 */
#include "engine/audio/sound_clip.h"

#include "platform/ogg_reader.h"

SoundClip::SoundClip(std::filesystem::path file) : _file(std::move(file)), _name(_file.stem()) {
  const platform::OggReader reader(_file);
  _length = static_cast<float>(static_cast<double>(reader.Frames()) / reader.Rate());
}
