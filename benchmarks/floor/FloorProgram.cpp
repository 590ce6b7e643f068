// The least that a frame can cost in a window like the game's: it clears, draws one blended textured quad
// over the whole window and shows it, 60 times a second. The window and its context are asked for exactly as
// the game asks for them, so that a measurement of both, side by side, shows what the game's drawing adds.
//
// Usage: frame_floor [--size WxH]. It ends when the window is closed or on SIGINT or SIGTERM.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameRate = 60;
constexpr int kTextureSide = 256;

constexpr const char* kVertexShader = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv);
}
)";

[[noreturn]] void Fail(const char* problem) {
    std::fprintf(stderr, "frame_floor: %s (%s)\n", problem, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) Fail("a shader does not compile");
    return shader;
}

void UseProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) Fail("the shaders do not link");
    glUseProgram(program);
}

// Soft, half-transparent stripes with premultiplied alpha, sampled smoothly so that every pixel is filtered.
void UseTexture() {
    std::vector<unsigned char> pixels(4 * kTextureSide * kTextureSide);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            unsigned char* pixel = &pixels[4 * (y * kTextureSide + x)];
            const int alpha = 96 + (x + y) % 128;
            pixel[0] = static_cast<unsigned char>(x * alpha / kTextureSide);
            pixel[1] = static_cast<unsigned char>(y * alpha / kTextureSide);
            pixel[2] = static_cast<unsigned char>(alpha / 2);
            pixel[3] = static_cast<unsigned char>(alpha);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool ParseSize(int argc, char** argv, int& width, int& height) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool IsQuitRequested() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540;
    int height = 960;
    if (!ParseSize(argc, argv, width, height)) {
        std::fprintf(stderr, "Usage: frame_floor [--size WxH]\n");
        return EXIT_FAILURE;
    }

    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display is available");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("frame_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) Fail("the window does not open");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);  // fails under a virtual display, where the pacing below is all there is

    UseProgram();
    UseTexture();
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.55f, 0.8f, 0.45f, 1);

    // Paced as the game paces itself: a late frame is not made up for by hurrying the next ones.
    Clock::time_point due = Clock::now();
    while (!IsQuitRequested()) {
        int pixelsWide = 0;
        int pixelsHigh = 0;
        SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
        glViewport(0, 0, pixelsWide, pixelsHigh);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / kFrameRate, Clock::now());
        std::this_thread::sleep_until(due);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
