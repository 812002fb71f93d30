// Feeds arbitrary requests to the service, as any client on the network could: an operation's name, then
// its body, from a player who has logged in. A request may fail, but only with the service's own error;
// anything else that escapes an operation is a fault, and so is a crash. To run it for ten minutes:
//
//   tools/fuzz.sh Request 600
//
// The database lives in memory-backed storage, so that the fuzzer is not held up by the disk.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "backend/Service.h"
#include "backend/operations/Operations.h"

namespace {

using backend::Json;

struct Fixture {
  std::filesystem::path folder;
  std::unique_ptr<backend::Service> service;
  std::string token;
};

Fixture& World() {
  static Fixture world = [] {
    Fixture made;
    std::string pattern = "/dev/shm/vorlapet-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
      pattern = std::filesystem::temp_directory_path() / "vorlapet-fuzz";
    made.folder = pattern;
    std::filesystem::create_directories(made.folder);
    const auto content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/backend";
    made.service = std::make_unique<backend::Service>(
        backend::ServiceOptions{.database = made.folder / "service.db",
                                .contentFolder = content,
                                .clock = [] { return backend::UnixTime(1'780'000'000); },
                                .warn =
                                    [](const std::string& trouble) {
                                      std::cerr << "an operation let escape: " << trouble << '\n';
                                      std::abort();
                                    },
                                .addsNeighbours = true,
                                .storeKey = "fuzz"});
    const backend::Response login =
        made.service->Handle({"login", "", R"({"customId":"fuzzer","createAccount":true})"});
    made.token = Json::parse(login.body).at("token");
    std::atexit([] { std::filesystem::remove_all(World().folder); });
    return made;
  }();
  return world;
}

/// A request of each operation, with the arguments that the game sends, teaches the fuzzer every name.
void Seed(const std::filesystem::path& corpus) {
  const Json bodies[] = {
      {{"customId", "someone"}, {"createAccount", true}},
      {{"keys", {"version", "eventHoldInfo"}}},
      {{"count", 3}},
      {{"key", "news/neighbours.png"}},
      {{"data", {{"play", "abc"}, {"flag", ""}}}},
      {{"playerId", "P1"}, {"keys", {"play"}}},
      {{"statistics", {{{"name", "likes"}, {"value", 3}}}}},
      {{"names", {"likes"}}},
      {{"name", "SendLikes"}, {"argument", {{"targetId", "P2"}, {"likes", 5}}}},
      {{"name", "FollowUser"}, {"argument", {{"targetId", "P2"}}}},
      {{"currency", "GM"}, {"amount", 10}},
      {{"displayName", "Vorla"}},
      {{"itemId", "apology"}},
      {{"receipt", "x.y"}, {"productId", "gems120"}},
  };
  std::filesystem::create_directories(corpus);
  int count = 0;
  for (std::size_t operation = 0; operation < backend::AllOperations().size(); ++operation)
    for (const Json& body : bodies)
      std::ofstream(corpus / ("seed-" + std::to_string(count++)), std::ios::binary)
          << static_cast<char>(0x80 + operation) << '\n'
          << body.dump();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (*argc > 1 && (*argv)[1][0] != '-' && !std::filesystem::is_regular_file((*argv)[1])) Seed((*argv)[1]);
  World();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\n');
  if (cut == std::string_view::npos) return 0;
  // A name that the fuzzer gives as a number picks one of the operations, so that each is reached at once.
  std::string operation(input.substr(0, cut));
  const auto operations = backend::AllOperations();
  if (operation.size() == 1 && static_cast<unsigned char>(operation[0]) >= 0x80)
    operation = operations[(static_cast<unsigned char>(operation[0]) - 0x80) % operations.size()].name;
  Fixture& world = World();
  (void)world.service->Handle({operation, world.token, std::string(input.substr(cut + 1))});
  return 0;
}
