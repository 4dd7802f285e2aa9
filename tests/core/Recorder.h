/*
 * Turns the lifecycle hooks of a component into lines of text in a vector that the test owns, so a
 * test can compare the exact order of calls across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Appends "<name>.<Hook>" to a shared list for every hook it receives.
class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::vector<std::string>* log, std::string id = {})
      : log_(log), id_(std::move(id)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

  // With an empty id the prefix is the object's name, read anew at each call.
  void Add(const std::string& what) {
    log_->push_back((id_.empty() ? gameObject().name() : id_) + "." + what);
  }

 private:
  std::vector<std::string>* log_;
  std::string id_;
};
