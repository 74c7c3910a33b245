#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace demo {

// The request log tests read: one JSON object a line with `time` (milliseconds since
// 1970), `method`, `path` and `body` (the parsed JSON body, else its text), and the
// server's own notes (`time`, `note` and fields of their own), such as the codes it
// would have sent by SMS. Passwords and pass keys are written as "***"; the file is
// readable by its owner only.
class RequestLog {
 public:
  // An empty path keeps no log.
  explicit RequestLog(const std::string& path);
  ~RequestLog();
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;

  bool ok() const { return path_.empty() || file_ != nullptr; }
  void write(std::string_view method, std::string_view path, std::string_view body);
  // A line of the server's own: `note` is the text, `fields` are added beside it.
  void note(std::string_view text, const nlohmann::ordered_json& fields);

 private:
  void append(const nlohmann::ordered_json& line);

  std::string path_;
  std::FILE* file_ = nullptr;
  std::mutex mutex_;
};

}  // namespace demo
