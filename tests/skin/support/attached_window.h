#pragma once
// Small pieces for tests of a real window taken over with UIHost::Attach:
// which messages the window's own procedure records, and the options of a
// host without a caption.
#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "skin/host/ui_host.h"

// A recorder filter (MessageRecorder::RecordOnly) for these messages alone.
inline std::function<bool(UINT)> Only(std::vector<UINT> messages) {
  return [messages = std::move(messages)](UINT message) {
    for (UINT m : messages)
      if (m == message) return true;
    return false;
  };
}

// No title, no caption buttons: the host's element list holds only what a
// test adds.
inline AttachOptions NoCaption() {
  AttachOptions options;
  options.frameFlags = 0;
  return options;
}
