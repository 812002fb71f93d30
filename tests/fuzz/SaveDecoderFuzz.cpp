// Feeds arbitrary bytes to the save decoder, as another player could. To run it for ten minutes:
//
//   tools/fuzz.sh SaveDecoder 600

#include <cstdint>
#include <cstdlib>

#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "support/LateGameSave.h"

namespace {

/// Whatever decodes must survive its repair, and then come back unchanged from its own encoding.
template <class T>
void Try(std::string_view bytes) {
  T record;
  try {
    record = MsgPackSerializer::Deserialize<T>(bytes);
  } catch (const SaveFormatError&) {
    return;
  }
  if constexpr (requires { record.CheckValidation(); }) record.CheckValidation();
  const std::string saved = MsgPackSerializer::Serialize(record);
  if (MsgPackSerializer::Serialize(MsgPackSerializer::Deserialize<T>(saved)) != saved) std::abort();
}

template <class... Roots>
void TryAs(std::string_view bytes) {
  (Try<Roots>(bytes), ...);
}

/// Real files teach the fuzzer every key.
void Seed(const Path& corpus) {
  FileSystem& files = FileSystem::Current();
  const auto add = [&](std::string_view name, std::string_view bytes) {
    files.Write(corpus / fmt::format("seed-{}", name), bytes, FileSystem::Flush::No);
  };
  SaveManager saves(corpus);
  FillLateGame(saves, 2);
  files.CreateFolder(corpus);
  for (const SaveFile file : AllSaveFiles) add(GetName(file), saves.accessor(file).ToBytes());
  add("news", MsgPackSerializer::Serialize(RoomNewsData{saves.chara().mainCharaData()}));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Log::SetConsoleLevel(LogLevel::Fault);
  static SaveTestTables tables;
  if (*argc > 1 && (*argv)[1][0] != '-' && !is_regular_file(Path((*argv)[1]))) Seed((*argv)[1]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TryAs<UserData, InPlayData, PlayData, CharaData, ItemData, LayoutData, FlagData, CachedData, AnalyticsData,
        StateData, RoomNewsData>({reinterpret_cast<const char*>(data), size});
  return 0;
}
