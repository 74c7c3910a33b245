#pragma once

#include <string>
#include <vector>

#include "platform/runtime/UrlOpener.h"

namespace platform::testing {

// Opens nothing and remembers every address it was handed.
class RecordingUrlOpener : public runtime::UrlOpener {
 public:
  bool open(const std::string& url) override {
    opened_.push_back(url);
    return result_;
  }

  const std::vector<std::string>& opened() const { return opened_; }
  // What open() answers (true by default: something took the address).
  void setResult(bool taken) { result_ = taken; }
  void clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
  bool result_ = true;
};

}  // namespace platform::testing
