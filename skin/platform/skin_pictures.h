#pragma once
// The pictures compiled into the program for the skinned window module:
// the caption sprite (read at start-up), the message box's strips and the
// menu's check mark. They live in the program's resources
// (resources/skin_pictures.rc, linked into every program that uses the
// module).
#include "resources/skin_picture_ids.h"
#include "runtime/bytes.h"
#include "runtime/resource_bytes.h"

constexpr int kCaptionSpriteId = IDR_CAPTION_SPRITE;
constexpr int kMsgBoxBackgroundStripId = IDR_MSGBOX_BACKGROUND_STRIP;
constexpr int kMsgBoxIconStripId = IDR_MSGBOX_ICON_STRIP;
constexpr int kMenuCheckImageId = IDR_MENU_CHECK_IMAGE;

// The bytes of the program's RCDATA resource with that number; empty when
// there is none.
inline Bytes SkinPictureBytes(int id) { return ResourceBytes(id); }

// The caption-button sprite: 729 x 20, a PNG without its 8-byte signature.
inline Bytes CaptionSpriteBytes() { return SkinPictureBytes(kCaptionSpriteId); }
// The message box's 2 x 160 background strip (PNG).
inline Bytes MsgBoxBackgroundStrip() { return SkinPictureBytes(kMsgBoxBackgroundStripId); }
// The message box's 200 x 40 strip of five 40 x 40 icons (PNG).
inline Bytes MsgBoxIconStrip() { return SkinPictureBytes(kMsgBoxIconStripId); }
// The 20 x 20 check mark of checked menu items (PNG).
inline Bytes MenuCheckImage() { return SkinPictureBytes(kMenuCheckImageId); }
