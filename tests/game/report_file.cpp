#include "tests/game/report_file.h"

#include <windows.h>

namespace {

// Owns a file handle from CreateFileA.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

bool WriteWholeFile(const std::string& path, const std::string& text) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  DWORD written = 0;
  return WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  if (!WriteWholeFile(temporary, text)) return false;
  // A reader that has the file open without delete sharing makes the
  // replace fail for a moment; retry briefly rather than lose a report.
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    Sleep(5);
  }
  DeleteFileA(temporary.c_str());
  return false;
}
