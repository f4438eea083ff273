/*
 * Makes callback order visible to tests: lifecycle callbacks append to the caller's journal, while
 * Update and FixedUpdate only raise counters, so journals don't grow with the number of frames.
 * The journal is held by reference and must outlive the component, because OnDestroy still writes
 * to it.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"

// Records every callback it gets, as "name:Callback", into a shared journal.
class ProbeComponent : public engine::Component {
 public:
  explicit ProbeComponent(std::vector<std::string>& journal, std::string name = "")
      : journal_(journal), name_(std::move(name)) {}

  int updates = 0;
  int ticks = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++ticks; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    journal_.push_back((name_.empty() ? GetGameObject().Name() : name_) + ":" + what);
  }
  std::vector<std::string>& journal_;
  std::string name_;
};
