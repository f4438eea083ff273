#pragma once

#include "core/Component.h"

namespace game {

// A bare song button: plays song `index` with the router's other choices as they stand.
class UISongButtonControll : public engine::Component {
 public:
  int index = 0;

  void OnClick();

 protected:
  void Start() override;
};

}  // namespace game
