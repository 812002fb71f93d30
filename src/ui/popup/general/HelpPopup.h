#pragma once

#include "ui/popup/PopUpWindowBase.h"

/// One entry of the help: a title, and pages of a picture and a text each.
struct HelpPage {
  struct Page {
    /// Drawn around the middle of an area of `HelpPopup::PictureSize`.
    kit::Widget (*picture)();
    std::string textKey;
  };

  std::string titleKey;
  std::vector<Page> pages;

  int numberOfPage() const { return static_cast<int>(pages.size()); }
};

/// Leafs through an entry of the help.
class HelpPopup : public YesNoPopupBase {
public:
  static constexpr Vec2 PictureSize{808, 620};

  void Setup(HelpPage entry);

  /// On to the next page, or closes after the last.
  void OnOkPressed() override;
  void OnNoPressed() override { ShowPage(_currentIndex - 1); }
  void OnCreated() override;

private:
  void ShowPage(int index);
  bool isLastPage() const { return _currentIndex >= _helpPage.numberOfPage() - 1; }

  Handle<Node> _pictureArea;
  Handle<UIText> _mainText;
  HelpPage _helpPage;
  int _currentIndex = 0;
};
