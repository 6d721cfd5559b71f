#include "skin/text/access_key.h"

#include <cstdint>

int AccessKeyOfCaption(const std::string& caption) {
  // No GBK trail byte is "&" (they start at 0x40), so a byte search is safe.
  const std::string::size_type marker = caption.find('&');
  if (marker == std::string::npos || marker + 1 >= caption.size()) return 0;
  return static_cast<std::int8_t>(caption[marker + 1]);
}
