#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace demo {

// The request log tests read: one JSON object a line with `time` (milliseconds since
// 1970), `method`, `path` and `body` (the parsed JSON body, else its text). Password
// fields are written as "***"; the file is readable by its owner only.
class RequestLog {
 public:
  // An empty path keeps no log.
  explicit RequestLog(const std::string& path);
  ~RequestLog();
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;

  bool ok() const { return path_.empty() || file_ != nullptr; }
  void write(std::string_view method, std::string_view path, std::string_view body);

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  std::mutex mutex_;
};

}  // namespace demo
