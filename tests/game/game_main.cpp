// The project's own test game: a 19 x 11 board of tiles in a window titled
// with "连连看角色", for end-to-end tests of the utility.
//
//   test_game.exe --board FILE [--report FILE]
//   test_game.exe --seed N [--kinds K] [--empty E] [--report FILE]
//
// Exit code 0 when the window is closed, 2 for a bad command line or board
// file, 3 when the window cannot be made.
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/game/game_grid.h"
#include "tests/game/game_window.h"

namespace {

struct Options {
  std::string boardFile;
  std::optional<std::uint64_t> seed;
  int kinds = 30;
  int empty = 1;
  std::string reportFile;
};

bool ParseNumber(const char* text, long long low, long long high, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const char* value = argv[++i];
    long long number = 0;
    if (name == "--board") {
      options.boardFile = value;
    } else if (name == "--report") {
      options.reportFile = value;
    } else if (name == "--seed" && ParseNumber(value, 0, 0x7FFFFFFFFFFFFFFFll, number)) {
      options.seed = static_cast<std::uint64_t>(number);
    } else if (name == "--kinds" && ParseNumber(value, 1, 1000, number)) {
      options.kinds = static_cast<int>(number);
    } else if (name == "--empty" && ParseNumber(value, 0, GameGrid::kCells, number)) {
      options.empty = static_cast<int>(number);
    } else {
      return std::nullopt;
    }
  }
  if (options.boardFile.empty() == !options.seed) return std::nullopt;  // exactly one source
  return options;
}

std::optional<GameGrid> LoadGrid(const Options& options) {
  if (options.seed) return GenerateGrid(*options.seed, options.kinds, options.empty);
  std::ifstream in(options.boardFile, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseGrid(text.str());
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  const std::optional<Options> options = ParseOptions(__argc, __argv);
  if (!options) return 2;
  const std::optional<GameGrid> grid = LoadGrid(*options);
  if (!grid) return 2;

  GameWindow game(*grid, options->reportFile);
  if (!game.Create(instance, showCommand)) return 3;

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
