#pragma once
// RepaintQueue: the dirty rectangles of one host waiting to be drawn.
//
// Every Add that queues something is followed by a flush unless one is
// running already: a custom-draw handler or bound routine that a flush
// reaches may ask for more repaints, and they are drawn by the running
// flush instead of starting a second one. Between calls the queue is empty.
// A layered window is pushed once per flush, however many rectangles it drew.
#include <windows.h>

#include <deque>

#include "skin/platform/gdiplus_flat.h"
#include "skin/platform/rect_f.h"

class UIHost;

struct RepaintEntry {
  RectF rect;
  int mode = 0;  // as given to Add; the flush does not consult it
};

class RepaintQueue {
 public:
  // Names the host window, its host and the back buffer's graphics; again at
  // every skin paint, so the graphics is always the current back buffer's.
  void Init(HWND window, UIHost* host, GpGraphics* graphics);
  // Drops every entry and ends the flushing state.
  void Clear();
  // REPAINT_NOW draws and presents rect at once, bypassing the queue;
  // REPAINT_QUEUED appends it, REPAINT_FIRST puts it in front; any other mode
  // queues nothing. Then a flush runs unless one is running.
  void Add(const RectF& rect, int mode);
  // 1 while no flush runs.
  bool IsIdle() const { return !flushing; }
  // Draws and removes every entry, those added meanwhile included; then a
  // layered, not busy host is pushed once.
  void Flush();
  // Returns when no flush holds the queue. A flush runs only on the host
  // window's thread, so one seen from that thread is further down the very
  // call stack asking: waiting for it would wait for ourselves, so this
  // returns at once.
  void WaitUntilIdle() const;

  HWND window = nullptr;
  UIHost* host = nullptr;
  GpGraphics* graphics = nullptr;  // not owned
  std::deque<RepaintEntry> entries;
  bool flushing = false;

 private:
  DWORD flushThread_ = 0;  // the thread running the flush
};
