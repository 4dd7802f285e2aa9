#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything a handle can point at: game objects and components. Each object shares a
// small liveness record with its handles, so a handle reads as none once the object is gone.
class Object {
 public:
  struct Life {
    Object* target;
  };

  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  // Unique for the whole run; never reused.
  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<Life>& life() const { return life_; }

 private:
  std::string name_;
  uint64_t id_;
  std::shared_ptr<Life> life_;
};

}  // namespace engine
