/*
 * Turns a record into MessagePack bytes and back, each way through a writer or reader made for
 * that one call. The template bodies are visible only here, so a record type works elsewhere only
 * if it is listed at the end; using another one compiles but does not link.
 */
#include "core/save/MsgPackSerializer.h"

#include "core/save/SaveManager.h"
#include "core/save/format/Codec.h"

template <class T>
std::string MsgPackSerializer::Serialize(const T& root) {
  MsgPackWriter out;
  Encode(out, root);
  return out.TakeBytes();
}

template <class T>
T MsgPackSerializer::Deserialize(std::string_view bytes) {
  MsgPackReader in(bytes);
  T root;
  Decode(in, root);
  return root;
}

// Compiled once here, so that the codec stays out of the game's headers.
#define SERIALIZABLE(T)                                        \
  template std::string MsgPackSerializer::Serialize(const T&); \
  template T MsgPackSerializer::Deserialize<T>(std::string_view)

SERIALIZABLE(UserData);
SERIALIZABLE(InPlayData);
SERIALIZABLE(PlayData);
SERIALIZABLE(CharaData);
SERIALIZABLE(ItemData);
SERIALIZABLE(LayoutData);
SERIALIZABLE(FlagData);
SERIALIZABLE(CachedData);
SERIALIZABLE(AnalyticsData);
SERIALIZABLE(StateData);
SERIALIZABLE(RoomNewsData);
