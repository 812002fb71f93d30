/*
 * Gives backend tests a private world to work in and a real server process to talk to. A World
 * sets up a fresh folder with copied content and, for the shared store, a new database schema; a
 * TestServer is started with the paths that World hands out. The World must outlive the server,
 * because its destructor deletes the folder and drops the schema the server works on. The first
 * line the program prints is the handshake: once it is read, the test knows the address.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend::testing {

inline std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// A throw-away folder with a place for a database and its own copy of the shipped content. With
/// VORLAPET_TEST_STORE=postgresql the database is a schema of its own on the server at
/// VORLAPET_TEST_POSTGRES.
class World {
public:
  World() : World(IsShared()) {}
  explicit World(bool onServer) : _isShared(onServer) {
    // mkdtemp writes the folder's final name over the six X's in place, so the pattern has to be a
    // mutable string.
    std::string pattern = std::filesystem::temp_directory_path() / "vorlapet-service-XXXXXX";
    _folder = mkdtemp(pattern.data());
    std::filesystem::copy(ProgramFolder().parent_path() / "content/backend", content(),
                          std::filesystem::copy_options::recursive);
    if (_isShared) {
      const char* server = std::getenv("VORLAPET_TEST_POSTGRES");
      if (server == nullptr) {
        throw std::runtime_error("VORLAPET_TEST_POSTGRES names no database server: ./test starts one");
      }
      _server = server;
      // A letter prefix followed by digits alone makes a plain SQL identifier that needs no
      // quoting. The random number and process id keep test programs that run side by side apart
      // on one server.
      _schema = "world_" + std::to_string(std::random_device{}()) + std::to_string(getpid());
      Psql("CREATE SCHEMA " + _schema);
    }
  }
  World(const World&) = delete;
  ~World() {
    std::filesystem::remove_all(_folder);
    if (_isShared) {
      Psql("DROP SCHEMA " + _schema + " CASCADE");
    }
  }

  static bool IsShared() {
    const char* store = std::getenv("VORLAPET_TEST_STORE");
    return store != nullptr && std::string_view(store) == "postgresql";
  }

  const std::filesystem::path& folder() const { return _folder; }
  std::filesystem::path database() const {
    // The option is joined with "&", so the server's URL must already have a query part. %3D is
    // the escaped "=", which makes new connections look in this world's schema first.
    return _isShared ? std::filesystem::path(_server + "&options=-csearch_path%3D" + _schema)
                     : _folder / "service.db";
  }
  std::filesystem::path content() const { return _folder / "content"; }

private:
  void Psql(const std::string& command) const {
    // The shell sees both values in single quotes, so neither may contain one. Output is
    // discarded, which leaves the exit code as the sign of failure.
    const std::string line =
        "psql -q -X -v ON_ERROR_STOP=1 '" + _server + "' -c '" + command + "' >/dev/null 2>&1";
    if (std::system(line.c_str()) != 0) {
      throw std::runtime_error("psql could not run: " + command);
    }
  }

  bool _isShared;
  std::filesystem::path _folder;
  std::string _server;
  std::string _schema;
};

/// The real vorlapet-server program: serving on a free loopback port, or running one command.
class TestServer {
public:
  explicit TestServer(const World& world, std::vector<std::string> arguments = {"--listen", "127.0.0.1:0"}) {
    arguments.insert(arguments.begin(), {ProgramFolder() / "vorlapet-server", "--db", world.database(),
                                         "--content", world.content()});
    const int output = Spawn(arguments);
    // Blocks until the program has printed a full line or closed its output. A command that ends
    // without printing leaves the line empty instead of hanging the test.
    for (char letter = 0; read(output, &letter, 1) == 1 && letter != '\n';) {
      _firstLine += letter;
    }
    close(output);
  }
  TestServer(const TestServer&) = delete;
  ~TestServer() { Stop(SIGKILL); }

  std::string url() const { return _firstLine.substr(_firstLine.find("http")); }
  void Signal(int signal) const { kill(_process, signal); }
  pid_t process() const { return _process; }

  /// Sends the signal (0 for none) and returns the exit code, or -1 when a signal ended it.
  int Stop(int signal) {
    int status = 0;
    // Zero means there is nothing left to end. Without this check kill would get process id 0,
    // which signals the caller's whole process group.
    if (_process != 0) {
      Signal(signal);
      // Clearing the id while reaping makes the destructor's SIGKILL a no-op after an explicit
      // Stop. With signal 0 this simply waits for the program to finish by itself.
      waitpid(std::exchange(_process, 0), &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

private:
  /// Returns the reading end of the program's output.
  int Spawn(std::vector<std::string>& arguments) {
    // The extra element stays null and ends the list, as posix_spawn requires.
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
    int ends[2] = {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const bool isRunning = pipe(ends) == 0 &&
                           posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO) == 0 &&
                           posix_spawn(&_process, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its writing end, or reading would not see the end of output when the
    // program exits.
    close(ends[1]);
    if (!isRunning) {
      throw std::runtime_error("cannot start " + arguments[0]);
    }
    return ends[0];
  }

  pid_t _process = 0;
  std::string _firstLine;
};

}  // namespace backend::testing
