// The least that any SDL game must do before its first picture: the yardstick for our launch.

#include <SDL.h>

#include <cstdio>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fputs("first frame\n", stderr);
  SDL_Quit();
}
