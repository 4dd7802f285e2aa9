#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/store/Store.h"

namespace store_test {

constexpr int kBulkKeys = 20;

// With payloadBytes, a text of that many bytes up to twice as many, so that saves span pages
// and the file's page count moves.
inline std::string Payload(int32_t n, int payloadBytes) {
  const int32_t extra = static_cast<int32_t>((int64_t{n} * 7919) % (payloadBytes + 1));
  return std::string(static_cast<size_t>(payloadBytes + extra), static_cast<char>('a' + n % 26));
}

// Every save n writes these keys, all derived from n, so a half-applied save or a mix of two
// shows up as keys that disagree with each other.
inline void WriteGeneration(engine::Store& store, int32_t n, int payloadBytes = 0) {
  store.SetInt("seq", n);
  store.SetFloat("half", static_cast<float>(n) * 0.5f);
  store.SetString("label", "gen-" + std::to_string(n) + std::string(n % 37, '+'));
  if (n % 2 == 0) {
    store.SetInt("even", n);
  } else {
    store.DeleteKey("even");
  }
  for (int j = 0; j < kBulkKeys; ++j) store.SetInt("bulk" + std::to_string(j), n * 31 + j);
  if (payloadBytes > 0) store.SetString("payload", Payload(n, payloadBytes));
}

inline void ExpectGeneration(const engine::Store& store, int32_t n, int payloadBytes = 0) {
  if (n == 0) {  // nothing saved yet
    EXPECT_FALSE(store.HasKey("seq"));
    return;
  }
  EXPECT_EQ(store.GetInt("seq", -1), n);
  EXPECT_EQ(store.GetFloat("half", -1.0f), static_cast<float>(n) * 0.5f);
  EXPECT_EQ(store.GetString("label"), "gen-" + std::to_string(n) + std::string(n % 37, '+'));
  EXPECT_EQ(store.HasKey("even"), n % 2 == 0);
  for (int j = 0; j < kBulkKeys; ++j) {
    EXPECT_EQ(store.GetInt("bulk" + std::to_string(j), -1), n * 31 + j) << "bulk" << j;
  }
  if (payloadBytes > 0) {
    EXPECT_TRUE(store.GetString("payload") == Payload(n, payloadBytes));
  }
}

}  // namespace store_test
