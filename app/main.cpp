#include <cstdio>

int main() {
  std::puts("plugpuzzle: the front end is not built yet");
  return 0;
}
