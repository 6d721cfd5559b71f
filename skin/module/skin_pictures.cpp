/*
 * Copies the program's RCDATA resource with a numeric id into a new byte buffer.
 */
#include "skin/module/skin_pictures.h"

#include <windows.h>

Bytes SkinPictureBytes(int id) {
  HMODULE program = GetModuleHandleA(nullptr);
  HRSRC resource = FindResourceA(program, MAKEINTRESOURCEA(id), RT_RCDATA);
  // An absent id or a failed lock gives empty bytes rather than an error.
  if (resource == nullptr) return Bytes();
  HGLOBAL loaded = LoadResource(program, resource);
  const DWORD size = SizeofResource(program, resource);
  const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  if (data == nullptr) return Bytes();
  return Bytes(data, data + size);
}
