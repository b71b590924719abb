#include <cstdio>

int main() {
  std::puts("groundworks: nothing to run yet");
  return 0;
}
