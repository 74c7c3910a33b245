/*
 * Serves the app an article with a faulty picture between two paragraphs and checks that the walk
 * survives it.
 */
#include <gtest/gtest.h>

#include "e2e/FaultWalk.h"

namespace e2e::faults {
namespace {

TEST_F(FaultWalk, TheArticleBodyGoesOnAfterAPictureWhoseAddressHasNoDot) {
  // Set before the run, so the walk already meets the altered article.
  ASSERT_TRUE(server->control({{"action", "news/detail"},
                               {"setInRecords", {{"content", "<p>图前的文字</p><p><img src='pic/noext'/></p><p>图后的文字</p>"}}}}));
  Device phone("picture-without-dot");
  seedUsedPhone(phone);
  const Measured m = runMeasured(phone, walk(phone), server->baseUrl());
  report("article picture without a dot", m);
  expectWalkSurvived(phone, m);
  const auto article = readDump(phone.file("article.json"));
  // The text after the picture shows that the body was not cut short there.
  EXPECT_TRUE(article.hasText("图前的文字")) << phone.log();
  EXPECT_TRUE(article.hasText("图后的文字"));
}

}  // namespace
}  // namespace e2e::faults
