#include <gtest/gtest.h>

#include "screens/app_fixture.h"

namespace temset {
namespace {

using PopUps = testing::AppFixture;

TEST_F(PopUps, StayOneSecondThenFadeOutAndGo) {
  PopUpManager& p = app.popUps();
  p.GeneratePopUp("하나");
  p.GeneratePopUp("둘");
  p.GeneratePopUp("셋");
  EXPECT_EQ(PopUpTexts(), (std::vector<std::string>{"하나", "둘", "셋"}));

  const float startAlpha = p.popUps().GetChild(0).labels[0]->color().a;
  for (int i = 0; i < 8; ++i) Frame(0.125f);  // 1.0 s: the wait ends in this frame, the fade begins
  for (int i = 0; i < 4; ++i) Frame(0.125f);  // 1.5 s: five frames of fading
  ASSERT_EQ(p.popUps().childCount(), 3u);
  const Color text = p.popUps().GetChild(1).labels[0]->color();
  const Color image = p.popUps().GetChild(1).images[0]->color();
  EXPECT_FLOAT_EQ(text.a, startAlpha - 0.625f);
  EXPECT_FLOAT_EQ(image.a, p.imageColor.a - 0.625f);
  EXPECT_EQ(text.r, p.textColor.r);

  Frame(0.125f);
  Frame(0.125f);
  EXPECT_EQ(p.popUps().childCount(), 3u);
  Frame(0.125f);  // 1.875 s: the eighth frame of fading takes the last of it
  EXPECT_EQ(p.popUps().childCount(), 0u);
  EXPECT_EQ(app.ticker().runningCount(), 0u);
}

}  // namespace
}  // namespace temset
