/*
 * Runs the server until a stop signal arrives or, when a subcommand is named, makes one change to
 * its database and exits. The command line is parsed into one options struct, from which a single
 * service is built for either path. Serving hands that service to an HTTP server and parks the
 * main thread; a subcommand calls the service directly and never listens. Errors from either path
 * travel as exceptions to the entry point, which prints them and returns 1.
 */
#include "backend/Arguments.h"
#include "backend/Service.h"
#include "backend/storage/Database.h"
#include "backend/transport/HttpServer.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <regex>

namespace {

namespace fs = std::filesystem;

// A product with a day count takes this type: the longest gift, 36500 days, comes to 3,153,600,000
// seconds, more than a 32-bit int holds.
constexpr backend::UnixTime SecondsPerDay = 24 * 60 * 60;

/// Everything that the command line can say.
struct Options {
  std::string database;
  std::string content;
  std::string listen = "127.0.0.1:8470";
  backend::ServerLimits limits;
  std::string player;
  // An item id, a user id or a free text, depending on the subcommand. One field is enough because
  // at most one subcommand is accepted. For "restore" and "metadata", empty means withdraw.
  std::string value;
  // 0 means that the gift never expires. It can only be this default, as the option itself accepts
  // 1 to 36500.
  int days = 0;
  bool force = false;
};

// The parser keeps references to the fields of options and writes to them during parsing, so
// options must still exist then.
void Declare(CLI::App& app, Options& options) {
  app.set_version_flag("--version", VORLAPET_VERSION);
  app.add_option(
         "--db", options.database,
         "The database: a file, made when it is missing, or postgresql://... for a database server that "
         "several servers may share")
      ->type_name("FILE|URL")
      ->required();
  app.add_option("--listen", options.listen, "Where to listen (127.0.0.1:8470); port 0 picks a free one")
      ->type_name("HOST:PORT");
  app.add_option("--content", options.content, "Title data, news and the catalogue")
      ->check(CLI::ExistingDirectory);
  app.add_option("--max-connections", options.limits.connections, "Connections at once (10000)")
      ->check(CLI::Range(1, 1000000));
  app.add_option("--max-connections-per-address", options.limits.connectionsPerAddress,
                 "Connections at once from one address (256); raise it behind a load balancer")
      ->check(CLI::Range(1, 1000000));
  // No subcommand means serve. Subcommands copy the fallthrough setting when they are created, so
  // it has to be set before the first one; it lets --db also stand after a subcommand's name.
  app.require_subcommand(0, 1)->fallthrough();

  // Registers the player id first, so it is the first positional argument and whatever the caller
  // adds comes second.
  const auto command = [&](const char* name, const char* description) {
    CLI::App* subcommand = app.add_subcommand(name, description);
    subcommand->add_option("player", options.player, "A player id")->required();
    return subcommand;
  };
  CLI::App* gift = command("gift", "Put a gift into a player's gift box");
  gift->add_option("item", options.value, "An item id from catalog.json")->required();
  gift->add_option("--days", options.days, "Let it expire after so many days")->check(CLI::Range(1, 36500));
  CLI::App* restore = command("restore", "Have a player's next start restore an account's backup");
  restore->add_option("user-id", options.value, "The user id of that account; leave out to withdraw");
  restore->add_flag("--force", options.force, "Without asking the player");
  command("metadata", "Mark a player as a developer")
      ->add_option("text", options.value, "Leave out to unmark");
  app.add_subcommand("neighbours",
                     "Add the neighbourhood of the content: players whose rooms anyone can visit");
}

/// Takes the game's content folder as well as the "backend" folder inside it.
fs::path ContentFolder(const std::string& given) {
  // Found from the running program, not the working directory: /opt/pet/bin/server looks in
  // /opt/pet/content.
  const fs::path besideProgram = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  const fs::path folder = given.empty() ? besideProgram : fs::path(given);
  return fs::is_directory(folder / "backend") ? folder / "backend" : folder;
}

/// Held back from all threads to come, so that the main one can wait for them and stop in order.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

/// Each connection takes a descriptor, so the soft limit of a shell would cap the server far below its own.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

void Serve(backend::Service& service, const std::string& address, const backend::ServerLimits& limits) {
  std::smatch parts;
  // For "[::1]:8470" the groups are "[::1]" for the printed URL, "::1" for the server and "8470".
  // Five digits at most keep stoi from overflowing; the comparison then rejects 65536 to 99999.
  if (!std::regex_match(address, parts, std::regex(R"((\[?([^\[\]]+)\]?):(\d{1,5}))")) ||
      std::stoi(parts[3]) > 65535) {
    throw std::runtime_error("--listen takes HOST:PORT, not \"" + address + "\"");
  }
  // Must come before the server is constructed: threads inherit the signal mask of their creator,
  // and sigwait needs the signals blocked.
  const sigset_t signals = BlockStopSignals();
  RaiseDescriptorLimit();
  const backend::HttpServer server(service, parts[2], std::stoi(parts[3]), limits);
  // Prints the server's own port, since a requested port 0 is replaced by a free one. The flush
  // lets a program reading through a pipe see the line at once.
  std::cout << "Listening on http://" << parts[1] << ':' << server.port() << '\n' << std::flush;
  int received = 0;
  // Sleeps until SIGTERM or SIGINT. Returning then destroys the server while the service, owned by
  // the caller, still exists.
  sigwait(&signals, &received);
}

void RunCommand(backend::Service& service, const std::string& command, const Options& options) {
  if (command == "neighbours") {
    std::cout << "Added " << service.AddNeighbours() << " neighbours\n";
  } else if (command == "gift") {
    // With --days 2 this is now plus 172800 seconds; without the option the sum goes unused and no
    // expiry is passed.
    const backend::UnixTime expires = backend::SystemTime() + options.days * SecondsPerDay;
    service.GiveGift(options.player, options.value, options.days > 0 ? std::optional(expires) : std::nullopt);
  } else if (options.value.empty()) {
    // Only "restore" and "metadata" get here, as the branches above take the other two. The
    // subcommand's name doubles as the key of the stored data, so renaming one changes the key
    // too.
    service.SetOperatorData(options.player, command, std::nullopt);
  } else if (command == "restore") {
    service.SetOperatorData(options.player, command,
                            backend::ToText({{"userId", options.value}, {"isForce", options.force}}));
  } else {
    service.SetOperatorData(options.player, command, options.value);
  }
}

void Warn(const std::string& message) {
  std::cerr << "vorlapet-server: " + message + '\n';
}

/// A secret, so it comes from the environment rather than the command line, which others can read.
std::string StoreKey() {
  const char* key = std::getenv("VORLAPET_STORE_KEY");
  if (key == nullptr || *key == 0) Warn("VORLAPET_STORE_KEY is not set, so every receipt is refused");
  return key != nullptr ? key : "";
}

void Run(const CLI::App& app, const Options& options) {
  const bool isServing = app.get_subcommands().empty();
  // A subcommand insists on an existing file, because a mistyped path would otherwise get a new,
  // empty database. Serving may create one.
  if (!isServing && !backend::IsDatabaseServer(options.database) && !fs::exists(options.database)) {
    throw std::runtime_error(options.database + ": no such database");
  }
  // The store key is read only for serving, so a subcommand does not warn about a missing one.
  backend::Service service({.database = options.database,
                            .contentFolder = ContentFolder(options.content),
                            .warn = Warn,
                            .storeKey = isServing ? StoreKey() : ""});
  if (isServing) {
    Serve(service, options.listen, options.limits);
  } else {
    RunCommand(service, app.get_subcommands().front()->get_name(), options);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("The Vorlapet service, for players who share a world.", "vorlapet-server");
  Options options;
  Declare(app, options);
  // Returns from main by itself on a bad command line, and also after --help or --version, so
  // nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  Run(app, options);
  return 0;
} catch (const std::exception& error) {
  Warn(error.what());
  return 1;
}
