// The least that an SDL program can do: show one empty frame. The game's start and memory are measured against it.

#include <SDL.h>

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_Quit();
}
