#pragma once
// RepaintQueue: the dirty rectangles of one host waiting to be drawn.
//
// Every Add that queues something is followed by a flush unless one is
// running already: a custom-draw handler or bound routine that a flush
// reaches may ask for more repaints, and they are drawn by the running
// flush instead of starting a second one. Between calls the queue is empty.
// A layered window is pushed once per flush, however many rectangles it drew.
// The rectangles are drawn through the host's back buffer as it is when
// they are drawn: a resize that replaces the buffer leaves nothing stale
// here.
//
// The queue belongs to the host window's thread: everything here runs on
// it, and nothing is locked.
#include <windows.h>

#include <deque>

#include "skin/platform/rect_f.h"

class UIHost;

struct RepaintEntry {
  RectF rect;
  int mode = 0;  // as given to Add; the flush does not consult it
};

class RepaintQueue {
 public:
  // Names the host window and its host (whose back buffer is drawn into);
  // until then the queue takes nothing.
  void Init(HWND window, UIHost* host);
  // Drops every entry and ends the flushing state.
  void Clear();
  // Clear, and the queue names neither window nor host: it takes nothing
  // until Init again (the host let its window go).
  void Release();
  // REPAINT_NOW draws and presents rect at once, bypassing the queue;
  // REPAINT_QUEUED appends it, REPAINT_FIRST puts it in front; any other mode
  // queues nothing. Then a flush runs unless one is running.
  void Add(const RectF& rect, int mode);
  // 1 while no flush runs.
  bool IsIdle() const { return !flushing_; }
  // Nothing waits (true between calls).
  bool empty() const { return entries_.empty(); }
  // Draws and removes every entry, those added meanwhile included; then a
  // layered, not busy host is pushed once.
  void Flush();
  // What the host window procedure calls before it passes a message on,
  // so that no message overtakes a running flush. A flush runs only on the
  // window's own thread, so one seen from that thread is further down the
  // very call stack asking: waiting would wait for ourselves, and this
  // returns at once. Asking from another thread is a programming error (the
  // queue's fields are not shared between threads): checked, it ends the
  // process.
  void WaitUntilIdle() const;

 private:
  HWND window_ = nullptr;
  UIHost* host_ = nullptr;
  std::deque<RepaintEntry> entries_;
  bool flushing_ = false;
};
