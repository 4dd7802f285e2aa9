/*
 * Numbers objects from 1 and clears the shared liveness record when one is destroyed.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t nextId = 1;
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextId++), life_(std::make_shared<Life>(Life{this})) {}

Object::~Object() { life_->target = nullptr; }

}  // namespace engine
