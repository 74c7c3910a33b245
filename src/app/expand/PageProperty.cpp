/*
 * Counts a list's pages and passes page requests on to its owner.
 */
#include "app/expand/PageProperty.h"

namespace app {

int PageProperty::pageCount() const {
  if (pageSize <= 0) return 0;
  // 45 records at 20 a page make 2 + 1 = 3 pages, 40 make 2.
  return recordCount / pageSize + (recordCount % pageSize == 0 ? 0 : 1);
}

void PageProperty::request() const {
  if (requestNewPage) requestNewPage();
}

}  // namespace app
