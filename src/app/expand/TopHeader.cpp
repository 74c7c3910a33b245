#include "app/expand/TopHeader.h"

#include <utility>

namespace app {

TopHeader::TopHeader(bool hasBack, bool hasSet, Handler backHandler, Handler setHandler)
    : hasBack(hasBack), hasSet(hasSet), backHandler(std::move(backHandler)), setHandler(std::move(setHandler)) {}

}  // namespace app
