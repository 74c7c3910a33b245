#pragma once

#include <functional>

namespace app {

// The paging state of one list: which page the next request asks for, how many
// records a page holds, and the owner's function that makes the request.
class PageProperty {
 public:
  static constexpr int PAGE_SIZE = 20;

  explicit PageProperty(int size = PAGE_SIZE, int index = 1) : pageSize(size), pageIndex(index) {}

  // recordCount / pageSize, rounded up; 0 for a page size that is not positive.
  int pageCount() const;
  // Calls the owner's request function, when one is set.
  void request() const;

  int pageSize;
  int pageIndex;
  int recordCount = 2;
  // Pages are appended to the rows (true) or replace them (false).
  bool is_add = true;
  std::function<void()> requestNewPage;
};

}  // namespace app
