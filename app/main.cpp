#include <cstdio>

int main() {
  std::puts("tollmere: headless start");
  return 0;
}
