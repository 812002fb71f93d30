/*
 * Sends a small record through the save codec to a file and back, with buttons that change the
 * record in between. The edits touch only the data in memory, so they reach the file with the next
 * Save and are lost on a successful Load. UpdateList and UpdateDictFromList work as a pair: the
 * first copies the set into _values, the second rebuilds the set from there.
 */
#include "devtools/scenes/MsgPackTest.h"

#include "core/save/SaveUtils.h"
#include "core/save/format/Codec.h"
#include "engine/base/Random.h"

namespace {

/// The save codec, for a record that is no save file.
struct TestCodec {
  template <class T>
  static std::string Serialize(const T& value) {
    MsgPackWriter out;
    Encode(out, value);
    return out.TakeBytes();
  }

  template <class T>
  static T Deserialize(std::string_view bytes) {
    MsgPackReader in(bytes);
    T value;
    Decode(in, value);
    // Validates after the whole record is decoded and before the caller gets it.
    value.CheckValidation();
    return value;
  }
};

// False unless the specialisation below matches, which needs a class template with type parameters
// only: std::vector<int> matches, while std::array<int, 3> does not because of its size.
template <class T>
constexpr bool IsTemplateInstance = false;
template <template <class...> class Template, class... Args>
constexpr bool IsTemplateInstance<Template<Args...>> = true;

}  // namespace

void MsgPackTest::OnCreated() {
  using namespace kit;
  BuildScreen("MsgPackTest",
              {TestButton("load", "Load", [this] { Load(); }), TestButton("save", "Save", [this] { Save(); }),
               TestButton("check", "Check", [this] { Check(); }),
               TestButton("updateList", "UpdateList", [this] { UpdateList(); }),
               TestButton("updateDictFromList", "UpdateDictFromList", [this] { UpdateDictFromList(); }),
               TestField("size", "size", _size),
               TestButton("updateDict", "UpdateDict", [this] { WithSize(&MsgPackTest::UpdateDict); }),
               TestButton("test", "Test", [this] { WithSize(&MsgPackTest::Test); })});
}

void MsgPackTest::Load() {
  try {
    // The assignment happens only if loading returns, so an exception leaves the current data as
    // it was.
    data = SaveUtils::Load<MyTestData, TestCodec>(filepath);
    Log::Info("Load {}: a={} list={} dict={} sets={}", filepath.string(), data.a, data.list.size(),
              data.dict.size(), data.sets.size());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void MsgPackTest::Save() {
  try {
    SaveUtils::Save<MyTestData, TestCodec>(filepath, data);
    Log::Info("Save {}", filepath.string());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

void MsgPackTest::Check() {
  using TextSet = OrderedSet<std::string>;
  Log::Info("{}", IsTemplateInstance<TextSet> ? "True" : "False");
  Log::Info("{}", std::same_as<TextSet::value_type, std::string> ? "True" : "False");
}

void MsgPackTest::UpdateList() {
  _keys.clear();
  _values.clear();
  for (const int member : data.sets) _values.push_back(member);
}

void MsgPackTest::UpdateDictFromList() {
  // Without an UpdateList beforehand _values is empty, and so is the set afterwards.
  data.sets.clear();
  for (const int value : _values) data.sets.insert(value);
}

void MsgPackTest::WithSize(void (MsgPackTest::*run)(int)) {
  const std::optional<int> size = NumberOf(_size);
  if (!size) return Log::Error("The size is no whole number");
  (this->*run)(*size);
}

void MsgPackTest::UpdateDict(int size) {
  if (size > MostDraws) return Log::Error("UpdateDict: at most {} draws, not {}", MostDraws, size);
  // Drawn into a local set that replaces the old one at the end. A size of zero or less draws
  // nothing and leaves data.sets empty.
  OrderedSet<int> drawn;
  for (int i = 0; i < size; ++i) drawn.insert(Random::Range(0, 99'999'999));
  data.sets = std::move(drawn);
}

void MsgPackTest::Test(int size) {
  // In 64 bits: the sum passes the largest int from a size of 65,537 on.
  const int64_t n = std::max(size, 0);
  // A size of 5 gives 5 * 4 / 2 = 10, the sum of 0 to 4. Even the largest int fits, as the product
  // stays below 2^62.
  a = n > 0 ? n * (n - 1) / 2 : 0;
  Log::Info("Test({}) = {}", size, a);
}
