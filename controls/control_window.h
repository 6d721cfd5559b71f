#pragma once
// The base of every control: a child window owned by its C++ object
// (runtime/owned_window.h) that draws itself with GDI+. A control paints
// into a buffer first what shows through at its place (its backdrop: the
// control it stands in, and the siblings below it that it overlaps), then
// its own look, so controls may be partly transparent and overlap. The
// buffer then goes to the screen in one piece. Windows only.
//
// Pointer input: a control that has clickable parts says which part is at a
// point; the base tracks hot and pressed parts (press_tracker.h), holds the
// capture while the button is down and reports a click when the button is
// released over the part it went down on. A press or a click is the last
// thing the control does with its message: what it runs may delete the
// control.
#include "controls/control_geometry.h"
#include "controls/gdiplus_objects.h"
#include "controls/press_tracker.h"
#include "runtime/owned_window.h"

class ControlWindow : protected OwnedWindow {
 public:
  using OwnedWindow::Handle;

  int Width() const;
  int Height() const;

  // Draws the control as the screen shows it (backdrop, then look) into dc,
  // whose origin is the control's top-left corner. WM_PAINT and
  // WM_PRINTCLIENT both come here.
  void PaintInto(HDC dc);

 protected:
  ControlWindow() = default;

  // A visible child of parent at place; false when the system refuses.
  bool CreateControl(const char* className, HWND parent, const ControlRect& place, DWORD extraStyle = 0);

  // Draws the control's own look in its client coordinates.
  virtual void DrawLook(GpGraphics* graphics, int width, int height) = 0;

  // Messages the base does not handle itself.
  virtual LRESULT HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // Pointer input. A control without clickable parts keeps the defaults.
  virtual int PartAt(int x, int y) const;
  virtual void PartPressed(int part);
  virtual void PartClicked(int part);
  const PressTracker& Pointer() const { return pointer_; }
  // Part 0 anywhere inside the control: a control clicked as a whole.
  int WholeControlAt(int x, int y) const;

  void Repaint();
  // A setter's body: stores value and repaints, unless nothing changes.
  template <class T>
  void Update(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Repaint();
  }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) final;
  void Paint();
  void PaintScene(GpGraphics* graphics);
  void PaintWithChildren(GpGraphics* graphics);
  void DrawChildrenOver(GpGraphics* graphics);
  bool HandlePointer(UINT message, LPARAM lParam);

  PressTracker pointer_;
  bool trackingLeave_ = false;
};

// Everything that shows through at a window's place: its parent's scene
// (or the dialog face colour when the parent is no control) and the
// siblings below it that it overlaps. The graphics' origin is the window's
// top-left corner.
void PaintBackdrop(HWND window, GpGraphics* graphics);
