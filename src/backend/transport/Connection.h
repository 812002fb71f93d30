#pragma once

#include "backend/transport/Transport.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace backend {

/// When a connection does its work.
enum class Pacing {
  Background,  ///< On a thread of its own, so that no frame waits for the disk or the network.
  Lockstep     ///< Inside Poll: every answer comes with the next Poll, and a run repeats exactly.
};

/// A line to the service that never blocks its owner's thread. Requests are carried out in order.
/// Each gets exactly one answer, from a later Poll, and a Timeout when the deadline passes first.
class Connection {
public:
  using Callback = std::function<void(const Response&)>;
  static constexpr std::chrono::milliseconds DefaultDeadline{9000};

  Connection(std::unique_ptr<Transport> transport, Pacing pacing,
             std::chrono::milliseconds deadline = DefaultDeadline);
  /// Gives requests under way a moment to arrive; their callbacks are not called.
  ~Connection();

  void Send(Request request, Callback onAnswer);
  /// Calls back for the answers that have come. Call it between frames.
  void Poll();
  /// The next request of this operation ("files" for a download) fails without reaching the service.
  void FailNext(const std::string& operation, ErrorCode code);

private:
  using Deadline = std::chrono::steady_clock::time_point;
  struct Job {
    Request request;
    Deadline deadline;
    std::optional<Response> response;
  };
  struct Waiter {
    std::shared_ptr<Job> job;
    Callback onAnswer;
  };

  std::optional<Response> TakePlannedFailure(const Request& request);
  std::optional<Response> TakeResponse(Job& job);
  void Work();
  void RunNextJob(std::unique_lock<std::mutex>& lock);

  std::unique_ptr<Transport> _transport;
  Pacing _pacing;
  std::chrono::milliseconds _deadline;
  std::multimap<std::string, ErrorCode> _plannedFailures;
  std::deque<Waiter> _waiters;

  std::mutex _mutex;  ///< Guards the jobs, their responses and the closing flag.
  std::condition_variable _changed;
  std::deque<std::shared_ptr<Job>> _jobs;
  bool _isClosing = false;
  std::thread _worker;
};

}  // namespace backend
