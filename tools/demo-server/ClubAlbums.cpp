/*
 * Answers the album requests of a member from an in-memory list of JSON albums. A request first
 * gets its member's list, then either lists or creates albums, or finds one album by `albumid` and
 * works on it; the picture actions go one step further and find a picture in it by `picid`. Reply
 * texts come from the fixture table, with a built-in wording for each as fallback. The mutex is
 * held until the reply is built, because the handlers work on references into the stored lists.
 */
#include "ClubAlbums.h"

#include <algorithm>

#include "ReplyTools.h"

namespace demo {

namespace {

using Json = ClubPart::Json;

const char* const kIndex = "album/index";
const char* const kCreate = "album/create";
const char* const kEdit = "album/editealbum";
const char* const kDelete = "album/delalbum";
const char* const kLists = "album/lists";
const char* const kSetPic = "album/setpic";
const char* const kDelPic = "album/delpic";
const char* const kAddPic = "album/addpic";

// Albums and pictures made in a run are numbered from here, well above the table's own.
constexpr int kFirstNewAlbum = 9001;
constexpr int kFirstNewPicture = 90001;
// A picture larger than this is refused, as the club's upload limit does.
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
// Where the uploaded pictures are served from, under the picture folder.
constexpr const char* kUploadFolder = "attachment/album/upload/";
constexpr const char* kUploadTitle = "手机上传";

bool isBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Falls back at both levels: a missing group counts as an empty object, and a missing key in it
// gives `fallback`.
std::string wording(const Json& table, const char* group, const char* key, const char* fallback) {
  return table.value(group, Json::object()).value(key, fallback);
}

Json pictureRow(const Json& album, const Json& picture) {
  return Json{{"albumid", album.value("albumid", 0)},
              {"picid", picture.value("picid", 0)},
              {"filename", picture.value("filename", "")},
              {"title", picture.value("title", "")},
              {"pic", picture.value("pic", "")}};
}

}  // namespace

bool ClubAlbums::needsMember(const std::string& action, const Json&) const {
  return action.rfind("album/", 0) == 0;
}

Json ClubAlbums::table() const { return fixtures_.file("albums.json").value_or(Json::object()); }

// An unknown member gets an empty list, which is stored as well. Seeding therefore happens once
// per member, and someone who deletes all their albums does not get the table's ones back before a
// reset. The returned reference survives other members being added, since a std::map does not move
// its entries.
std::vector<Json>& ClubAlbums::albumsOf(const std::string& member, const Json& table) {
  auto it = albums_.find(member);
  if (it == albums_.end()) {
    std::vector<Json> seeded;
    const Json listed = table.value("albums", Json::object()).value(member, Json::array());
    // Entries that are not objects are dropped here because the code below calls value() on each
    // album, which throws on other JSON types.
    for (const Json& album : listed)
      if (album.is_object()) seeded.push_back(album);
    it = albums_.emplace(member, std::move(seeded)).first;
  }
  return it->second;
}

Json ClubAlbums::rowOf(const Json& album) {
  const Json pictures = album.value("pictures", Json::array());
  const int cover = album.value("cover", 0);
  std::string pic;
  // A cover of 0, or one whose picture is gone, leaves `pic` empty, and the first picture steps in
  // below. An album without pictures keeps the empty string and a `picnum` of 0.
  for (const Json& p : pictures)
    if (p.value("picid", 0) == cover) pic = p.value("pic", "");
  if (pic.empty() && !pictures.empty()) pic = pictures.front().value("pic", "");
  return Json{{"albumid", album.value("albumid", 0)}, {"albumname", album.value("albumname", "")},
              {"picnum", pictures.size()},           {"pic", pic},
              {"depict", album.value("depict", "")}, {"friend", album.value("friend", 0)}};
}

// Both refusals come before the number is taken, so a refused upload uses up no picid, stores no
// picture and leaves the album unchanged.
Json ClubAlbums::upload(const Json& body, Json& album, const Json& table) {
  const std::string base64 = reply::text(body, "picbit");
  const std::optional<std::string> bytes = base64.empty() ? std::nullopt : reply::decodeBase64(base64);
  // An empty field, text that does not decode and bytes of no known picture kind all end up
  // without an extension. The one test below covers the three, and `bytes` can be dereferenced
  // after it.
  const std::optional<std::string> extension = bytes ? reply::pictureExtension(*bytes) : std::nullopt;
  if (!extension) return reply::refusal(wording(table, "refusals", "badPicture", "图片数据有误"));
  // The limit counts decoded bytes, not the base64 text, which is about a third longer. Exactly
  // 4,194,304 bytes still pass.
  if (bytes->size() > kMaxPictureBytes) return reply::refusal(wording(table, "refusals", "tooLarge", "图片太大"));
  accounts_.log().note("picbit decoded", {{"action", kAddPic}, {"bytes", bytes->size()}});
  // The first upload of a run gets 90001, the next 90002. The counter is shared by all members and
  // albums, so two uploads of a run cannot get the same path.
  const int picid = kFirstNewPicture + nextPicture_++;
  const std::string path = kUploadFolder + std::to_string(picid) + *extension;
  fixtures_.keepPicture(path, *bytes);
  // An album without a `pictures` field works too: indexing creates a null, and push_back turns
  // that into an array.
  album["pictures"].push_back(Json{{"picid", picid},
                                   {"filename", "IMG_" + std::to_string(picid) + *extension},
                                   {"title", kUploadTitle},
                                   {"pic", path}});
  return Json{{"return", wording(table, "returns", "upload", "照片上传成功")}, {"picid", picid}, {"pic", path}};
}

std::optional<Json> ClubAlbums::answer(const std::string& action, const Json& body, const std::string& member) {
  if (!needsMember(action, body)) return std::nullopt;
  const Json t = table();
  // Taken before albumsOf, which may add to the map, and kept to the end because `albums` refers
  // to the stored list.
  std::lock_guard lock(mutex_);
  std::vector<Json>& albums = albumsOf(member, t);

  if (action == kIndex) {
    // The newest album first, as the club lists them.
    Json rows = Json::array();
    // New albums are appended, so walking the list backwards gives this order without a sort.
    for (auto it = albums.rbegin(); it != albums.rend(); ++it) rows.push_back(rowOf(*it));
    Json out{{"array", rows}};
    reply::page(out, body);
    return out;
  }
  if (action == kCreate) {
    const std::string name = reply::text(body, "albumname");
    if (isBlank(name)) return reply::refusal(wording(t, "refusals", "noName", "相册名称不能为空"));
    const int albumid = kFirstNewAlbum + nextAlbum_++;
    albums.push_back(Json{{"albumid", albumid},
                          {"albumname", name},
                          {"depict", reply::text(body, "depict")},
                          {"friend", reply::intOf(body, "friend").value_or(0)},
                          {"cover", 0},
                          {"pictures", Json::array()}});
    return Json{{"return", wording(t, "returns", "create", "创建相册成功")}, {"albumid", albumid}};
  }

  // The actions from here on need an existing album, which is why listing and creating are handled
  // before this lookup.
  const int albumid = reply::intOf(body, "albumid").value_or(0);
  const auto found = std::find_if(albums.begin(), albums.end(),
                                  [&](const Json& a) { return a.value("albumid", 0) == albumid; });
  if (found == albums.end()) return reply::refusal(wording(t, "refusals", "unknown", "相册不存在或已被删除"));
  Json& album = *found;

  if (action == kEdit) {
    const std::string name = reply::text(body, "albumname");
    if (isBlank(name)) return reply::refusal(wording(t, "refusals", "noName", "相册名称不能为空"));
    album["albumname"] = name;
    // The name must be sent with every edit, but a description or `friend` value that is left out
    // keeps what is stored.
    if (body.contains("depict")) album["depict"] = reply::text(body, "depict");
    if (const auto privacy = reply::intOf(body, "friend")) album["friend"] = *privacy;
    return Json{{"return", wording(t, "returns", "edit", "相册信息修改成功")}};
  }
  if (action == kDelete) {
    // Ends the life of what `album` refers to, so nothing after this may use that reference.
    albums.erase(found);
    return Json{{"return", wording(t, "returns", "delete", "相册已删除")}};
  }
  if (action == kAddPic) return upload(body, album, t);
  if (action == kLists) {
    Json rows = Json::array();
    for (const Json& p : album.value("pictures", Json::array())) rows.push_back(pictureRow(album, p));
    Json out{{"array", rows}};
    reply::page(out, body);
    return out;
  }

  // The picture actions name one picture of the album.
  const int picid = reply::intOf(body, "picid").value_or(0);
  // A reference, not a copy, so that the erase below changes the stored album.
  Json& pictures = album["pictures"];
  const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const Json& p) { return p.value("picid", 0) == picid; });
  if (picture == pictures.end()) return reply::refusal(wording(t, "refusals", "noPicture", "照片不存在或已被删除"));
  if (action == kSetPic) {
    album["cover"] = picid;
    return Json{{"return", wording(t, "returns", "cover", "已设为相册封面")}};
  }
  if (action == kDelPic) {
    pictures.erase(picture);
    // Keeps the cover from naming a deleted picture. If 90002 was the cover and 90001 comes first
    // in the album, the row shows 90001 from now on.
    if (album.value("cover", 0) == picid) album["cover"] = 0;
    return Json{{"return", wording(t, "returns", "delpic", "照片已删除")}};
  }
  // An album action not handled above gets here only after its album and picture have been found.
  return std::nullopt;
}

void ClubAlbums::amend(const std::string&, const Json&, const std::string&, Json&) {}

// Clearing the map makes albumsOf seed each list again, and the counters restart, so a new run
// numbers from 9001 and 90001 again.
void ClubAlbums::reset() {
  std::lock_guard lock(mutex_);
  albums_.clear();
  nextAlbum_ = 0;
  nextPicture_ = 0;
}

}  // namespace demo
