/*
 * Send queues a job and its callback, a worker thread or Poll itself runs the job through the
 * transport, and Poll hands the answers out on the caller's thread. The job is shared between two
 * queues: one of work to do, guarded by the mutex, and one of callbacks waiting, which only the
 * owner's calls touch and which therefore needs no lock.
 */
#include "backend/transport/Connection.h"

namespace backend {
namespace {

constexpr std::chrono::seconds ClosingGrace{1};

bool HasPassed(std::chrono::steady_clock::time_point deadline) {
  return std::chrono::steady_clock::now() >= deadline;
}

Response TimedOut() {
  return {ErrorCode::Timeout, "The service did not answer in time."};
}

}  // namespace

Connection::Connection(std::unique_ptr<Transport> transport, Pacing pacing,
                       std::chrono::milliseconds deadline)
    : _transport(std::move(transport)), _pacing(pacing), _deadline(deadline) {
  if (pacing == Pacing::Background) {
    _worker = std::thread(&Connection::Work, this);
  }
}

Connection::~Connection() {
  if (!_worker.joinable()) {
    return;
  }
  std::unique_lock lock(_mutex);
  // A job leaves the queue only once it has its response, so an empty queue also means that no
  // exchange is running.
  _changed.wait_for(lock, ClosingGrace, [this] { return _jobs.empty(); });
  _isClosing = true;
  lock.unlock();
  _changed.notify_all();
  _transport->Interrupt();
  _worker.join();
}

void Connection::Send(Request request, Callback onAnswer) {
  auto job = std::make_shared<Job>();
  job->response = TakePlannedFailure(request);
  job->request = std::move(request);
  job->deadline = std::chrono::steady_clock::now() + _deadline;
  // A planned failure waits in line too, so it is reported after the answers to earlier requests.
  _waiters.push_back({job, std::move(onAnswer)});
  if (!job->response) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _changed.notify_all();
  }
}

void Connection::Poll() {
  if (_pacing == Pacing::Lockstep) {
    // The lock ends with the loop, because TakeResponse locks the same mutex.
    for (std::unique_lock lock(_mutex); !_jobs.empty();) {
      RunNextJob(lock);
    }
  }
  // Counted first: what a callback sends waits for the next Poll.
  for (std::size_t due = _waiters.size(); due > 0; --due) {
    const std::optional<Response> response = TakeResponse(*_waiters.front().job);
    if (!response) {
      return;
    }
    const Callback onAnswer = std::move(_waiters.front().onAnswer);
    // Removed before the call, so that a callback that throws is not called again by the next
    // Poll.
    _waiters.pop_front();
    onAnswer(*response);
  }
}

void Connection::FailNext(const std::string& operation, ErrorCode code) {
  _plannedFailures.emplace(operation, code);
}

std::optional<Response> Connection::TakePlannedFailure(const Request& request) {
  const auto [first, end] = _plannedFailures.equal_range(request.isDownload() ? "files" : request.operation);
  if (first == end) {
    return std::nullopt;
  }
  // Equal keys keep their insertion order, so failures planned for one operation come out as they
  // were planned.
  return Response{_plannedFailures.extract(first).mapped(), "This failure was asked for."};
}

std::optional<Response> Connection::TakeResponse(Job& job) {
  const std::scoped_lock lock(_mutex);
  if (!job.response && HasPassed(job.deadline)) {
    return TimedOut();
  }
  return std::move(job.response);
}

void Connection::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
    if (_isClosing) {
      return;
    }
    RunNextJob(lock);
    _changed.notify_all();
  }
}

void Connection::RunNextJob(std::unique_lock<std::mutex>& lock) {
  const std::shared_ptr<Job> job = _jobs.front();
  // The lock is released during the exchange, so Send and Poll need not wait for it. Meanwhile the
  // job stays at the front, since Send only adds at the back.
  lock.unlock();
  // A request whose sender has been told that it failed must not happen after all.
  Response response = HasPassed(job->deadline) ? TimedOut() : _transport->Exchange(job->request);
  lock.lock();
  job->response = std::move(response);
  _jobs.pop_front();
}

}  // namespace backend
