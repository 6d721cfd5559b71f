// The shared edit menu lives for the whole process: constructed empty
// before the program starts, filled by the module start-up.
#include "skin/menu/popup_menu.h"

PopupMenu EditContextMenu;
