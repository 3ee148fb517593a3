// What the bench compares the game with: a plain SDL window that draws one picture at 60 frames a second.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int count, char** arguments) {
  if (count != 2) {
    std::fputs("usage: empty_window PICTURE\n", stderr);
    return EXIT_FAILURE;
  }
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window =
      SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1]);
  if (!picture) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  // Each deadline is counted from the one before and not from now, so the time spent drawing does
  // not add up to a slower rate. After a late frame the sleep returns at once until the loop has
  // caught up. SDL_QuitRequested also pumps the window's events.
  for (auto due = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
    SDL_RenderClear(renderer);
    // Without rectangles the whole picture is stretched over the whole window.
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::this_thread::sleep_until(due += std::chrono::nanoseconds(1'000'000'000 / 60));
  }
  SDL_Quit();
  return EXIT_SUCCESS;
}
