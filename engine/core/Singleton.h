#pragma once

#include "core/Component.h"

namespace engine {

void KeepAcrossSceneLoads(Component& component);

// Base of the long-lived scene components reachable through their class. `Ins` is set when the
// component wakes (a later instance replaces the earlier one) and cleared when the instance it
// points at is destroyed. There is no lazy creation: `Ins` is empty until the object is active.
// With `needDontDestroy` set before it wakes, the object survives scene loads.
template <class T>
class Singleton : public Component {
 public:
  static inline T* Ins = nullptr;
  bool needDontDestroy = false;

 private:
  void BeforeAwake() override {
    Ins = static_cast<T*>(this);
    if (needDontDestroy) KeepAcrossSceneLoads(*this);
  }
  void AfterDestroy() override {
    if (Ins == static_cast<T*>(this)) Ins = nullptr;
  }
};

}  // namespace engine
