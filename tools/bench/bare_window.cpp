// The yardstick: a window like the game's, with a renderer and audio, that shows one empty picture.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1200, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    const SDL_AudioSpec format{.freq = 32000, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
    SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0), 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
    SDL_Quit();
    return 0;
}
