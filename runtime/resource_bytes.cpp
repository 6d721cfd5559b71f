/*
 * Copies a resource of the running executable into a fresh Bytes, SizeofResource bytes long, and
 * returns empty when FindResourceA or LockResource gives null.
 */
#include "runtime/resource_bytes.h"

Bytes ResourceBytes(int id, LPCSTR type) {
  const HMODULE module = GetModuleHandleA(nullptr);
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
  if (found == nullptr) return Bytes();
  const HGLOBAL loaded = LoadResource(module, found);
  const DWORD size = SizeofResource(module, found);
  const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  if (data == nullptr) return Bytes();
  return Bytes(data, data + size);
}
