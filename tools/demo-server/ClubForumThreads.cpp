/*
 * Answers "community/viewthread" and "community/fav", which share the search for the thread's
 * header. The header comes from the first source that knows the tid: the run's new threads, the
 * board listing, the category listing, then the groups' table; fields written in the viewthread
 * fixture are laid over it. A favourite is then stored from that header, while a view gathers
 * written and added posts, counts them, filters by author and cuts out a page. The lock is held
 * from the header search to the end, as favouritesOf requires.
 */
#include <algorithm>

#include "ClubForum.h"
#include "ReplyTools.h"

namespace demo {

namespace {

using Json = ClubPart::Json;

constexpr int kPostsPerPage = 6;

// The first record with this tid among every case of a thread-list fixture; a board's
// listing files its threads under the board's id, which becomes the record's `fid`.
std::optional<Json> listedThread(const std::optional<Json>& listing, long long tid, bool filedByBoard) {
  if (!listing || !listing->is_object()) return std::nullopt;
  const auto look = [&](const Json& rows) -> std::optional<Json> {
    if (!rows.is_array()) return std::nullopt;
    for (const Json& r : rows)
      if (r.is_object() && r.value("tid", 0LL) == tid) return r;
    return std::nullopt;
  };
  // The cases are searched before the plain array. When the caller says they are filed by board, a
  // record found under key "12" without a `fid` gets 12; the digits check keeps other keys away
  // from stoll.
  if (listing->contains("cases") && (*listing)["cases"].is_object())
    for (const auto& [key, c] : (*listing)["cases"].items())
      if (c.is_object())
        if (auto found = look(c.value("array", Json::array()))) {
          // A board's listing is filed under the board's id.
          if (filedByBoard && !found->contains("fid") && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos)
            (*found)["fid"] = std::stoll(key);
          return found;
        }
  return look(listing->value("array", Json::array()));
}

// A thread of a driver group's discussion (the groups' table, its `threads` by group id),
// with the group as its board.
std::optional<Json> groupThread(const std::optional<Json>& table, long long tid) {
  if (!table || !table->is_object()) return std::nullopt;
  const Json threads = table->value("threads", Json::object());
  if (!threads.is_object()) return std::nullopt;
  // Rebuilds the groups' table in the shape of a listing, each group id a case holding an `array`,
  // so that listedThread can search it and fill in the group id as `fid`.
  Json cases = Json::object();
  for (auto it = threads.begin(); it != threads.end(); ++it) cases[it.key()] = Json{{"array", it.value()}};
  const Json listing{{"cases", cases}};
  std::optional<Json> found = listedThread(listing, tid, true);
  // A thread with no name of its own takes its group's, which answerThreads later shows as the
  // board's name.
  if (found && !found->contains("name"))
    for (const Json& g : table->value("groups", Json::array()))
      if (g.is_object() && g.value("fid", 0LL) == found->value("fid", 0LL)) (*found)["name"] = g.value("name", "");
  return found;
}

// The name of board `fid` anywhere in the board tree.
std::string boardName(const Json& tree, long long fid) {
  // Searches depth first, a node before its children, and stops at the first match with a name
  // that is not empty. An empty result means not found.
  if (tree.is_object()) {
    if (tree.contains("fid") && tree.contains("name") && tree["fid"].is_number() &&
        tree["fid"].get<long long>() == fid && tree["name"].is_string())
      return tree["name"].get<std::string>();
    for (const auto& [key, v] : tree.items())
      if (std::string name = boardName(v, fid); !name.empty()) return name;
  } else if (tree.is_array()) {
    for (const Json& v : tree)
      if (std::string name = boardName(v, fid); !name.empty()) return name;
  }
  return {};
}

long long numberOf(const Json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end()) return 0;
  // Numbers are read directly; other values go through intOf, and whatever it cannot read counts
  // as 0.
  if (it->is_number()) return it->get<long long>();
  return reply::intOf(record, key).value_or(0);
}

// A post record as "community/viewthread" answers it, each field present.
Json postRecord(const Json& p, int item, const std::string& subject) {
  // Only the first floor carries the subject; later ones get an empty string.
  return Json{{"item", item},
              {"author", p.value("author", "")},
              {"authorid", numberOf(p, "authorid")},
              {"carname", p.value("carname", "")},
              {"authorimg", p.value("authorimg", "")},
              {"subject", item == 1 ? subject : ""},
              {"message", p.value("message", "")},
              {"dateline", numberOf(p, "dateline")},
              {"pic", p.value("pic", "")}};
}

}  // namespace

bool ClubForum::threadsNeedMember(const std::string& action) const { return action == "community/fav"; }

std::optional<ClubForum::Json> ClubForum::answerThreads(const std::string& action, const Json& body,
                                                        const std::string& member) {
  if (action != "community/viewthread" && action != "community/fav") return std::nullopt;
  const auto tidGiven = reply::intOf(body, "tid");
  if (!tidGiven || *tidGiven <= 0) return reply::refusal("帖子不存在或已被删除");
  const long long tid = *tidGiven;
  const std::string tidText = std::to_string(tid);

  const std::optional<Json> details = fixtures_.action("community", "viewthread");
  const Json written = details && details->is_object() ? details->value("threads", Json::object()) : Json::object();
  const Json own = written.value(tidText, Json::object());

  std::lock_guard lock(mutex_);
  // The thread's header: a thread started in this run, else the listing's record.
  std::optional<Json> header;
  for (const Json& t : newThreads_)
    if (numberOf(t, "tid") == tid) header = t;
  if (!header) header = listedThread(fixtures_.action("community", "listthread"), tid, true);
  // The keys of this listing are not taken as board ids, so no `fid` is filled in from them.
  if (!header) header = listedThread(fixtures_.action("community", "listcatethread"), tid, false);
  if (!header) header = groupThread(fixtures_.file("groups.json"), tid);
  // A thread known only from its written details is still accepted; it is refused when those are
  // missing too.
  if (!header && own.empty()) return reply::refusal("帖子不存在或已被删除");
  if (!header) header = Json::object();
  // Written details win over the listing's fields; the posts are left out because they are
  // gathered separately below.
  for (const auto& [key, v] : own.items())
    if (key != "posts") (*header)[key] = v;
  const std::string subject = header->value("subject", "");

  if (action == "community/fav") {
    auto& mine = favouritesOf(member);
    const bool already =
        std::any_of(mine.begin(), mine.end(), [&](const Json& f) { return numberOf(f, "tid") == tid; });
    if (already) return reply::refusal("该帖子已在您的关注列表中");
    Json favourite{{"favid", ++nextFavid_}, {"tid", tid}};
    // The fields are copied as they are now, so later replies do not change the favourite; those
    // the header lacks are left out.
    for (const char* key : {"subject", "author", "authorid", "dateline", "date", "replies", "views", "fid", "digest"})
      if (header->contains(key)) favourite[key] = (*header)[key];
    mine.push_back(std::move(favourite));
    return Json{{"return", "已关注该帖子"}};
  }

  // The posts: the written ones (a starter's post from the listing when none are
  // written), then the ones members added in this run, floors in order.
  std::vector<Json> posts;
  const Json ownPosts = own.value("posts", Json::array());
  for (const Json& p : ownPosts)
    if (p.is_object()) posts.push_back(postRecord(p, int(posts.size()) + 1, subject));
  if (posts.empty() && header->contains("message")) posts.push_back(postRecord(*header, 1, subject));
  // With no post text at all, the starter's post is made up from the summary, or from the subject
  // when there is none.
  if (posts.empty() && header->contains("author")) {
    Json starter = *header;
    starter["message"] = header->value("summary", subject);
    posts.push_back(postRecord(starter, 1, subject));
  }
  // Floors are numbered again from the posts gathered here, whatever `item` was stored: after 3
  // written posts, 2 added ones become 4 and 5.
  if (const auto added = newPosts_.find(tidText); added != newPosts_.end())
    for (const Json& p : added->second) posts.push_back(postRecord(p, int(posts.size()) + 1, subject));

  const long long fid = numberOf(*header, "fid");
  std::string board = header->value("name", "");
  if (board.empty()) board = boardName(fixtures_.action("community", "forum").value_or(Json::object()), fid);
  // The listing may count more replies than have written posts: 20 listed with 8 posts stays 20,
  // while 0 listed with 3 posts gives 2. The cast to signed makes an empty thread -1 rather than a
  // huge number, so the result is 0. This has to come before the author filter, which shortens the
  // list.
  const long long replies = std::max<long long>(numberOf(*header, "replies"), (long long)posts.size() - 1);
  Json head{{"subject", subject},
            {"views", numberOf(*header, "views")},
            {"replies", replies},
            {"highlight", numberOf(*header, "highlight")},
            {"digest", numberOf(*header, "digest")},
            {"rate", numberOf(*header, "rate")},
            {"attachment", numberOf(*header, "attachment")},
            {"name", board},
            {"fid", fid}};

  // The starter's tab asks for one author's posts only.
  if (const auto author = reply::intOf(body, "authorid"); author && *author > 0)
    posts.erase(std::remove_if(posts.begin(), posts.end(),
                               [&](const Json& p) { return numberOf(p, "authorid") != *author; }),
                posts.end());
  // Counted after the author filter but before paging, so it covers every page of the chosen view.
  const long long count = (long long)posts.size();
  Json page{{"array", posts}};
  reply::page(page, body, kPostsPerPage);
  // The answer's array has two fixed places: the thread's header first, then the page of posts.
  return Json{{"array", Json::array({head, Json{{"post", page["array"]}}})}, {"count", count}};
}

}  // namespace demo
