#pragma once

#include "evaluation/set_option_manager.h"
#include "platform/scroll_rect.h"
#include "platform/ticker.h"
#include "platform/widget_registry.h"
#include "platform/widgets.h"
#include "screens/drag_snapper.h"

namespace temset {

// The set cards as a horizontal paged view, one card a page: the user swipes it or moves it a page with
// the buttons, and the card shown is always the page under the view.
class SetOptionPager {
 public:
  // `cards` is the manager's container of cards; both outlive the pager.
  SetOptionPager(Ticker& ticker, SetOptionManager& manager, Container& cards);
  ~SetOptionPager();
  SetOptionPager(const SetOptionPager&) = delete;
  SetOptionPager& operator=(const SetOptionPager&) = delete;

  // Declared before the snapper, which drives it.
  ScrollRect setOptionScroll{ScrollRect::MovementType::Clamped};
  DragSnapper dragSnapper;
  // "k / n": the card shown among the cards, empty with none.
  Label pageText;

  // The view as "setOptionScroll", the page as "setOptionPage" and the buttons' handlers NextSnap and PreviousSnap; ShowNext and ShowPre
  // turn the cards over at once, the first after the last.
  void Register(WidgetRegistry& registry);

  static constexpr float kSpeed = 2.0f;

 private:
  void OnCardsChanged();
  void OnScrolled();
  void ScrollToShownCard();
  void ShowPageText();

  SetOptionManager& manager_;
  Container& cards_;
  int cardsSubscription_ = 0;
  int scrollSubscription_ = 0;
  bool rebuilding_ = false;
};

}  // namespace temset
