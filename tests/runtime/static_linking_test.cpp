// The programs must run on a plain Windows, where neither zlib nor the
// MinGW run-time libraries are installed: everything they need from those
// is linked in. The check reads this program's own import table, since the
// DLLs a process has loaded also include whatever the system loads itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "runtime/compression.h"

namespace {

// Lower-cased names of the DLLs this executable imports from.
std::vector<std::string> ImportedDlls() {
  const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::vector<std::string> names;
  if (imports.VirtualAddress == 0) return names;
  for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name != 0;
       ++entry) {
    std::string name(reinterpret_cast<const char*>(base + entry->Name));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    names.push_back(name);
  }
  return names;
}

TEST(StaticLinking, NoZlibOrMinGwRuntimeDllIsImported) {
  // Compressing makes sure the zlib code is part of this program.
  ASSERT_GT(CompressData(Bytes(100, 7)).size(), 8u);
  const std::vector<std::string> imported = ImportedDlls();
  ASSERT_NE(imported.end(), std::find(imported.begin(), imported.end(), "kernel32.dll")) << "import table not read";
  const char* const forbidden[] = {"zlib1.dll", "libstdc++-6.dll", "libgcc_s_dw2-1.dll", "libgcc_s_sjlj-1.dll",
                                   "libwinpthread-1.dll"};
  for (const char* dll : forbidden)
    EXPECT_EQ(imported.end(), std::find(imported.begin(), imported.end(), dll)) << dll;
}

}  // namespace
