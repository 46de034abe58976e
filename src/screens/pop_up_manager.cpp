/*
 * Shows each message as its own container entry that fades and then removes itself. GeneratePopUp
 * fills a new entry from the template, starts the fade on the ticker and hands the fading object
 * to the entry, which owns it from then on.
 */
#include "screens/pop_up_manager.h"

#include <string>

namespace temset {
namespace {

constexpr float kFullSeconds = 1.0f;

// One message on screen: waits, fades by the frame time, then destroys itself.
class PopUpObject : public EntryBehaviour {
 public:
  PopUpObject(Entry& entry, Container& owner) : image(*entry.images.at(0)), text(*entry.labels.at(0)),
                                                 entry_(entry), owner_(owner) {}

  void Start(Ticker& ticker) {
    ticker.Start(alive_, kFullSeconds, [this](float delta) { return Fade(delta); });
  }

 private:
  // `alpha` falls from 1 by the frame time: with frames of 0.25 s the fourth call reaches 0 and
  // ends the message.
  bool Fade(float delta) {
    alpha -= delta;
    Color ic = image.color();
    ic.a -= delta;
    image.SetColor(ic);
    Color tc = text.color();
    tc.a -= delta;
    text.SetColor(tc);
    if (alpha > 0) return true;
    owner_.Destroy(&entry_);  // destroys this object too
    // No member may be touched after Destroy.
    return false;
  }

  Image& image;
  Label& text;
  float alpha = 1;
  Entry& entry_;
  Container& owner_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

void PopUpManager::GeneratePopUp(std::string_view _str) {
  Entry& entry = popUps_.Instantiate(popUpPrefab);
  entry.images[0]->SetColor(imageColor);
  entry.labels[0]->SetColor(textColor);
  entry.labels[0]->SetText(std::string(_str));
  auto object = std::make_unique<PopUpObject>(entry, popUps_);
  object->Start(ticker_);
  entry.behaviour = std::move(object);
}

}  // namespace temset
