#pragma once

#include <string>
#include <string_view>

#include "core/save/format/Base64.h"

/// The ten save files and `RoomNewsData`, to and from their stored bytes. Reading is safe on another
/// player's bytes: it gives a record, not yet repaired by `CheckValidation`, or throws SaveFormatError.
struct MsgPackSerializer {
  template <class T>
  static std::string Serialize(const T& root);
  template <class T>
  static T Deserialize(std::string_view bytes);

  template <class T>
  static std::string ToBase64(const T& root) {
    return Base64::Encode(Serialize(root));
  }

  template <class T>
  static T FromBase64(std::string_view text) {
    return Deserialize<T>(Base64::Decode(text));
  }
};
