// Until the match screen lands, the game runs the engine's demo scene headless and says so.
#include <cstdio>

#include "core/Engine.h"
#include "core/GameObject.h"

namespace {
class Spinner : public engine::Component {
 protected:
  void Update() override { GetGameObject().localRotation += 90.0f * GetTime().deltaTime; }
};
}  // namespace

int main() {
  engine::Engine engine;
  engine.RegisterScene("Demo", [](engine::Engine& e) {
    e.CreateObject("Spinner").AddComponent<Spinner>();
  });
  engine.LoadScene("Demo");
  engine.StepSeconds(2.0f);
  engine::GameObject* spinner = engine.Find("Spinner");
  std::printf(
      "Singback: the match is not playable yet; ran the engine demo scene headless for 2 s "
      "(%lld frames, %lld physics ticks, spinner at %.1f degrees).\n",
      static_cast<long long>(engine.GetTime().frameCount),
      static_cast<long long>(engine.GetTime().tickCount),
      spinner != nullptr ? spinner->localRotation : 0.0f);
  return spinner != nullptr ? 0 : 1;
}
