#include "screens/set_option_pager.h"

namespace temset {

SetOptionPager::SetOptionPager(Ticker& ticker, SetOptionManager& manager, Container& cards)
    : dragSnapper(ticker), manager_(manager), cards_(cards) {
  dragSnapper.scrollRect = &setOptionScroll;
  dragSnapper.direction = SnapDirection::Horizontal;
  dragSnapper.speed = kSpeed;
  // Fast at first, easing into the page: 2t - t^2.
  dragSnapper.curve = EasingCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
  setOptionScroll.onBeginDrag = [this](ScrollRect&) { dragSnapper.OnBeginDrag(); };
  setOptionScroll.onEndDrag = [this](ScrollRect&) { dragSnapper.OnEndDrag(); };
  cardsSubscription_ = cards_.Subscribe([this] { OnCardsChanged(); });
  scrollSubscription_ = setOptionScroll.Subscribe([this] { OnScrolled(); });
  OnCardsChanged();
}

SetOptionPager::~SetOptionPager() {
  cards_.Unsubscribe(cardsSubscription_);
  setOptionScroll.Unsubscribe(scrollSubscription_);
}

void SetOptionPager::Register(WidgetRegistry& registry) {
  registry.Add("setOptionScroll", setOptionScroll);
  registry.Add("setOptionPage", pageText);
  // With no card there is no page to go to.
  registry.AddAction("NextSnap", [this](int) {
    if (cards_.childCount() > 0) dragSnapper.NextSnap();
  });
  registry.AddAction("PreviousSnap", [this](int) {
    if (cards_.childCount() > 0) dragSnapper.PreviousSnap();
  });
  registry.AddAction("ShowNext", [this](int) {
    manager_.ShowNext();
    ScrollToShownCard();
  });
  registry.AddAction("ShowPre", [this](int) {
    manager_.ShowPre();
    ScrollToShownCard();
  });
}

void SetOptionPager::OnCardsChanged() {
  // Rebuilt cards start again at the first, as the manager does. The manager is still destroying or
  // making its cards: it is told nothing until it is done.
  dragSnapper.itemCount = static_cast<int>(cards_.childCount());
  rebuilding_ = true;
  setOptionScroll.SetHorizontalNormalizedPosition(0);
  setOptionScroll.SetVerticalNormalizedPosition(0);
  rebuilding_ = false;
  ShowPageText();
}

void SetOptionPager::OnScrolled() {
  if (rebuilding_) return;
  manager_.ShowPage(dragSnapper.GetCurrentitemCount());
  ShowPageText();
}

void SetOptionPager::ShowPageText() {
  const std::size_t count = cards_.childCount();
  pageText.SetText(count == 0 ? std::string()
                              : std::to_string(manager_.GetCurPage() + 1) + " / " + std::to_string(count));
}

void SetOptionPager::ScrollToShownCard() {
  const int count = dragSnapper.itemCount;
  if (count < 2) return;
  setOptionScroll.SetHorizontalNormalizedPosition(static_cast<float>(manager_.GetCurPage()) /
                                                  static_cast<float>(count - 1));
  ShowPageText();
}

}  // namespace temset
