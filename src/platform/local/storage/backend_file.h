#pragma once

#include <optional>

#include "platform/answer.h"
#include "platform/local/storage/sqlite.h"
#include "platform/local/worker.h"

// The one file that stands in for everything hosted, and the thread that works on it. It is opened by the first
// request, and by the next again if that failed.
class BackendFile {
 public:
  explicit BackendFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Runs `work(Sqlite&)` on the file's thread. The answer is what it returns, or the failure that it throws.
  template <class T, class Work>
  void Run(Answer<Result<T>> answer, Work work) {
    worker_.Run([this, answer = std::move(answer), work = std::move(work)](const std::stop_token&) mutable -> Action {
      Result<T> result;
      try {
        result = work(Opened());
      } catch (const std::exception& error) {
        result = ServiceError{error.what()};
      }
      return [answer = std::move(answer), result = std::move(result)]() mutable { answer.Send(std::move(result)); };
    });
  }

  // Makes the tables of a new file; an old file keeps what it has.
  static void CreateTables(Sqlite& sqlite);

  void WaitUntilIdle() { worker_.WaitUntilIdle(); }
  void SendAnswers() { worker_.SendAnswers(); }

 private:
  Sqlite& Opened();

  std::filesystem::path path_;
  std::optional<Sqlite> sqlite_;
  Worker worker_;
};
