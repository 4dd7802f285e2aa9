#pragma once

#include "engine/platform/Device.h"

namespace testing_support {

// The device on the local network, or with no network at all.
inline void Online(bool online) {
  engine::Device::SetReachability(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                         : engine::NetworkReachability::NotReachable);
}

}  // namespace testing_support
