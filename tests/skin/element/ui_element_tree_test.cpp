// The element tree: creating elements on a host, the list operations, and
// destroying whole trees with their notifications.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skin/element/ui_element.h"
#include "tests/skin/support/element_test_host.h"

namespace {

// The names of a list's elements walked forward; the walk backwards must give
// the same list reversed, and the ends must be closed.
std::vector<std::string> ListNames(UIElement* first, UIElement* last) {
  // The names come from a forward walk over nextSibling. The static_cast assumes every element in
  // the list is a RecordingElement, which holds for every list this file builds.
  std::vector<std::string> forward;
  for (UIElement* e = first; e; e = e->nextSibling) forward.push_back(static_cast<RecordingElement*>(e)->name());
  std::vector<std::string> backward;
  // Inserting at the front turns the backward walk back into forward order: a correct list A, B, C
  // is read as C, B, A and stored as A, B, C, so any broken prevSibling link makes the two vectors
  // differ.
  for (UIElement* e = last; e; e = e->prevSibling) backward.insert(backward.begin(), static_cast<RecordingElement*>(e)->name());
  EXPECT_EQ(forward, backward) << "the two directions of the list disagree";
  // Both ends must be null together or set together; a list with a first element but no last one
  // fails here even when the walks agree.
  EXPECT_EQ(first == nullptr, last == nullptr) << "an empty list has neither first nor last";
  return forward;
}

// Three top-level elements A, B, C and an element D made but not created.
struct Tree {
  // Members are built in declaration order and destroyed in reverse, so the host and the log exist
  // before the elements and outlive them; each element keeps a pointer to log.
  ElementTestHost fixture;
  ElementLog log;
  RecordingElement a{"A", &log}, b{"B", &log}, c{"C", &log}, d{"D", &log};

  Tree() {
    // The fourth argument is the visibility flag, so all three elements are visible and are
    // appended in the order A, B, C. The messages are pumped and cleared afterwards so each case
    // counts only the invalidations its own action posts.
    for (RecordingElement* e : {&a, &b, &c}) e->Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON, 1);
    fixture.Pump();
    fixture.ClearMessages();
  }
  // Top reads the host's top-level list and ChildrenOf reads one element's child list; both go
  // through ListNames, so every case also checks that both directions of the list agree.
  std::vector<std::string> Top() { return ListNames(fixture.host().FirstTopLevel(), fixture.host().LastTopLevel()); }
  std::vector<std::string> ChildrenOf(UIElement& e) { return ListNames(e.firstChild, e.lastChild); }
};

struct TreeCase {
  const char* name;
  std::function<void(Tree&)> act;
  std::vector<std::string> top;
  std::vector<std::string> childrenOfA;
  // Each case mutates a fresh Tree, then states the expected top-level order, A's children and the
  // number of invalidate posts.
  int invalidations;  // HostMessages().invalidate posts the operation made
};

TEST(ElementTree, ListOperationsKeepBothDirectionsAndOrder) {
  // Worked cases: SetZOrder(2) on C in A, B, C gives C, A, B; an omitted order and an order of 1
  // both move the element to the end. A false second argument suppresses the one invalidation a
  // reorder posts. In the descendant case, B joining A and D being created under B post one
  // invalidation each, and the refused move posts none, so the total is 2. In the only-child case,
  // one SetParent and two reorders give 3 posts while the child list stays B.
  const TreeCase cases[] = {
      {"created top-level elements append", [](Tree&) {}, {"A", "B", "C"}, {}, 0},
      {"SetZOrder 2 moves the last to the front", [](Tree& t) { t.c.SetZOrder(2); }, {"C", "A", "B"}, {}, 1},
      {"SetZOrder omitted moves the first to the end", [](Tree& t) { t.a.SetZOrder(); }, {"B", "C", "A"}, {}, 1},
      {"SetZOrder without invalidate", [](Tree& t) { t.b.SetZOrder(1, false); }, {"A", "C", "B"}, {}, 0},
      {"Unlink takes the middle out", [](Tree& t) { t.b.Unlink(); }, {"A", "C"}, {}, 0},
      {"Unlink the first and the last", [](Tree& t) { t.a.Unlink(); t.c.Unlink(); }, {"B"}, {}, 0},
      {"SetParent under A", [](Tree& t) { t.c.SetParent(&t.a); t.b.SetParent(&t.a); }, {"A"}, {"C", "B"}, 2},
      {"SetParent with the current parent does nothing", [](Tree& t) { t.b.SetParent(nullptr); }, {"A", "B", "C"}, {}, 0},
      {"SetParent under itself does nothing", [](Tree& t) { t.a.SetParent(&t.a); }, {"A", "B", "C"}, {}, 0},
      {"SetParent under its own descendant does nothing",
       [](Tree& t) { t.b.SetParent(&t.a); t.d.Create(&t.b, MakeRectF(0, 0, 5, 5), ELEM_LABEL); t.a.SetParent(&t.d); },
       {"A", "C"}, {"B"}, 2},
      {"SetParent(window) appends at the top level",
       [](Tree& t) { t.b.SetParent(&t.a); t.b.SetParent(t.fixture.window()); }, {"A", "C", "B"}, {}, 2},
      {"SetZOrder 2 on the last child", [](Tree& t) { t.b.SetParent(&t.a); t.c.SetParent(&t.a); t.c.SetZOrder(2); },
       {"A"}, {"C", "B"}, 3},
      {"SetZOrder on the only child", [](Tree& t) { t.b.SetParent(&t.a); t.b.SetZOrder(2); t.b.SetZOrder(); },
       {"A", "C"}, {"B"}, 3},
      {"Unlink of a top-level element not in the list leaves the list",
       [](Tree& t) {
         t.b.Unlink();
         t.b.nextSibling = &t.c;  // stale links of an element no longer listed
         t.b.prevSibling = nullptr;
         // This second Unlink runs while B is no longer in the host's list but still carries a
         // stale nextSibling. It must clear both links without splicing C's neighbours, so the
         // list stays A, C.
         t.b.Unlink();
         EXPECT_EQ(t.b.nextSibling, nullptr);
         EXPECT_EQ(t.b.prevSibling, nullptr);
       },
       {"A", "C"}, {}, 0},
  };
  for (const TreeCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    // A new Tree per case keeps the cases independent; each gets its own host, log and elements.
    Tree tree;
    tc.act(tree);
    EXPECT_EQ(tree.Top(), tc.top);
    EXPECT_EQ(tree.ChildrenOf(tree.a), tc.childrenOfA);
    // Invalidations are posted messages, so they are counted only after a pump, the same way the
    // Tree constructor flushed them.
    tree.fixture.Pump();
    EXPECT_EQ(static_cast<int>(tree.fixture.MessagesOf(HostMessages().invalidate).size()), tc.invalidations);
  }
}

// Parent() answers an object that can name an element parent, report a top-level window parent, or
// convert to false when nothing was stored.
TEST(ElementTree, ParentIsWhatSetParentWasGiven) {
  Tree tree;
  tree.b.SetParent(&tree.a);
  EXPECT_EQ(tree.b.Parent().element(), &tree.a);
  tree.b.SetParent(tree.fixture.window());
  EXPECT_TRUE(tree.b.Parent().IsTopLevel());
  EXPECT_EQ(tree.b.Parent().window(), tree.fixture.window());
  // The order A, C, B holds whether or not the null parent appended B again, since B was already
  // last.
  tree.b.SetParent(nullptr);
  EXPECT_FALSE(tree.b.Parent()) << "SetParent(0) stores 0, a different value from the window";
  EXPECT_EQ(tree.Top(), (std::vector<std::string>{"A", "C", "B"}));
  // Unlink keeps the parent; the tree only loses the element.
  tree.c.SetParent(&tree.a);
  // After Unlink, A's child list is empty but C still names A as its parent.
  tree.c.Unlink();
  EXPECT_EQ(tree.c.Parent().element(), &tree.a);
  EXPECT_EQ(tree.a.firstChild, nullptr);
}

TEST(ElementCreate, SetsTheRecordSurfacesAndNotifications) {
  struct Case {
    const char* name;
    RectF rect;
    int visible;
    bool expectBitmap;
    std::vector<UINT> notifications;
  };
  // Width 0.9 is under one pixel, so no bitmap or graphics is made. The element is still created
  // and, being visible, still gets a paint notification.
  const Case cases[] = {
      {"hidden by default: created only", MakeRectF(5.5f, 6.5f, 40.9f, 20.2f), 0, true, {UIN_CREATED}},
      {"visible: created, then painted", MakeRectF(1, 2, 30, 12), 1, true, {UIN_CREATED, UIN_PAINT}},
      {"below a pixel: no surfaces, still created", MakeRectF(0, 0, 0.9f, 12), 1, false, {UIN_CREATED, UIN_PAINT}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    ElementTestHost fixture;
    ElementLog log;
    RecordingElement e("E", &log);
    // The arguments after the type are the visible flag, focusable 0, a system cursor resource,
    // and the fade interval 60. The call answers the element itself on success.
    ASSERT_EQ(e.Create(fixture.host(), tc.rect, ELEM_LABEL, tc.visible, 0, reinterpret_cast<LPCSTR>(IDC_HAND), 60),
              &e);

    // cell is non-null only while the element is created: it points back to the element here, and
    // is null before creation and after destruction.
    EXPECT_EQ(e.cell, &e);
    EXPECT_EQ(e.window, fixture.window());
    EXPECT_EQ(e.site, &fixture.host());
    EXPECT_EQ(e.rect, tc.rect);
    EXPECT_EQ(e.type, ELEM_LABEL);
    EXPECT_EQ(e.visible, tc.visible);
    EXPECT_EQ(e.focusable, 0);
    // A new element starts fully opaque, with both alpha and its ceiling at 255.
    EXPECT_EQ(e.alpha, 255);
    EXPECT_EQ(e.maxAlpha, 255);
    EXPECT_EQ(e.reserved7, 1);
    EXPECT_EQ(e.fadeInterval, 60);
    EXPECT_EQ(e.cursor, LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
    EXPECT_FALSE(e.parent);

    ASSERT_EQ(e.bitmap != nullptr, tc.expectBitmap);
    EXPECT_EQ(e.graphics != nullptr, tc.expectBitmap);
    if (tc.expectBitmap) {
      UINT width = 0, height = 0;
      GdipGetImageWidth(e.bitmap.get(), &width);
      GdipGetImageHeight(e.bitmap.get(), &height);
      // Bitmap sizes are the rectangle truncated to whole pixels: 40.9 by 20.2 gives 40 by 20.
      EXPECT_EQ(width, static_cast<UINT>(tc.rect.width));
      EXPECT_EQ(height, static_cast<UINT>(tc.rect.height));
      Gdiplus::PixelFormat format = 0;
      GdipGetImagePixelFormat(e.bitmap.get(), &format);
      EXPECT_EQ(format, 0xE200Bu) << "32-bit premultiplied ARGB (PixelFormat32bppPARGB)";
      Gdiplus::SmoothingMode smoothing{};
      GdipGetSmoothingMode(e.graphics.get(), &smoothing);
      EXPECT_EQ(smoothing, kElementSmoothingMode);
    }
    std::vector<UINT> seen;
    // Every notification carries the bitmap in wParam and the graphics object in lParam. Without
    // surfaces both are zero, which the sub-pixel case checks.
    for (const ElementEvent& ev : log) {
      seen.push_back(ev.message);
      EXPECT_EQ(ev.wParam, reinterpret_cast<WPARAM>(e.bitmap.get()));
      EXPECT_EQ(ev.lParam, reinterpret_cast<LPARAM>(e.graphics.get()));
    }
    EXPECT_EQ(seen, tc.notifications);

    // Created once: a second Create answers the handle and does nothing.
    log.clear();
    // The repeated Create has a different rectangle and type. It still answers the element, but it
    // sends nothing, keeps the first rectangle and leaves a single entry in the host list.
    EXPECT_EQ(e.Create(fixture.host(), MakeRectF(0, 0, 99, 99), ELEM_BUTTON, 1), &e);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(e.rect, tc.rect);
    EXPECT_EQ(fixture.host().LastTopLevel(), &e);
    EXPECT_EQ(fixture.host().FirstTopLevel(), &e);
    fixture.Pump();
    // Top-level creation posts no invalidate; a child's creation does, as the next test shows.
    EXPECT_TRUE(fixture.MessagesOf(HostMessages().invalidate).empty())
        << "creating at the top level requests no repaint";
  }
}

// A child takes its host and window from its parent and is appended to the parent's child list,
// not to the host's top-level list.
TEST(ElementCreate, AChildJoinsItsParentsListAndHost) {
  ElementTestHost fixture;
  ElementLog log;
  RecordingElement parent("P", &log), first("F", &log), second("S", &log);
  parent.Create(fixture.host(), MakeRectF(10, 10, 100, 50), ELEM_LABEL, 1);
  fixture.Pump();
  fixture.ClearMessages();
  EXPECT_EQ(first.Create(&parent, MakeRectF(12, 12, 20, 10), ELEM_BUTTON), &first);
  EXPECT_EQ(second.Create(&parent, MakeRectF(40, 12, 20, 10), ELEM_BUTTON), &second);

  EXPECT_EQ(ListNames(parent.firstChild, parent.lastChild), (std::vector<std::string>{"F", "S"}));
  EXPECT_EQ(ListNames(fixture.host().FirstTopLevel(), fixture.host().LastTopLevel()), (std::vector<std::string>{"P"}));
  EXPECT_EQ(first.site, &fixture.host());
  EXPECT_EQ(first.window, fixture.window());
  EXPECT_EQ(first.Parent().element(), &parent);
  fixture.Pump();
  const auto invalidations = fixture.MessagesOf(HostMessages().invalidate);
  // One invalidate per child, in creation order, each covering that child's rectangle.
  ASSERT_EQ(invalidations.size(), 2u) << "joining a parent requests a repaint";
  EXPECT_EQ(invalidations[0].rect, first.rect);
  EXPECT_EQ(invalidations[1].rect, second.rect);
}

TEST(ElementCreate, RefusedCasesLeaveTheElementAsMade) {
  ElementTestHost fixture;
  ElementLog log;

  RecordingElement created("created", &log);
  created.Create(fixture.host(), MakeRectF(0, 0, 40, 40), ELEM_LABEL, 1);
  RecordingElement made("made", &log);  // never created
  RecordingElement destroyed("destroyed", &log);
  destroyed.Create(fixture.host(), MakeRectF(0, 0, 40, 40), ELEM_LABEL, 1);
  // Unlinked first, so destroying this single-element list leaves the host's list untouched.
  destroyed.Unlink();
  DestroyElementList(&destroyed);

  // An element whose host has let its window go, and another host has
  // taken the window over. Out of its host's list, the element outlives the
  // detach (which destroys the elements still in the list).
  ElementTestHost other;
  RecordingElement stale("stale", &log);
  stale.Create(other.host(), MakeRectF(0, 0, 40, 40), ELEM_LABEL, 1);
  // Unlinking keeps the element alive through Detach, which destroys only the elements still
  // listed. The second host then attaches to the same window with frameFlags 0.
  stale.Unlink();
  other.host().Detach();
  UIHost impostor;
  AttachOptions plain;
  plain.frameFlags = 0;
  ASSERT_TRUE(impostor.Attach(other.window(), plain));
  // The stale element is still created, so the refusal below comes from its window's host, not
  // from the parent being uncreated.
  ASSERT_NE(stale.cell, nullptr);

  struct Case {
    const char* name;
    std::function<UIElement*(RecordingElement&)> create;
  };
  const Case cases[] = {
      {"a null parent", [&](RecordingElement& e) { return e.Create(static_cast<UIElement*>(nullptr), MakeRectF(0, 0, 5, 5), 2); }},
      {"a parent never created", [&](RecordingElement& e) { return e.Create(&made, MakeRectF(0, 0, 5, 5), 2); }},
      {"a destroyed parent", [&](RecordingElement& e) { return e.Create(&destroyed, MakeRectF(0, 0, 5, 5), 2); }},
      {"a parent whose window has another host", [&](RecordingElement& e) { return e.Create(&stale, MakeRectF(0, 0, 5, 5), 2); }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    log.clear();
    RecordingElement e("E", &log);
    EXPECT_EQ(tc.create(e), nullptr);
    EXPECT_EQ(e.cell, nullptr) << "a refused element can still be created later";
    EXPECT_EQ(e.bitmap, nullptr);
    EXPECT_EQ(e.site, nullptr);
    EXPECT_TRUE(log.empty()) << "nothing is notified";
    // None of the would-be parents gains a child, and the host's last top-level element gains no
    // sibling.
    EXPECT_EQ(created.nextSibling, nullptr);
    EXPECT_EQ(made.firstChild, nullptr);
    EXPECT_EQ(destroyed.firstChild, nullptr);
    EXPECT_EQ(stale.firstChild, nullptr);
    // The refusal is not final: the same object is created on a real host.
    EXPECT_EQ(e.Create(&created, MakeRectF(1, 1, 5, 5), ELEM_BUTTON), &e);
    // Unlinking takes the loop-local element out of created's child list before the next iteration
    // builds another one.
    e.Unlink();
  }
}

// R (top) with children C1 {G1, G2} and C2; T a second top-level element.
TEST(ElementDestroy, ThreeLevelsDeepestFirstEachOnce) {
  ElementTestHost fixture;
  ElementLog log;
  RecordingElement r("R", &log), c1("C1", &log), c2("C2", &log), g1("G1", &log), g2("G2", &log), t("T", &log);
  r.Create(fixture.host(), MakeRectF(0, 0, 100, 100), ELEM_LABEL, 1);
  c1.Create(&r, MakeRectF(0, 0, 50, 50), ELEM_LABEL, 1);
  c2.Create(&r, MakeRectF(50, 0, 50, 50), ELEM_LABEL, 1);
  g1.Create(&c1, MakeRectF(0, 0, 10, 10), ELEM_BUTTON, 1);
  g2.Create(&c1, MakeRectF(10, 0, 10, 10), ELEM_BUTTON, 1);
  // T is focusable, has no cursor and a fade interval, so destruction must reset those fields too.
  t.Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON, 1, 1, nullptr, 60);
  RecordingElement* all[] = {&r, &c1, &c2, &g1, &g2, &t};
  std::map<RecordingElement*, ElementId> ids;
  for (RecordingElement* e : all) {
    // Each element gets a logging binding for destruction, a tag, a tooltip and a timer keyed by
    // its id, so the checks below show that destruction clears or stops each of them.
    e->BindLogging(UIN_DESTROYED);
    e->Tag("tag");
    e->TooltipText("tip");
    ids[e] = e->Id();
    SetTimer(fixture.window(), e->Id(), 10000, nullptr);
  }
  log.clear();

  // The chain holds R and T. The expected order shows depth first: children before their parent,
  // siblings in list order, and each element once. Each element logs its plain notification, then
  // its bound handler.
  DestroyElementChain(fixture.host().FirstTopLevel());

  std::vector<std::string> order;
  for (const ElementEvent& ev : log) {
    ASSERT_EQ(ev.message, UIN_DESTROYED) << ev.who;
    order.push_back(ev.who + (ev.bound ? "/bound" : ""));
  }
  const std::vector<std::string> expected = {"G1", "G1/bound", "G2", "G2/bound", "C1", "C1/bound",
                                             "C2", "C2/bound", "R",  "R/bound",  "T",  "T/bound"};
  EXPECT_EQ(order, expected);
  for (RecordingElement* e : all) {
    SCOPED_TRACE(e->name());
    EXPECT_EQ(e->cell, nullptr);
    EXPECT_EQ(e->window, nullptr);
    EXPECT_EQ(e->site, nullptr);
    EXPECT_FALSE(e->parent);
    EXPECT_EQ(e->bitmap, nullptr);
    EXPECT_EQ(e->graphics, nullptr);
    EXPECT_TRUE(e->bindings.empty());
    EXPECT_EQ(e->firstChild, nullptr);
    EXPECT_EQ(e->nextSibling, nullptr);
    EXPECT_TRUE(e->tag.empty() && e->tooltipText.empty());
    EXPECT_EQ(e->rect, RectF{});
    EXPECT_EQ(e->fadeInterval, 0);
    // KillTimer fails because destruction already stopped the timer keyed by the element's id.
    EXPECT_FALSE(KillTimer(fixture.window(), ids[e])) << "its timer was already stopped";
    EXPECT_EQ(ElementById(ids[e]), nullptr) << "its id names nothing any more";
    EXPECT_EQ(e->Id(), 0u);
  }
  EXPECT_EQ(fixture.host().FirstTopLevel(), nullptr) << "the host's list is left empty, not dangling";
  EXPECT_EQ(fixture.host().LastTopLevel(), nullptr);
  // Destroying the host's list again reaches nothing: the elements are reset.
  log.clear();
  // With the host list now null, destroying it is a no-op that logs nothing.
  DestroyElementList(nullptr);
  EXPECT_TRUE(log.empty());
}

TEST(ElementDestroy, DestroyAloneTakesTheElementOutOfTheTreeAndTheHost) {
  ElementTestHost fixture;
  ElementLog log;
  RecordingElement a("A", &log), child("K", &log), b("B", &log);
  a.Create(fixture.host(), MakeRectF(0, 0, 30, 30), ELEM_LABEL, 1);
  child.Create(&a, MakeRectF(0, 0, 10, 10), ELEM_LABEL, 1);
  b.Create(fixture.host(), MakeRectF(40, 0, 30, 30), ELEM_LABEL, 1);
  // The binding is for clicks, not destruction, so the destroy log has one entry per element: two
  // in all.
  a.BindLogging(UIM_CLICK);
  UIHost& host = fixture.host();
  // a has the focus with its frame, the mouse over it and a press holding
  // the capture; b and a have access keys.
  host.FocusElement(&a, true);
  // Point 20,20 lies inside A's 30 by 30 rectangle, so the move makes A the hover element. The
  // press then makes A pressed and takes the mouse capture.
  host.OnMouse(WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  host.OnMouse(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  host.SetAccessKey(&b, 'B');
  host.SetAccessKey(&a, 'A');
  const HostInput& input = host.input();
  ASSERT_EQ(input.focus(), &a);
  ASSERT_EQ(input.focusCue(), &a);
  ASSERT_EQ(input.hover(), &a);
  ASSERT_EQ(input.pressed(), &a);
  ASSERT_TRUE(input.capturing());
  ASSERT_EQ(GetCapture(), fixture.window());
  const ElementId id = a.Id();
  log.clear();

  // Destroy runs on A alone: its child goes first, then A, while B stays created.
  a.Destroy();

  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].who, "K");  // the subtree first
  EXPECT_EQ(log[1].who, "A");
  EXPECT_EQ(child.cell, nullptr);
  EXPECT_EQ(a.cell, nullptr) << "destroyed: as made again";
  EXPECT_EQ(a.bitmap, nullptr);
  EXPECT_TRUE(a.bindings.empty());
  EXPECT_EQ(a.rect, RectF{});
  EXPECT_EQ(ElementById(id), nullptr);
  EXPECT_EQ(host.FirstTopLevel(), &b) << "out of the host's list";
  EXPECT_EQ(b.prevSibling, nullptr);
  // Every input reference to A is cleared, the capture is released, and only B's access key
  // survives.
  EXPECT_EQ(input.focus(), nullptr);
  EXPECT_EQ(input.hover(), nullptr);
  EXPECT_EQ(input.pressed(), nullptr);
  EXPECT_EQ(input.focusCue(), nullptr);
  EXPECT_FALSE(input.capturing()) << "the capture was held for a's press";
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_EQ(input.accessKeys().size(), 1u);
  EXPECT_EQ(input.accessKeys()[0].element, &b);
  // Created again, it is an element of a new life with a new id.
  ASSERT_EQ(a.Create(fixture.host(), MakeRectF(0, 0, 30, 30), ELEM_LABEL, 1), &a);
  EXPECT_NE(a.Id(), id);
  EXPECT_EQ(host.LastTopLevel(), &a);
}

TEST(ElementTree, ShiftDescendantsMovesTheWholeSubtreeInPlace) {
  ElementTestHost fixture;
  // A null log pointer is used because no notifications are checked in this test.
  RecordingElement p("P", nullptr), c("C", nullptr), g("G", nullptr), other("O", nullptr);
  p.Create(fixture.host(), MakeRectF(10, 10, 100, 100), ELEM_LABEL);
  c.Create(&p, MakeRectF(20.5f, 30, 10, 10), ELEM_LABEL);
  g.Create(&c, MakeRectF(21, 31.25f, 5, 5), ELEM_LABEL);
  other.Create(fixture.host(), MakeRectF(1, 1, 5, 5), ELEM_LABEL);
  // ShiftDescendants subtracts the offsets: C's x goes from 20.5 to 20.5 − (−9) = 29.5 and its y
  // from 30 to 30 − 4 = 26. The grandchild moves the same way, from 21, 31.25 to 30, 27.25.
  ShiftDescendants(&p, -9, 4);
  EXPECT_EQ(c.rect, MakeRectF(29.5f, 26, 10, 10));
  EXPECT_EQ(g.rect, MakeRectF(30, 27.25f, 5, 5));
  EXPECT_EQ(p.rect, MakeRectF(10, 10, 100, 100)) << "the element itself does not move";
  EXPECT_EQ(other.rect, MakeRectF(1, 1, 5, 5));
  // The shift writes rect directly and leaves previousRect empty.
  EXPECT_EQ(c.previousRect, RectF{});
  EXPECT_EQ(FirstChild(&p), &c);
  // FirstChild answers the first child of an element, and null for a null element.
  EXPECT_EQ(FirstChild(nullptr), nullptr);
}

}  // namespace
