/*
 * Moves both handlers into members and makes no button, so backBtn and setBtn start null.
 */
#include "app/expand/TopHeader.h"

#include <utility>

namespace app {

TopHeader::TopHeader(bool withBack, bool withSet, Handler onBack, Handler onSet)
    : hasBack(withBack), hasSet(withSet), backHandler(std::move(onBack)), setHandler(std::move(onSet)) {}

}  // namespace app
