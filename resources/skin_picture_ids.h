/* Resource numbers of the skinned window module's pictures (RCDATA).
   Read by windres and by C++. */
#ifndef SKIN_PICTURE_IDS_H
#define SKIN_PICTURE_IDS_H

#define IDR_CAPTION_SPRITE 3001
#define IDR_MSGBOX_BACKGROUND_STRIP 3002
#define IDR_MSGBOX_ICON_STRIP 3003
#define IDR_MENU_CHECK_IMAGE 3004

#endif
