/*
 * Serves the "kwiki/" actions from one fixture file, read anew for each request. The action's
 * prefix is cut off and the rest picks a branch, which filters the entries or picture sets and
 * shapes the records for that reply. Lists go through one paging helper, while single records are
 * returned directly. An action that no branch knows yields nullopt, and DemoServer then tries its
 * other parts and the plain fixtures.
 */
#include "ClubWiki.h"

#include <algorithm>
#include <cctype>

#include "ReplyTools.h"

namespace demo {

namespace {

using Json = ClubPart::Json;

// An entry as the lists show it.
Json listed(const Json& entry) {
  // Each entry must have all seven fields: operator[] on a const value cannot add a missing key.
  // The body text is left out of lists.
  return {{"did", entry["did"]},         {"title", entry["title"]}, {"time", entry["time"]},
          {"author", entry["author"]},   {"summary", entry["summary"]}, {"views", entry["views"]},
          {"edits", entry["edits"]}};
}

std::string lowerAscii(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The text a member reads of a body: its markup taken out.
std::string textOf(const std::string& html) {
  // "<p>Oil <b>change</b></p>" becomes "Oil change". Nothing is put in a tag's place, so words
  // parted only by tags run together, and entities stay as written.
  std::string out;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) out += c;
  }
  return out;
}

// DemoServer returns a part's answer at once, before its own paging step, so lists are paged here.
Json paged(Json array, const Json& body) {
  Json reply = {{"array", std::move(array)}};
  reply::page(reply, body);
  return reply;
}

}  // namespace

bool ClubWiki::needsMember(const std::string&, const Json&) const { return false; }

Json ClubWiki::wiki() const { return fixtures_.file("kwiki.json").value_or(Json::object()); }

std::optional<Json> ClubWiki::answer(const std::string& action, const Json& body, const std::string&) {
  if (action.rfind("kwiki/", 0) != 0) return std::nullopt;
  const std::string act = action.substr(6);
  const Json all = wiki();
  // The conditional yields a temporary copy, not a reference into `all`; binding it to a const
  // reference keeps it alive to the end of the function.
  const Json& entries = all.contains("entries") ? all["entries"] : Json::array();
  const Json& sets = all.contains("pictureSets") ? all["pictureSets"] : Json::array();

  if (act == "index") {
    Json featured = Json::array();
    for (const Json& e : entries)
      if (e.value("featured", false))
        featured.push_back({{"imgid", e["imgid"]}, {"did", e["did"]}, {"title", e["title"]}, {"summary", e["summary"]}});
    return paged(std::move(featured), body);
  }
  if (act == "piclists") {
    Json tiles = Json::array();
    for (const Json& s : sets)
      tiles.push_back({{"imgid", s["imgid"]}, {"did", s["did"]}, {"title", s["title"]}, {"summary", s["summary"]},
                       {"attachment", s["attachment"]}});
    return paged(std::move(tiles), body);
  }
  if (act == "category") return Json{{"array", all.contains("categories") ? all["categories"] : Json::array()}};
  if (act == "lists") {
    // Without a usable cid nothing matches, and the reply is an empty list, not an error.
    const auto cid = reply::intOf(body, "cid");
    Json found = Json::array();
    for (const Json& e : entries)
      if (cid && e.value("cid", 0) == *cid) found.push_back(listed(e));
    return paged(std::move(found), body);
  }
  if (act == "search") {
    // Every entry whose title, summary or text holds the keyword, ASCII case aside; a
    // blank keyword finds nothing.
    std::string words = reply::text(body, "searchtext");
    // For a keyword of blanks alone, find_first_not_of gives npos and this clears the text; the
    // next line then computes npos + 1, which is 0, and erases nothing more.
    words.erase(0, words.find_first_not_of(' '));
    words.erase(words.find_last_not_of(' ') + 1);
    Json found = Json::array();
    if (!words.empty()) {
      const std::string key = lowerAscii(words);
      for (const Json& e : entries) {
        // The spaces between the fields keep the last word of one from fusing with the first word
        // of the next into a false match.
        const std::string hay = lowerAscii(e.value("title", "") + " " + e.value("summary", "") + " " +
                                           textOf(e.value("content", "")));
        if (hay.find(key) != std::string::npos) found.push_back(listed(e));
      }
    }
    return paged(std::move(found), body);
  }
  if (act == "doc") {
    const auto did = reply::intOf(body, "did");
    // Here "array" holds a single object, not a list, so this reply skips paged(). The first entry
    // with the id wins.
    for (const Json& e : entries)
      if (did && e.value("did", 0) == *did)
        return Json{{"array", {{"did", e["did"]}, {"title", e["title"]}, {"content", e["content"]}}}};
    return reply::error(reply::refusal("该词条不存在"));
  }
  if (act == "view") {
    const auto imgid = reply::intOf(body, "imgid");
    for (const Json& s : sets)
      if (imgid && s.value("imgid", 0) == *imgid)
        return Json{{"array",
                     {{"did", s["did"]}, {"title", s["title"]}, {"summary", s["summary"]}, {"author", s["author"]},
                      {"piclist", s["piclist"]}}}};
    return reply::error(reply::refusal("该图集不存在"));
  }
  // Answers with an empty object and stores nothing.
  if (act == "create") return Json::object();
  return std::nullopt;
}

}  // namespace demo
