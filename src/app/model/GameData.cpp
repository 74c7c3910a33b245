#include "app/model/GameData.h"

#include "app/utils/MyObjectTranslator.h"

namespace app {

std::shared_ptr<GameData> GameData::getInstanceByObject(const Value& saved) {
  return MyObjectTranslator::objectToInstance<GameData>(saved);
}

std::vector<vo::Field<GameData>> GameData::extraFields() {
  using K = vo::kinds::Bool;
  using A = vo::kinds::Any;
  return {vo::Field<GameData>{
              "isSelf",
              [](GameData& o, const Value& v, bool exactKey, std::string_view) { return K::assign(o.isSelf, v, exactKey); },
              [](GameData& o, const Value& v, std::string_view) { return K::set(o.isSelf, v); },
              [](GameData& o, const Value& v, std::string_view) { return K::set(o.isSelf, v); },
              [](const GameData& o) { return K::get(o.isSelf); },
              [](const GameData& o, Value& record, std::string_view n) { K::save(o.isSelf, record, n); }},
          // Only a keyed object is taken back, and only a non-empty one is saved, so the
          // saved form of a store no reply has filled stays as it was.
          vo::Field<GameData>{
              "answers",
              [](GameData& o, const Value& v, bool, std::string_view) -> const char* {
                if (v.isObject()) o.answers = v.clone();
                return nullptr;
              },
              [](GameData& o, const Value& v, std::string_view) { return A::set(o.answers, v); },
              [](GameData& o, const Value& v, std::string_view) { return A::set(o.answers, v); },
              [](const GameData& o) { return A::get(o.answers); },
              [](const GameData& o, Value& record, std::string_view n) {
                if (o.answers.length() > 0) A::save(o.answers, record, n);
              }}};
}

}  // namespace app
