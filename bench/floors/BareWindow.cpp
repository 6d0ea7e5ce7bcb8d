// The floor of the windowed figures: a bare SDL2 + GLES3 window set up as the game's (EGL, an
// off-screen multisampled target resolved, blitted and swapped), with no scene and no draws.
// It speaks the console's `step` so tools/perf/measure.py times it exactly as it times the game:
// one answer line per {"cmd":"step","frames":N} line, after its last frame is presented.
// With --direct 1 it clears the window's own framebuffer (asked with N samples and a depth buffer)
// and swaps: the floor of a game that draws straight into the window.
//   usage: bare_window [--screen WxH] [--msaa N] [--direct 1]
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
};

// The target drawn into has a depth buffer; a resolve target behind a multisampled one needs none.
Target makeTarget(int w, int h, int samples, bool withDepth) {
    Target t;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    if (!withDepth) return t;
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    return t;
}

// Frames to run for one input line: the number after "frames", else 1.
int framesAsked(const std::string& line) {
    const auto at = line.find("\"frames\"");
    if (at == std::string::npos) return 1;
    const auto colon = line.find(':', at);
    return colon == std::string::npos ? 1 : std::max(1, std::atoi(line.c_str() + colon + 1));
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 1170, samples = 4;
    bool direct = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--screen")) std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        else if (!std::strcmp(argv[i], "--msaa")) samples = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--direct")) direct = std::atoi(argv[i + 1]) != 0;
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 3;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, direct ? 24 : 0);
    if (direct && samples > 0) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 3;
    }
    SDL_GL_SetSwapInterval(0);
    const Target msaa = samples > 0 && !direct ? makeTarget(width, height, samples, true) : Target{};
    const Target resolve = direct ? Target{} : makeTarget(width, height, 0, samples == 0);
    auto frame = [&] {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
        }
        if (direct) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            glClearColor(0.2f, 0.3f, 0.4f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            SDL_GL_SwapWindow(window);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? msaa.fbo : resolve.fbo);
        glViewport(0, 0, width, height);
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (samples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve.fbo);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolve.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        SDL_GL_SwapWindow(window);
    };
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find("\"quit\"") != std::string::npos) break;
        for (int n = framesAsked(line); n > 0; --n) frame();
        std::cout << "{\"ok\":true}" << std::endl;
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
