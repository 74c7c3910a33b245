#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ClubAccounts.h"
#include "ClubPart.h"
#include "FixtureStore.h"

namespace demo {

// The members' photo albums and their pictures as they keep them in a run: uploads are
// decoded from `picbit`, kept and served back as pictures.
//
// A member's albums start from fixtures/albums.json (the demo member has three, with
// their pictures drawn from pictures.json) the first time the run asks for them; every
// change then stays in memory until a reset. The albums are listed newest first. Each
// album is one object as the table holds it: its fields, the picid of its cover (0: its
// first picture) and its pictures.
class ClubAlbums : public ClubPart {
 public:
  ClubAlbums(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  Json table() const;
  // The member's albums, read from the table on first use; the caller holds the mutex.
  std::vector<Json>& albumsOf(const std::string& member, const Json& table);
  // The album row as "album/index" lists it.
  static Json rowOf(const Json& album);
  Json upload(const Json& body, Json& album, const Json& table);

  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Json>> albums_;
  int nextAlbum_ = 0;
  int nextPicture_ = 0;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo
