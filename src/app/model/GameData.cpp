#include "app/model/GameData.h"

#include "app/utils/MyObjectTranslator.h"

namespace app {

std::shared_ptr<GameData> GameData::getInstanceByObject(const Value& saved) {
  return MyObjectTranslator::objectToInstance<GameData>(saved);
}

std::vector<vo::Field<GameData>> GameData::extraFields() {
  using K = vo::kinds::Bool;
  return {vo::Field<GameData>{
      "isSelf",
      [](GameData& o, const Value& v, bool exactKey, std::string_view) { return K::assign(o.isSelf, v, exactKey); },
      [](GameData& o, const Value& v, std::string_view) { return K::set(o.isSelf, v); },
      [](GameData& o, const Value& v, std::string_view) { return K::set(o.isSelf, v); },
      [](const GameData& o) { return K::get(o.isSelf); },
      [](const GameData& o, Value& record, std::string_view n) { K::save(o.isSelf, record, n); }}};
}

}  // namespace app
