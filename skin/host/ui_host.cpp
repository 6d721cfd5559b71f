#include "skin/host/ui_host.h"

#include "skin/host/wndproc_thunk.h"

UIHost::UIHost()
    : thunk(NoOwned<WndProcThunk>()),
      repaintQueue(NoOwned<RepaintQueue>()),
      titleLabel(NoOwned<UILabel>()) {}

// Members go in reverse order of declaration: the title label, the queue
// and the caption buttons before the surfaces, each graphics before its DC,
// the surfaces before the window DC, the thunk last.
UIHost::~UIHost() {
  Detach();
  DestroyElementChain(firstElement);
  ReleaseThunk();
}

void DeleteRegion(RegionPtr& region) { region.reset(); }
