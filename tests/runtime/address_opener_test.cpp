// The address opener through its seam: the shell it is handed is asked to
// apply the verb "open" to the address, once, whatever it answers; an empty
// address asks nothing.
#include "runtime/address_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ShellCall {
  std::string verb;
  std::string address;
  bool operator==(const ShellCall& other) const { return verb == other.verb && address == other.address; }
};

TEST(OpenAddress, AsksTheShellOnceToOpenTheAddress) {
  struct Case {
    const char* name;
    std::string address;
    bool shellAnswer;
    std::vector<ShellCall> expected;
  };
  const Case cases[] = {
      {"a web page", "https://forum.example.org/feedback", true, {{"open", "https://forum.example.org/feedback"}}},
      {"a failing shell is not asked again", "https://forum.example.org/feedback", false,
       {{"open", "https://forum.example.org/feedback"}}},
      {"a file", "C:\\notes\\read me.txt", true, {{"open", "C:\\notes\\read me.txt"}}},
      {"an empty address", "", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ShellCall> calls;
    OpenAddress(c.address, [&](const std::string& verb, const std::string& address) {
      calls.push_back({verb, address});
      return c.shellAnswer;
    });
    EXPECT_EQ(c.expected, calls);
  }
}

}  // namespace
