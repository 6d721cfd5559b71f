/* Resource numbers of the main window's pictures, icon and music. Read by
   windres and by C++. No icon may take number 129: the skinned window
   module's class icon looks for that one and must find none. */
#ifndef MAIN_WINDOW_RESOURCE_IDS_H
#define MAIN_WINDOW_RESOURCE_IDS_H

#define IDI_MAIN_WINDOW 1

/* The window skin, in its pictures' order. */
#define IDR_WINDOW_BACKGROUND 4001
#define IDR_WINDOW_FRAME 4002
#define IDR_CAPTION_MINIMISE_NORMAL 4003
#define IDR_CAPTION_MINIMISE_HOT 4004
#define IDR_CAPTION_MINIMISE_PRESSED 4005
#define IDR_CAPTION_CLOSE_NORMAL 4006
#define IDR_CAPTION_CLOSE_HOT 4007
#define IDR_CAPTION_CLOSE_PRESSED 4008

/* Push button: normal, hot, pressed, disabled. */
#define IDR_BUTTON_NORMAL 4011
#define IDR_BUTTON_HOT 4012
#define IDR_BUTTON_PRESSED 4013
#define IDR_BUTTON_DISABLED 4014

/* Check box: unchecked, then checked; each normal, hot, pressed. */
#define IDR_CHECK_UNCHECKED 4021
#define IDR_CHECK_UNCHECKED_HOT 4022
#define IDR_CHECK_UNCHECKED_PRESSED 4023
#define IDR_CHECK_CHECKED 4024
#define IDR_CHECK_CHECKED_HOT 4025
#define IDR_CHECK_CHECKED_PRESSED 4026

#define IDR_GROUP_ICON_NOTICE 4031
#define IDR_GROUP_ICON_FORUM 4032
#define IDR_HOME_KEY_ANIMATION 4041

#define IDR_BACKGROUND_MUSIC 4051

#endif
