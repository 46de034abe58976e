/*
 * Checks how colour tags in a text are split into coloured spans and rewritten as font markup,
 * with whatever is not a complete tag escaped.
 */
#include "platform/rich_text.h"

#include <gtest/gtest.h>

namespace temset {
namespace {

TEST(RichText, ColourTagsBecomeSpans) {
  const auto spans = SplitColorTags("STR : +10 <color=#FFAA00>(+5)</color> 끝");
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].text, "STR : +10 ");
  EXPECT_EQ(spans[0].color, "");
  EXPECT_EQ(spans[1].text, "(+5)");
  EXPECT_EQ(spans[1].color, "#FFAA00");
  EXPECT_EQ(spans[2].text, " 끝");
}

TEST(RichText, EverythingElseIsShownAsText) {
  EXPECT_EQ(ToStyledText("<b>이름</b> & <color=#12345>x</color>"),
            "&lt;b&gt;이름&lt;/b&gt; &amp; &lt;color=#12345&gt;x&lt;/color&gt;");
  // The second closing tag has no open colour to end, so it is shown as text.
  EXPECT_EQ(ToStyledText("a\n<color=#00ff00>b</color></color>"), "a<br><font color=\"#00ff00\">b</font>&lt;/color&gt;");
  EXPECT_EQ(ToStyledText("<color=#FFFF00>open"), "<font color=\"#FFFF00\">open</font>");
}

}  // namespace
}  // namespace temset
