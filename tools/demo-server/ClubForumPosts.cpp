/*
 * Handles replies, new threads, search and the favourites list, and merges the run's changes into
 * thread listings. Fixture threads are never altered: a reply goes into newPosts_ under its
 * thread's tid, a new thread goes into newThreads_ with its opening post in newPosts_, and
 * amendListing works out the counts when a listing is answered. Anything that touches these
 * containers, the counters or the favourites must hold mutex_, which is not recursive, so
 * answerPosts takes it in separate short scopes.
 */
#include "ClubForum.h"

#include "ReplyTools.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <set>

namespace demo {
namespace {

using Json = nlohmann::ordered_json;
using reply::intOf;
using reply::text;
using reply::uidText;
using reply::decodeBase64;
using reply::pictureExtension;

// Threads started in a run are numbered from here, well above the fixtures' own.
constexpr long long kFirstNewTid = 90001;
// The club's dates are Beijing time.
constexpr long long kBeijingOffsetSeconds = 8 * 3600;
// A picture larger than this is refused, as the club's upload limit does.
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
// Where the pictures members attach are served from, under the picture folder.
constexpr std::string_view kUploadFolder = "attachment/forum/upload/";

constexpr const char* kNoMessage = "帖子内容不能为空";
constexpr const char* kNoSubject = "帖子标题不能为空";
constexpr const char* kNoBoard = "请选择要发帖的版块";
constexpr const char* kNoThread = "该帖子不存在或已被删除";
constexpr const char* kBadPicture = "图片数据有误，请重新选择图片";
constexpr const char* kPictureTooLarge = "图片太大，请选择4MB以内的图片";
constexpr const char* kNoFavids = "请选择要取消关注的帖子";

bool isBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The date as the forum's lists write it, "YYYY-MM-DD HH:MM".
std::string forumDate(long long seconds) {
  // Shifting the time first and then reading it as UTC gives Beijing time whatever the server's
  // own time zone; 0 seconds becomes "1970-01-01 08:00".
  const std::time_t t = std::time_t(seconds + kBeijingOffsetSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  std::array<char, 32> out{};
  std::strftime(out.data(), out.size(), "%Y-%m-%d %H:%M", &tm);
  return out.data();
}

// A member's text as the forum stores it: markup characters escaped, so that a post
// can carry no tag of its own; emoticon codes and line breaks stay as typed.
std::string escaped(const std::string& s) {
  std::string out;
  // One pass over the source characters means the ampersand of an entity just added is not escaped
  // a second time.
  for (const char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// Every thread of the demo boards, each once, in fixture order.
std::vector<Json> demoThreads(const FixtureStore& fixtures) {
  std::vector<Json> rows;
  std::set<std::string> seen;
  const Json listing = fixtures.action("community", "listthread").value_or(Json::object());
  // insert reports true only for a tid not seen before, so a thread listed under several cases
  // keeps its first record. The tid is compared as dumped JSON, so the number 5 and the string "5"
  // count as different.
  const auto take = [&](const Json& block) {
    if (!block.is_object()) return;
    const Json threads = block.value("array", Json::array());
    for (const Json& r : threads)
      if (r.is_object() && r.contains("tid") && seen.insert(r["tid"].dump()).second) rows.push_back(r);
  };
  // items() refers to the object it is called on, so the cases need a named variable that outlives
  // the loop. They are taken before the default block, so their record wins when a thread is in
  // both.
  const Json cases = listing.value("cases", Json::object());
  for (const auto& [key, block] : cases.items()) take(block);
  take(listing.value("default", Json::object()));
  return rows;
}

// Whether every blank-separated word of the keywords is in the subject, ASCII case aside.
bool matches(const std::string& subject, const std::string& keywords) {
  // tolower is defined only for unsigned char values and EOF, and the bytes of Chinese text may be
  // negative as plain char.
  const auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
  };
  const std::string haystack = lower(subject);
  const std::string words = lower(keywords);
  // Stays false when the keywords are empty or all blanks, so such a search finds nothing rather
  // than everything.
  bool any = false;
  for (std::size_t at = 0; at < words.size();) {
    const std::size_t from = words.find_first_not_of(" \t\r\n", at);
    if (from == std::string::npos) break;
    // For the last word the search returns npos, which min turns into the end of the text. "bmw
    // x5" is cut at 0 to 3 and 4 to 6.
    const std::size_t to = std::min(words.find_first_of(" \t\r\n", from), words.size());
    if (haystack.find(words.substr(from, to - from)) == std::string::npos) return false;
    any = true;
    at = to;
  }
  return any;
}

// Only JSON numbers count here; a missing key or a number sent as text gives 0.
long long numberOf(const Json& r, const char* key) {
  const auto it = r.find(key);
  return it != r.end() && it->is_number() ? it->get<long long>() : 0;
}

}  // namespace

// Search is not in this list, so it can be answered without a member.
bool ClubForum::postsNeedMember(const std::string& action) const {
  static const std::array<std::string_view, 4> kMemberActions = {"community/replythread", "community/newthread",
                                                                 "community/favthread", "community/delfavthread"};
  return std::find(kMemberActions.begin(), kMemberActions.end(), action) != kMemberActions.end();
}

std::optional<ClubForum::Json> ClubForum::answerPosts(const std::string& action, const Json& body,
                                                      const std::string& member) {
  const bool replying = action == "community/replythread";
  if (replying || action == "community/newthread") {
    const std::string message = text(body, "message");
    const std::string subject = text(body, "subject");
    const int fid = intOf(body, "fid").value_or(0);
    const int tid = intOf(body, "tid").value_or(0);
    // The text fields are checked before the picture is decoded, so a form refused for them stores
    // no picture.
    if (isBlank(message)) return reply::refusal(kNoMessage);
    if (!replying && isBlank(subject)) return reply::refusal(kNoSubject);
    if (!replying && fid <= 0) return reply::refusal(kNoBoard);
    if (replying && tid <= 0) return reply::refusal(kNoThread);

    std::string picture;
    if (const auto it = body.find("picbit"); it != body.end() && it->is_string() && !it->get<std::string>().empty()) {
      // The extension comes from the decoded bytes, not from anything the client says about them.
      // Data that does not decode and data of an unknown kind both leave it empty and share one
      // refusal.
      const std::optional<std::string> bytes = decodeBase64(it->get<std::string>());
      const std::optional<std::string> extension = bytes ? pictureExtension(*bytes) : std::nullopt;
      if (!extension) return reply::refusal(kBadPicture);
      // The limit applies to the decoded bytes, not to the longer base64 text; exactly 4194304
      // bytes still pass.
      if (bytes->size() > kMaxPictureBytes) return reply::refusal(kPictureTooLarge);
      accounts_.log().note("picbit decoded", {{"action", action}, {"bytes", bytes->size()}});
      // This lock ends with the block. Held any longer, it would deadlock with the one taken below
      // to store the post.
      std::lock_guard lock(mutex_);
      picture = std::string(kUploadFolder) + std::to_string(++nextPicture_) + *extension;
      fixtures_.keepPicture(picture, *bytes);
    }

    const Json profile = accounts_.profileOf(member).value_or(Json::object());
    const long long now = reply::nowSeconds();
    // The image tag is appended after escaping; the other way round it would show up as text.
    std::string shown = escaped(message);
    if (!picture.empty()) shown += "<img src='" + picture + "' />";
    // Without a profile the names are empty and the author's id falls back to the member's uid.
    Json post = {{"author", profile.value("username", "")},
                 {"authorid", profile.contains("uid") ? profile["uid"] : Json(member)},
                 {"carname", profile.value("carname", "")},
                 {"authorimg", profile.value("userimg", "")},
                 {"subject", escaped(subject)},
                 {"message", shown},
                 {"dateline", now},
                 {"pic", picture}};
    // Only the wording of the answer comes from the fixture; the literals below stand in when it
    // has none.
    const Json fixture = fixtures_.action("community", replying ? "replythread" : "newthread").value_or(Json::object());

    if (replying) {
      const std::vector<Json> known = demoThreads(fixtures_);
      std::lock_guard lock(mutex_);
      const auto same = [&](const Json& r) { return numberOf(r, "tid") == tid; };
      auto fixed = std::find_if(known.begin(), known.end(), same);
      auto started = std::find_if(newThreads_.begin(), newThreads_.end(), same);
      // The thread is looked up before newPosts_ is indexed, because indexing would create an
      // entry for a tid that does not exist.
      if (fixed == known.end() && started == newThreads_.end()) return reply::refusal(kNoThread);
      std::vector<Json>& posts = newPosts_[std::to_string(tid)];
      // Floors count from the opening post; a thread started in this run has its opening among the new posts.
      const long long before = started != newThreads_.end() ? 0 : 1 + numberOf(*fixed, "replies");
      // A fixture thread with 4 replies has 5 floors, so the first reply of the run becomes item
      // 6. A thread started in this run already holds its opening post, so its first reply becomes
      // item 2.
      post["item"] = before + (long long)posts.size() + 1;
      posts.push_back(post);
      return Json{{"return", fixture.value("return", "回复成功")}, {"tid", tid}, {"item", post["item"]}};
    }

    std::lock_guard lock(mutex_);
    // The first thread of a run gets 90001 and the next 90002; reset() starts the numbering again.
    const long long newTid = kFirstNewTid + nextTid_++;
    post["item"] = 1;
    // The opening post is kept with the replies, so for these threads the number of replies is one
    // less than the number of posts.
    newPosts_[std::to_string(newTid)].push_back(post);
    // `replies` and `lastpost` keep these starting values in the stored record; amendListing sets
    // the current ones on a copy.
    newThreads_.push_back({{"tid", newTid},
                           {"fid", fid},
                           {"subject", escaped(subject)},
                           {"dateline", now},
                           {"date", forumDate(now)},
                           {"author", post["author"]},
                           {"authorid", post["authorid"]},
                           {"replies", 0},
                           {"views", 0},
                           {"lastpost", now},
                           {"highlight", 0},
                           {"digest", 0},
                           {"rate", 0},
                           {"attachment", picture.empty() ? 0 : 1},
                           {"pic", picture}});
    return Json{{"return", fixture.value("return", "发帖成功")}, {"tid", newTid}};
  }

  if (action == "community/search") {
    const std::string keywords = text(body, "keywords");
    Json rows = Json::array();
    // The run's threads are copied under the lock, so matching and sorting can go on without it.
    std::vector<Json> threads = demoThreads(fixtures_);
    {
      std::lock_guard lock(mutex_);
      threads.insert(threads.end(), newThreads_.begin(), newThreads_.end());
    }
    for (const Json& t : threads)
      if (matches(t.value("subject", ""), keywords)) rows.push_back(t);
    // Threads with equal times keep their order, fixture threads before the run's own; one without
    // a numeric `dateline` counts as 0 and goes last.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Json& a, const Json& b) { return numberOf(a, "dateline") > numberOf(b, "dateline"); });
    return Json{{"array", rows}};
  }

  if (action == "community/favthread" || action == "community/delfavthread") {
    std::lock_guard lock(mutex_);
    std::vector<Json>& mine = favouritesOf(member);
    if (action == "community/delfavthread") {
      std::set<long long> gone;
      const std::string favids = text(body, "favids");
      // The bound includes the size itself, and each step moves past the comma, so an empty list
      // makes one harmless round and the loop ends after the last part.
      for (std::size_t at = 0; at <= favids.size();) {
        const std::size_t comma = std::min(favids.find(',', at), favids.size());
        // stoll throws on text without a leading number and on overflow. Such a part is dropped
        // and the rest still count: "3,x,7" removes favourites 3 and 7.
        try {
          const std::string one = favids.substr(at, comma - at);
          if (!isBlank(one)) gone.insert(std::stoll(one));
        } catch (...) {
        }
        at = comma + 1;
      }
      // Refused only when no id could be read; ids that match no favourite simply leave the list
      // as it is.
      if (gone.empty()) return reply::refusal(kNoFavids);
      std::erase_if(mine, [&](const Json& f) { return gone.count(numberOf(f, "favid")) > 0; });
    }
    // Newest first, as the member's favourites page lists them.
    Json rows(Json::array());
    for (auto it = mine.rbegin(); it != mine.rend(); ++it) rows.push_back(*it);
    Json out = {{"array", rows}};
    if (action == "community/delfavthread") {
      const Json fixture = fixtures_.action("community", "delfavthread").value_or(Json::object());
      out = {{"return", fixture.value("return", "已取消关注")}, {"array", rows}};
    } else {
      // Only the plain listing is paged; a deletion answers with the full list that remains.
      reply::page(out, body);
    }
    return out;
  }
  return std::nullopt;
}

std::vector<ClubForum::Json>& ClubForum::favouritesOf(const std::string& member) {
  auto it = favourites_.find(member);
  // An entry that exists is used even when empty, so a member who removed every favourite does not
  // get the fixture's back before a reset.
  if (it != favourites_.end()) return it->second;
  std::vector<Json>& mine = favourites_[member];
  // The demo member follows a few threads from the start (the fixture's, listed newest first).
  const Json seed = fixtures_.action("community", "favthread").value_or(Json::object());
  if (uidText(seed.value("member", Json())) == member) {
    const Json rows = seed.value("array", Json::array());
    // The fixture lists the newest first while the stored list runs oldest first, so the rows are
    // copied in reverse.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) mine.push_back(*r);
  }
  return mine;
}

void ClubForum::amendListing(const std::string& action, const Json& body, Json& reply) {
  if (action != "community/listthread" || !reply.contains("array") || !reply["array"].is_array()) return;
  const int fid = intOf(body, "fid").value_or(0);
  const std::string author = body.contains("authorid") ? uidText(body["authorid"]) : std::string();
  std::lock_guard lock(mutex_);
  Json& rows = reply["array"];
  // Replies of this run raise their thread's count and its last-reply time.
  for (Json& r : rows) {
    if (!r.is_object()) continue;
    // A row without a tid looks up the empty key, which has no posts, and is left unchanged.
    const auto posts = newPosts_.find(r.contains("tid") ? uidText(r["tid"]) : std::string());
    if (posts == newPosts_.end() || posts->second.empty()) continue;
    // For a fixture thread every post in newPosts_ is a reply, so the full number is added: 4
    // listed and 2 new give 6.
    r["replies"] = numberOf(r, "replies") + (long long)posts->second.size();
    r["lastpost"] = posts->second.back().value("dateline", 0LL);
  }
  // The run's own threads are appended only after the loop above; added earlier, they would have
  // their opening post counted as a reply.
  for (const Json& t : newThreads_) {
    // An author in the request replaces the board as the filter, so that member's new threads are
    // listed from every board.
    const bool listed = author.empty() ? numberOf(t, "fid") == fid : uidText(t["authorid"]) == author;
    if (!listed) continue;
    // Working on a copy keeps the stored record's starting counts, so repeated listings do not add
    // up.
    Json row = t;
    const auto posts = newPosts_.find(uidText(t["tid"]));
    // A single post is just the opening one; with 3 posts the row shows 2 replies and the time of
    // the last.
    if (posts != newPosts_.end() && posts->second.size() > 1) {
      row["replies"] = (long long)posts->second.size() - 1;
      row["lastpost"] = posts->second.back().value("dateline", 0LL);
    }
    rows.push_back(row);
  }
}

}  // namespace demo
