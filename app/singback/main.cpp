// The desktop game: reads the command line, then hands over to the platform and the game.
#include "GameOptionsParser.h"
#include "GamePlatform.h"

int main(int argc, char** argv) {
  singback::LaunchOptions options;
  if (auto status = singback::ParseGameOptions(argc, argv, options)) return *status;
  return singback::GamePlatform::Run(options);
}
