/*
 * Turns a failed field assignment into one log line.
 */
#include "app/utils/FieldTable.h"

#include <string>

#include "app/utils/Log.h"

namespace app::vo {

void reportFailure(std::string_view className, std::string_view key, std::string_view reason) {
  // fill passes the key as received, so "Name" logs as "Class.Name".
  Log::print("MyObjectTranslator", std::string(className) + "." + std::string(key), std::string(reason));
}

}  // namespace app::vo
