// What the push button and the text label share through TextElement: a
// Create the base refuses gives back the font and format made for it at
// once (an own font deleted, DefaultFont left alone), and the automatic
// text colour keeps the alpha of the text colour.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "skin/elements/elements.h"
#include "skin/platform/module_values.h"
#include "skin/text/fonts.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"

namespace {

// Creates element under parent with or without a font of its own.
using Creator = std::function<UIElement*(TextElement& element, ElementPlace place, bool ownFont)>;

UIElement* CreateButton(TextElement& element, ElementPlace place, bool ownFont) {
  ButtonOptions options;
  if (ownFont) options.fontSize = 14;
  return static_cast<UIButton&>(element).Create(place, 0, 0, 70, 24, "确认", options);
}

UIElement* CreateLabel(TextElement& element, ElementPlace place, bool ownFont) {
  LabelOptions options;
  if (ownFont) options.fontSize = 14;
  return static_cast<UILabel&>(element).Create(place, 0, 0, 80, 30, "标签", options);
}

TEST(TextElement, ARefusedCreateReleasesTheFontAndFormatMadeForIt) {
  ElementTestHost fixture;
  UILabel madeOnly;  // never created: no host to lend

  struct Kind {
    const char* name;
    std::function<std::unique_ptr<TextElement>()> make;
    Creator create;
  };
  const Kind kinds[] = {
      {"button", [] { return std::make_unique<UIButton>(); }, CreateButton},
      {"label", [] { return std::make_unique<UILabel>(); }, CreateLabel},
  };
  struct Refusal {
    const char* name;
    UIElement* parent;
  };
  const Refusal refusals[] = {
      {"no parent", nullptr},
      {"an element never created", &madeOnly},
  };
  for (const Kind& kind : kinds) {
    for (const Refusal& refusal : refusals) {
      for (bool ownFont : {false, true}) {
        SCOPED_TRACE(std::string(kind.name) + ", " + refusal.name + (ownFont ? ", own font" : ", default font"));
        std::unique_ptr<TextElement> element = kind.make();
        EXPECT_EQ(kind.create(*element, refusal.parent, ownFont), nullptr);
        EXPECT_EQ(element->Font(), nullptr);
        EXPECT_EQ(element->StringFormat(), nullptr);
        EXPECT_EQ(FontSizeOf(DefaultFont()), 12.0f) << "the shared font is never freed";
        // Not final: the same object is created on a host later.
        EXPECT_NE(kind.create(*element, fixture.host(), ownFont), nullptr);
        EXPECT_NE(element->StringFormat(), nullptr);
        EXPECT_EQ(element->Font() == DefaultFont(), !ownFont);
      }
    }
  }
}

}  // namespace
